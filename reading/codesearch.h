#pragma once

#include <QString>

// Searching lines 101..5150 for a piece of text (exact, case-sensitive, spaces count).
namespace tavrel {

// Every code line holding `needle`, each followed by a line break, 20 hyphens and a line break.
QString searchByRecord(const QString &needle);

// Every entry whose title holds `needle`: the title and its code lines, each ended by a line break.
QString searchByTitle(const QString &needle);

} // namespace tavrel
