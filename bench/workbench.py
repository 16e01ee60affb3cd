#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the workbench against the command-line client on the same text.

Under its own X server (Xvfb with openbox), starts rumbela on the text with
RUMBELA_PROBE set, ticks Debug > Use Statistic, starts the translation with
F5, moves and resizes the window while the run goes on, and reads from the
probe's log: process start to first painted frame, Start to "Finish.", the
longest time the GUI thread went without turning its event loop, and the
frame's paints during the run. `tembusa translate` runs on the same text with
a copy of the same dictionary, before and after the workbench.

usage: workbench.py BINDIR TEXT WORKDIR [--display :N] [--still] [--tick MS]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time


def wait_for(predicate, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


def probe_lines(path):
    try:
        with open(path) as f:
            return [line.split() for line in f]
    except FileNotFoundError:
        return []


def probe_value(path, kind, key):
    for words in probe_lines(path):
        if words and words[0] == kind:
            for word in words[1:]:
                if word.startswith(key + "="):
                    return word.split("=", 1)[1]
    return None


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True).stdout.strip()


def time_cli(tembusa, master, text, work):
    db = os.path.join(work, "cli.mdb")
    shutil.copyfile(master, db)
    start = time.monotonic()
    subprocess.run([tembusa, "translate", "--db", db, text], check=True,
                   stdout=subprocess.DEVNULL)
    return time.monotonic() - start


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bindir")
    ap.add_argument("text")
    ap.add_argument("work")
    ap.add_argument("--display", default=":12")
    ap.add_argument("--tick", type=int, default=0,
                    help="the probe's timer during the run, in ms (0: every loop turn)")
    ap.add_argument("--still", action="store_true",
                    help="leave the window alone during the run")
    args = ap.parse_args()

    bindir = os.path.abspath(args.bindir)
    text = os.path.abspath(args.text)
    work = os.path.abspath(args.work)
    tembusa = os.path.join(bindir, "tembusa")
    rumbela = os.path.join(bindir, "rumbela")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    master = os.path.join(work, "master.mdb")
    subprocess.run([tembusa, "dict", "build", "--db", master], check=True,
                   stdout=subprocess.DEVNULL)
    words = len(open(text, encoding="utf-8", errors="replace").read().split())

    cli_before = time_cli(tembusa, master, text, work)

    # The workbench of a build folder reads the dictionary of its own folder.
    app_db = os.path.join(bindir, "kamus.mdb")
    saved_db = app_db + ".before-bench"
    had_db = os.path.exists(app_db)
    if had_db:
        shutil.move(app_db, saved_db)
    shutil.copyfile(master, app_db)

    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, DISPLAY=args.display, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_DATA_HOME=home + "/.local/share", XDG_RUNTIME_DIR=runtime,
               RUMBELA_PROBE=os.path.join(work, "probe.log"), RUMBELA_PROBE_TICK=str(args.tick))
    env.pop("QT_QPA_PLATFORM", None)
    probe = env["RUMBELA_PROBE"]
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x900x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wm = None
    app = None
    try:
        time.sleep(1)
        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        time.sleep(1)
        launched = time.time()
        app = subprocess.Popen([rumbela, text], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        first = wait_for(lambda: probe_value(probe, "firstpaint", "epoch_ms"), 30)
        first_paint = (int(first) / 1000.0 - launched) if first else None
        window = wait_for(lambda: xdotool(args.display, "search", "--onlyvisible", "--class",
                                          "rumbela").split("\n")[0], 60)
        if not window:
            sys.exit("the workbench showed no window")
        # Time to open the text in its document window.
        time.sleep(5)
        xdotool(args.display, "windowactivate", "--sync", window)
        # Debug > Use Statistic, then F5.
        xdotool(args.display, "key", "--window", window, "alt+d")
        time.sleep(0.5)
        xdotool(args.display, "key", "s")
        time.sleep(0.5)
        xdotool(args.display, "key", "F5")
        if not wait_for(lambda: probe_value(probe, "start", "statistic"), 30):
            sys.exit("the run did not start")
        # The window is moved and resized while the run goes on.
        for i in range(0 if args.still else 6):
            time.sleep(0.3)
            xdotool(args.display, "windowsize", window, str(900 + 40 * i), str(650 + 30 * i))
            xdotool(args.display, "windowmove", window, str(10 * i), str(8 * i))
        if not wait_for(lambda: probe_value(probe, "end", "run_ms"), 3600, 0.2):
            sys.exit("the run did not end")
        statistic = probe_value(probe, "start", "statistic")
        run = int(probe_value(probe, "end", "run_ms")) / 1000.0
        gap = int(probe_value(probe, "end", "max_gap_ms"))
        paints = int(probe_value(probe, "end", "paints"))
        status = probe_value(probe, "end", "status")
    finally:
        for process in (app, wm, xvfb):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        os.remove(app_db)
        if had_db:
            shutil.move(saved_db, app_db)

    cli_after = time_cli(tembusa, master, text, work)
    cli = min(cli_before, cli_after)
    print("text: %s (%d bytes, %d words)" % (text, os.path.getsize(text), words))
    print("tembusa translate: %.2f s before, %.2f s after the workbench" % (cli_before, cli_after))
    print("workbench, Use Statistic %s, Start to %s: %.2f s (%.0f words/s), %.2f x the client"
          % ("ticked" if statistic == "1" else "NOT ticked", status, run, words / run, run / cli))
    print("longest GUI-thread gap between event-loop turns during the run: %d ms (%s)"
          % (gap, "%d ms timer" % args.tick if args.tick else "zero-interval timer"))
    print("frame paints during the run (%s): %d"
          % ("window left alone" if args.still else "moved and resized 6 times", paints))
    print("process start to first painted frame: %s" %
          ("%.3f s" % first_paint if first_paint is not None else "not seen"))
    ok = statistic == "1" and status == "Finish." and run <= 2 * cli and gap <= 100 and \
        first_paint is not None and first_paint <= 1.0
    print("targets (<= 2 x client, <= 100 ms gap, <= 1 s first frame):", "met" if ok else "NOT met")


if __name__ == "__main__":
    main()
