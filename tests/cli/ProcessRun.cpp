// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessRun.h"

#include <QElapsedTimer>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace tembusa::test {
namespace {

// Only terminal runs are bounded by this. Without a terminal, wait4 blocks until the client ends,
// however long that takes.
constexpr int kTimeoutMs = 60000;

} // namespace

RawRun RunTembusa(const QList<QByteArray>& args, const RunOptions& options)
{
    // The client's path becomes argv[0]. The list is a non-const copy, so data() gives writable
    // pointers, as execv's char* array needs, and they stay valid while bytes lives.
    QList<QByteArray> bytes{QByteArray(TEMBUSA_CLI_PATH)};
    bytes += args;
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    QTemporaryFile out;
    QTemporaryFile err;
    // Both files are opened in the parent, so the child inherits their descriptors. The parent
    // rewinds them before reading what the child wrote.
    EXPECT_TRUE(out.open() && err.open());
    const int outFd = out.handle();
    const int errFd = err.handle();

    int master = -1;
    pid_t pid = -1;
    if (options.terminal) {
        // Raw mode turns off echo and line-end translation, so the typed answers and "\n" do not
        // show up changed in run.out.
        termios raw{};
        cfmakeraw(&raw);
        pid = forkpty(&master, nullptr, &raw, nullptr);
    } else {
        pid = fork();
    }
    if (pid == 0) {
        if (!options.terminal) {
            // Without a terminal, standard input is /dev/null, so any read of an answer sees end
            // of file at once instead of hanging.
            const int none = open("/dev/null", O_RDONLY);
            dup2(none, STDIN_FILENO);
            dup2(outFd, STDOUT_FILENO);
        }
        // With a terminal and errApart false, standard error stays on the terminal and ends up
        // mixed into run.out.
        if (!options.terminal || options.errApart)
            dup2(errFd, STDERR_FILENO);
        // The limit is set in the child before execv, so only the client inherits it. A write past
        // it raises SIGXFSZ, which ends the client by a signal and gives exitCode -1.
        if (options.fileSizeLimit > 0) {
            const rlimit limit{rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    RawRun run;
    // The fork failed: the run keeps exitCode -1 and empty captures.
    if (pid < 0)
        return run;
    if (options.terminal) {
        run.exitCode =
            DriveTerminal(pid, master, options.answers, run.out, kTimeoutMs, &run.maxRssKib);
        close(master);
        err.seek(0);
        run.err = err.readAll();
        return run;
    }
    int status = 0;
    rusage usage{};
    // An exit code is taken only when wait4 reaped this pid; a signal gives -1.
    if (wait4(pid, &status, 0, &usage) == pid)
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxRssKib = usage.ru_maxrss;
    out.seek(0);
    run.out = out.readAll();
    err.seek(0);
    run.err = err.readAll();
    return run;
}

// answers is taken by value and is used up as it is written.
int DriveTerminal(pid_t pid, int master, QByteArray answers, QByteArray& shown, int timeoutMs,
                  long* maxRssKib)
{
    rusage usage{};
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (clock.elapsed() < timeoutMs) {
        // POLLOUT is asked for only while answers remain. A terminal is nearly always writable, so
        // without this check poll would return at once on every pass.
        pollfd fd{master, short(POLLIN | (answers.isEmpty() ? 0 : POLLOUT)), 0};
        // The 20 ms wait bounds how long a finished child goes unnoticed before wait4 is tried.
        if (poll(&fd, 1, 20) > 0) {
            char buffer[4096];
            if (fd.revents & POLLIN) {
                const ssize_t n = read(master, buffer, sizeof buffer);
                if (n > 0)
                    shown.append(buffer, n);
            }
            if ((fd.revents & POLLOUT) && !answers.isEmpty()) {
                // Writes may be partial: only the bytes actually written are dropped, and the rest
                // goes on the next pass.
                const ssize_t n = write(master, answers.constData(), size_t(answers.size()));
                if (n > 0)
                    answers.remove(0, n);
            }
        }
        // WNOHANG lets the loop go on polling while the child still runs.
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            // What is still buffered on the terminal.
            char buffer[4096];
            pollfd rest{master, POLLIN, 0};
            ssize_t n = 0;
            // A zero timeout drains only what is already buffered. The loop also ends when read
            // fails after the child's side of the terminal has closed.
            while (poll(&rest, 1, 0) > 0 && (n = read(master, buffer, sizeof buffer)) > 0)
                shown.append(buffer, n);
            if (maxRssKib)
                *maxRssKib = usage.ru_maxrss;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    // On timeout the child is killed and reaped, so no zombie is left; maxRssKib is then left
    // untouched.
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return -1;
}

} // namespace tembusa::test
