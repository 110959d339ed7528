// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vbnumber.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tavrel {

namespace {

// Only space, tab and line feed count as blanks inside a number, so a carriage return or any other
// character ends the reading.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Gives the digit's value when it is below `radix`, else -1; for example 'F' is 15 in radix 16 but
// -1 in radix 8, and '9' is -1 in radix 8.
int digitValue(QChar c, int radix)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c.unicode() - u'A' + 10;
    return value >= 0 && value < radix ? value : -1;
}

// Reads the characters of `text` from `pos` on, passing over skipped blanks.
class Reader {
public:
    Reader(const QString &text, int pos)
        : m_text(text)
        , m_pos(pos)
    {
    }
    // Skips blanks before looking, so "1 2" reads as 12; advance() steps past only the character
    // the last peek() returned. At the end it gives a null QChar, which matches no digit, sign or
    // letter tested here.
    QChar peek()
    {
        while (m_pos < m_text.size() && isSkipped(m_text.at(m_pos)))
            ++m_pos;
        return m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
    }
    void advance() { ++m_pos; }
    int position() const { return m_pos; }
    void seek(int pos) { m_pos = pos; }

private:
    const QString &m_text;
    int m_pos;
};

// Empty when no digit follows, so "&H" alone is not a number; "&H1F" gives 1*16 + 15 = 31. The
// value grows as a double, so long digit runs do not wrap around as an integer would.
std::optional<double> radixNumber(Reader &in, int radix)
{
    std::optional<double> value;
    for (int d; (d = digitValue(in.peek(), radix)) >= 0; in.advance())
        value = value.value_or(0) * radix + d;
    return value;
}

} // namespace

double leadingNumber(const QString &text)
{
    return numberAtStart(text).value_or(0);
}

std::optional<double> numberAtStart(const QString &text)
{
    Reader in(text, 0);
    if (in.peek() == u'&') {
        in.advance();
        const QChar kind = in.peek().toUpper();
        in.advance();
        if (kind == u'H')
            return radixNumber(in, 16);
        if (kind == u'O')
            return radixNumber(in, 8);
        return std::nullopt;
    }

    std::string number; // ASCII copy for strtod, which does the correct rounding
    if (in.peek() == u'+' || in.peek() == u'-') {
        number += char(in.peek().unicode());
        in.advance();
    }
    bool anyDigit = false;
    // isDigit accepts digits from other scripts; the check below 128 keeps the copy handed to
    // strtod to ASCII digits.
    for (; in.peek().isDigit() && in.peek().unicode() < 128; in.advance()) {
        number += char(in.peek().unicode());
        anyDigit = true;
    }
    if (in.peek() == u'.') {
        number += '.';
        in.advance();
        for (; in.peek().isDigit() && in.peek().unicode() < 128; in.advance()) {
            number += char(in.peek().unicode());
            anyDigit = true;
        }
    }
    // A sign or a point with no digit around it, as in "-" or ".", is not a number.
    if (!anyDigit)
        return std::nullopt;
    const QChar e = in.peek().toUpper();
    // D is taken as an exponent mark like E and written as 'e' for strtod; without exponent digits
    // the mark is dropped, so "1E" and "2e+x" read as 1 and 2.
    if (e == u'E' || e == u'D') {
        const int mark = in.position();
        in.advance();
        std::string exponent = "e";
        if (in.peek() == u'+' || in.peek() == u'-') {
            exponent += char(in.peek().unicode());
            in.advance();
        }
        bool expDigit = false;
        for (; in.peek().isDigit() && in.peek().unicode() < 128; in.advance()) {
            exponent += char(in.peek().unicode());
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
        else
            in.seek(mark);
    }
    return std::strtod(number.c_str(), nullptr);
}

std::optional<int> roundToInt32(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    // The range check runs on the rounded value, so 2147483647.5, which rounds to the even
    // 2147483648, is empty, while -2147483648.4 rounds to the minimum and fits.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString numberText(double value)
{
    // -0 also compares equal to 0, so it is never written as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Whole values below 1e15 go through long long so they keep every digit, for example 1e14
    // gives "100000000000000" and not "1e+14"; anything else gets 15 significant digits, so 0.1 +
    // 0.2 gives "0.3".
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

} // namespace tavrel
