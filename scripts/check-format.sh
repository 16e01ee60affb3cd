#!/usr/bin/env bash
# Fails when a source file differs from what clang-format makes of it
# (.clang-format at the top); `cmake --build build --target format` fixes it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${FORMAT_PACKAGES[@]}"
# Configured afresh, so the target exists even where clang-format came later.
configure build-format -DBUILD_TESTING=ON >/dev/null
cmake --build "$ROOT/build-format" --target check-format
echo "Source format is clean."
