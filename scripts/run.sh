#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Tavrel (Release) and launches it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF \
    -DTAVREL_SANITIZE=OFF
cmake --build build --target tavrel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available, so the program cannot open its windows here."
    echo "To run it on a virtual screen (with a window manager for its stacking hints):"
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' sh -c 'openbox & ./build/tavrel'"
    exit 1
fi
exec ./build/tavrel
