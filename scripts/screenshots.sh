#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on a virtual screen with a window manager, walks to each window and
# saves a picture of it into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target tavrel_screenshots
mkdir -p docs/screenshots
xvfb-run -a -s '-screen 0 1280x900x24' sh -c \
    'openbox >/dev/null 2>&1 & sleep 1; ./build/tavrel_screenshots docs/screenshots'
ls docs/screenshots
