// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrel {

// Character codes a text box's keyPress carries for keys that type no printable character.
constexpr int keyEnter = 13;

} // namespace tavrel
