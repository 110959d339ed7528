// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textrules.h"

namespace tavrel {

QString lowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // Shifts only A to Z by 32, e.g. 'Q' (0x51) to 'q' (0x71); other letters keep their case.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

QString withoutSpaces(const QString &text)
{
    return QString(text).remove(u' ');
}

QString speedText(double charsPerMinute)
{
    // Width 5 with zero padding: 7.3 gives "007.3", while 1234.56 gives the wider "1234.6".
    return QString::asprintf("%05.1f", charsPerMinute);
}

QString repeated(QChar c, int count)
{
    // The guard keeps a negative count from reaching the QString constructor.
    return count > 0 ? QString(count, c) : QString();
}

} // namespace tavrel
