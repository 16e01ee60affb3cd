// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/ui.h>

#include "platform/ConsoleUi.h"

#include <atomic>
#include <utility>

namespace tembusa {
namespace {

// The UI installed for the whole program. It is an atomic, so any thread can read it while another
// thread installs one.
std::atomic<Ui*> g_InstalledUi{nullptr};
thread_local Ui* t_ThreadUi = nullptr;

Ui& DefaultUi()
{
    static ConsoleUi console;
    return console;
}

} // namespace

Ui::~Ui() = default;

void Ui::DatabaseError(const QString& box, const QString& line)
{
    static_cast<void>(line);
    ErrorBox(box);
}

void Ui::Warning(const QString& text)
{
    MessageBox(text, QString());
}

// A UI installed for the calling thread comes first. Next is the program-wide one, and last a
// console UI that is built on first use and kept.
Ui& CurrentUi()
{
    if (t_ThreadUi)
        return *t_ThreadUi;
    Ui* ui = g_InstalledUi.load();
    return ui ? *ui : DefaultUi();
}

Ui* InstallUi(Ui* ui)
{
    return g_InstalledUi.exchange(ui);
}

// Returns the previous UI so the caller can put it back. Only the calling thread's slot changes.
Ui* InstallThreadUi(Ui* ui)
{
    return std::exchange(t_ThreadUi, ui);
}

} // namespace tembusa
