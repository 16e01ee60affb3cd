// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running the command-line client as a user's shell does: arguments as raw
// bytes (file names need not be UTF-8), on a terminal of its own, under a
// resource limit, with its peak memory measured.

#include <QByteArray>
#include <QList>

#include <sys/types.h>

namespace tembusa::test {

struct RawRun
{
    int exitCode = -1; // -1: ended by a signal or not run
    QByteArray out;    // standard output, or all the terminal showed
    QByteArray err;
    long maxRssKib = 0; // peak memory
};

struct RunOptions
{
    // Standard input, output and error are a terminal (raw mode: no line
    // end translation); answers are typed on it.
    bool terminal = false;
    QByteArray answers;
    // On a terminal, standard error still goes to its own capture.
    bool errApart = true;
    // RLIMIT_FSIZE in bytes; 0: none.
    long fileSizeLimit = 0;
};

// Runs the client with args (the program name left out) to its end.
RawRun RunTembusa(const QList<QByteArray>& args, const RunOptions& options = {});

// Feeds answers to a process on the terminal whose master side is given and
// keeps what the terminal shows until the process ends, or kills it after
// timeoutMs; its exit code, or -1 (killed, or ended by a signal).
int DriveTerminal(pid_t pid, int master, QByteArray answers, QByteArray& shown, int timeoutMs,
                  long* maxRssKib = nullptr);

} // namespace tembusa::test
