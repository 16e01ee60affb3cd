// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Recording stand-ins for the five host controls.

#include <tembusa/host.h>

#include <QStringList>

namespace tembusa::test {

// Keeps the last selection start and length and counts focus calls. Both selection fields stay -1
// until a call sets them, so a test can tell a set value from no call at all.
class FakeSourcePane : public SourcePane
{
public:
    void SelStart(qint32 value) override { selStart = value; }
    void SelLength(qint32 value) override { selLength = value; }
    void SetFocus() override { ++focused; }
    qint32 selStart = -1;
    qint32 selLength = -1;
    int focused = 0;
};

// Keeps every file name passed to LoadFile in call order, repeats included.
class FakeTargetPane : public TargetPane
{
public:
    void LoadFile(const QString& fileName) override { loaded << fileName; }
    QStringList loaded;
};

// Min, Max and Visible keep only their last value, while Value appends every call, so a test can
// check the whole sequence of progress steps.
class FakeProgressBar : public ProgressBar
{
public:
    void Visible(bool value) override { visible = value; }
    void Min(qint32 value) override { min = value; }
    void Max(qint32 value) override { max = value; }
    void Value(qint32 value) override { values << value; }
    bool visible = false;
    qint32 min = -1;
    qint32 max = -1;
    QList<qint32> values;
};

class FakeStatusText : public StatusText
{
public:
    void Visible(bool value) override { visible = value; }
    void Text(const QString& value) override { texts << value; }
    bool visible = false;
    QStringList texts;
};

class FakeUnknownList : public UnknownList
{
public:
    // ListCount narrows the list size to qint32. List returns an empty string for an index out of
    // range, because QStringList::value does.
    qint32 ListCount() const override { return qint32(items.size()); }
    QString List(qint32 index) const override { return items.value(index); }
    void AddItem(const QString& item) override { items << item; }
    QStringList items;
};

// A stream that drops what it is given.
class NullStream : public TargetStream
{
public:
    void Append(const QString&) override {}
};

} // namespace tembusa::test
