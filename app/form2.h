// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kit/picturestore.h"
#include "kit/vbform.h"

#include <QPixmap>

namespace tavrel {

class PictureBox;

// The image store: never shown; its picture boxes hold the buttons' normal and pressed
// pictures and the splash picture.
class Form2 : public VbForm, public PictureStore {
    Q_OBJECT
public:
    explicit Form2(FormHost &host);

    // The picture of store picture box `Picture<index>`; a null picture for an unknown index.
    QPixmap picture(int index) const override;

private:
    PictureBox *box(int index) const;
};

} // namespace tavrel
