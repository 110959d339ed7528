// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace tavrel {

// Where picture buttons find their normal and pressed pictures, by store number.
class PictureStore {
public:
    // The picture numbered `index`; a null picture for an unknown number.
    virtual QPixmap picture(int index) const = 0;

protected:
    ~PictureStore() = default;
};

} // namespace tavrel
