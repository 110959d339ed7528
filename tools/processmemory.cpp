// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processmemory.h"

#include <QFile>
#include <QList>
#include <malloc.h>
#include <unistd.h>

namespace tavrel {

// Reads the process's resident set from /proc/self/statm and the heap in use from glibc's
// mallinfo2, both in KiB.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

qint64 heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use on the main heap and hblkhd those in separately mapped blocks.
    return qint64((info.uordblks + info.hblkhd) / 1024);
}

} // namespace tavrel
