#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workbench benchmark: a 1 MB English text translated in the workbench
# (under Xvfb) against the command-line client, the GUI thread's longest
# gap between event-loop turns, and the time to the first painted frame.
#
#   bash bench/workbench.sh [BUILD_DIR] [--display :N] [--still] [--tick MS]
# BUILD_DIR (default build) must hold bin/rumbela and bin/tembusa; the corpus
# is made by bench/corpus.py in BUILD_DIR/corpus when missing.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-build}"
shift || true
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
CORPUS="$BUILD/corpus"
if [ ! -s "$CORPUS/corpus-1mb.txt" ]; then
  python3 "$ROOT/bench/corpus.py" "$CORPUS"
fi
echo "load before: $(uptime)"
python3 "$ROOT/bench/workbench.py" "$BUILD/bin" "$CORPUS/corpus-1mb.txt" "$BUILD/workbench-bench" "$@"
echo "load after: $(uptime)"
