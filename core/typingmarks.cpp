// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingmarks.h"

namespace tavrel {

namespace {

// UTF-16 units of the character that starts at `i`: 2 for a whole surrogate pair, else 1.
int unitsAt(const QString &text, int i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
        ? 2
        : 1;
}

} // namespace

QList<TextSpan> wrongSpans(const QString &question, const QString &typed, bool ignoreSpaces)
{
    QList<TextSpan> spans;
    const qsizetype typedSize = typed.size();
    const qsizetype questionSize = question.size();
    qsizetype q = 0; // the question's unit that the next typed unit is compared with
    auto skipQuestionSpaces = [&] {
        while (ignoreSpaces && q < questionSize && question.at(q) == u' ')
            ++q;
    };
    for (int i = 0; i < typedSize;) {
        const int units = unitsAt(typed, i);
        if (ignoreSpaces && typed.at(i) == u' ') {
            ++i;
            continue;
        }
        skipQuestionSpaces();
        bool wrong = false;
        for (int k = 0; k < units; ++k)
            wrong = wrong || q + k >= questionSize || question.at(q + k) != typed.at(i + k);
        q += units;
        if (wrong) {
            if (!spans.isEmpty() && spans.last().start + spans.last().length == i)
                spans.last().length += units;
            else
                spans.append({ i, units });
        }
        i += units;
    }
    return spans;
}

} // namespace tavrel
