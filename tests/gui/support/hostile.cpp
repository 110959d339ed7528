// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hostile.h"

namespace tavrel::test::hostile {

QString tenThousandDigits()
{
    // Ten digits repeated 1000 times give 10,000 digits.
    return QStringLiteral("1234567890").repeated(1000);
}

QString loneSurrogate()
{
    // 0xD800 is a high surrogate, so on its own it is not valid UTF-16.
    return QString(QChar(0xD800));
}

QString rightToLeftDigits()
{
    return QStringLiteral("\u200F123");
}

QString tabDigits()
{
    return QStringLiteral("\t200");
}

QString pasted()
{
    // Built once, on the first call. Repeating the piece pastedLength / piece.size() + 1 times
    // always gives at least pastedLength characters, and left() cuts the result to exactly
    // pastedLength.
    static const QString text = [] {
        const QString piece = QStringLiteral("dim pen as new 画笔(1, 2) ' 注释\t&H7F ");
        return piece.repeated(pastedLength / piece.size() + 1).left(pastedLength);
    }();
    return text;
}

const QList<Input> &inputs()
{
    // Built on the first call and returned by reference, so every caller sees the same list.
    // "2147483648" and "-2147483649" lie just outside the 32-bit int range.
    static const QList<Input> all = {
        { "empty", QString() },
        { "blank", QStringLiteral(" ") },
        { "-1", QStringLiteral("-1") },
        { "0", QStringLiteral("0") },
        { "5049", QStringLiteral("5049") },
        { "5150", QStringLiteral("5150") },
        { "1e400", QStringLiteral("1e400") },
        { "-1e400", QStringLiteral("-1e400") },
        { "&HFFFFFFFF", QStringLiteral("&HFFFFFFFF") },
        { "&O777777777777", QStringLiteral("&O777777777777") },
        { "2147483648", QStringLiteral("2147483648") },
        { "-2147483649", QStringLiteral("-2147483649") },
        { "1.5", QStringLiteral("1.5") },
        { "full-width 23", QStringLiteral("２３") },
        { "NaN", QStringLiteral("NaN") },
        { "10,000 digits", tenThousandDigits() },
        { "lone surrogate", loneSurrogate() },
        { "right-to-left mark before digits", rightToLeftDigits() },
        { "tab before digits", tabDigits() },
        { "100,000 characters", pasted() },
    };
    return all;
}

} // namespace tavrel::test::hostile
