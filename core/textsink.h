// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tavrel {

// A box the reader writes into; the control kit's text areas are one, tests record another.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void appendText(const QString &text) = 0;
    virtual void clearText() = 0;
    virtual void moveCaretToEnd() = 0;
};

} // namespace tavrel
