// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The process's own memory, for the tools and the long random walk that report it.
namespace tavrel {

qint64 residentKiB(); // resident set, from /proc/self/statm; 0 when it cannot be read
qint64 heapInUseKiB(); // bytes the allocator has handed out and not got back

} // namespace tavrel
