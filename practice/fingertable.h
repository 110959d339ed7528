// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Touch-typing fingers: the characters each finger types and where the finger marker's top
// left corner goes on the two hands drawn in the main window's background (twips). Written
// for that drawing; the little fingers and the thumbs sit lower than the others.
namespace tavrel {

struct FingerPosition {
    const char16_t *characters;
    int left;
    int top;
};

inline constexpr FingerPosition fingerTable[] = {
    { u"1qaz", 10100, 5400 }, // left little finger
    { u"2wsx", 10250, 5280 }, // left ring finger
    { u"3edc", 10400, 5280 }, // left middle finger
    { u"45rtfgvb", 10540, 5280 }, // left index finger
    { u" ", 10750, 5640 }, // thumbs
    { u"67yuhjnm", 11160, 5280 }, // right index finger
    { u"8ik,", 11320, 5280 }, // right middle finger
    { u"9ol.", 11480, 5280 }, // right ring finger
    { u"0p;/[]'", 11600, 5480 }, // right little finger
};

} // namespace tavrel
