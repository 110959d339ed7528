#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a build folder and lets lintian check it: no error and no
# warning may remain. Then checks that the installed AppStream metadata finds its desktop entry
# and icon.
#   packaging/check-package.sh CPACK BUILD_DIR
# Exits with 77 (a skip for CTest) when lintian or the dpkg tools are not installed.
set -euo pipefail
cpack=$1
build=$2

for tool in lintian dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "check-package: $tool is not installed (scripts/setup.sh installs it); skipping"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
deb=$(find "$work" -maxdepth 1 -name '*.deb')
echo "check-package: lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"

if command -v appstreamcli >/dev/null 2>&1; then
    dpkg-deb -x "$deb" "$work/root"
    appstreamcli validate-tree --pedantic --strict --no-net "$work/root"
fi
