// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// What a careless or hostile user types, pastes or answers: the texts every box must survive.
namespace tavrel::test::hostile {

constexpr int pastedLength = 100000;
// A single-line box holds at most this many characters, as the toolkit's line edit does.
constexpr int lineEditLimit = 32767;

QString tenThousandDigits(); // "1234567890" repeated: far beyond a double
QString loneSurrogate(); // a high surrogate with no low one after it
QString rightToLeftDigits(); // U+200F before "123"
QString tabDigits(); // a tab before "200"
QString pasted(); // 100,000 characters of code, Chinese and blanks; it does not begin with a digit

struct Input {
    const char *name;
    QString text;
};

// Every hostile text, each under a short name for test rows and walk logs.
const QList<Input> &inputs();

} // namespace tavrel::test::hostile
