// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Searching lines for a piece of text (exact, case-sensitive, spaces count).
namespace tavrel {

constexpr int shortestSearchText = 4; // UTF-16 units; shorter texts are refused

// The messages a search text brings before the search: two for an empty text, one for a
// text of 1 to 3 units, none when the search runs.
QStringList searchMessages(const QString &needle);

// Every code line of `lines` holding `needle`, each followed by a line break, 20 hyphens and a
// line break.
QString searchByRecord(const QStringList &lines, const QString &needle);

// Every entry of `lines` whose title holds `needle`: the title and its code lines up to the
// next title or the end of `lines`, each ended by a line break.
QString searchByTitle(const QStringList &lines, const QString &needle);

// The two searches over the corpus lines 101..5150.
QString searchByRecord(const QString &needle);
QString searchByTitle(const QString &needle);

} // namespace tavrel
