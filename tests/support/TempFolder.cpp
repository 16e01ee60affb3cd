// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempFolder.h"

#include <tembusa/DataFiles.h>

#include <QFile>

#include <gtest/gtest.h>

namespace tembusa::test {

// Points the app folder at the temporary directory and clears the dictionary path, so no earlier
// setting reaches the test. The destructor resets both to empty.
TempFolder::TempFolder()
{
    EXPECT_TRUE(m_Dir.isValid());
    OverrideAppFolder(m_Dir.path());
    SetDictionaryPath(QString());
}

TempFolder::~TempFolder()
{
    OverrideAppFolder(QString());
    SetDictionaryPath(QString());
}

void TempFolder::Write(const QString& name, const QByteArray& bytes) const
{
    QFile out(file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, so here a missing file and an empty one
// look the same.
QByteArray TempFolder::Read(const QString& name) const
{
    QFile in(file(name));
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

} // namespace tembusa::test
