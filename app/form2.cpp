// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "kit/artwork.h"
#include "kit/picturebox.h"

namespace tavrel {

namespace {

// One row of the picture table: the picture box it fills, the drawing it uses and that box's size
// in logical pixels.
struct StorePicture {
    int index; // the picture box is Picture<index>
    const char *artwork;
    QSize size;
};

// Indexes 5 and 6 have no entry, so no box is made for them and picture() returns a null pixmap
// for those indexes. Each index appears once.
const StorePicture storePictures[] = {
    { 1, "button_vbnet", { 113, 57 } },
    { 2, "button_vbnet_pressed", { 113, 57 } },
    { 3, "button_namespaces", { 113, 57 } },
    { 4, "button_namespaces_pressed", { 113, 57 } },
    { 7, "button_reading", { 113, 57 } },
    { 8, "button_reading_pressed", { 113, 57 } },
    { 9, "button_free", { 113, 57 } },
    { 10, "button_free_pressed", { 113, 57 } },
    { 11, "button_exam", { 113, 57 } },
    { 12, "button_exam_pressed", { 113, 57 } },
    { 13, "search_record", { 99, 23 } },
    { 14, "search_record_pressed", { 99, 23 } },
    { 15, "search_title", { 99, 23 } },
    { 16, "search_title_pressed", { 99, 23 } },
    { 17, "sprite_button", { 43, 43 } },
    { 18, "sprite_button_pressed", { 43, 43 } },
    { 19, "splash", { 400, 289 } },
};

} // namespace

Form2::Form2(FormHost &host)
    : VbForm(host, QStringLiteral("Form2"), QString(), 6000, 4500, Border::FixedDialog)
{
    // Each picture is drawn when it is first asked for, so that start-up draws only the
    // pictures it shows.
    for (const StorePicture &entry : storePictures) {
        // Each box is owned by the form through its parent and starts with no picture. The name
        // set on the next line is how box() finds it again.
        auto *holder = new PictureBox(this);
        holder->setObjectName(QStringLiteral("Picture%1").arg(entry.index));
        holder->resize(entry.size);
    }
}

// The box is found by the name given in the constructor. Only the form's direct children are
// searched, and an unknown index gives null.
PictureBox *Form2::box(int index) const
{
    return findChild<PictureBox *>(
        QStringLiteral("Picture%1").arg(index), Qt::FindDirectChildrenOnly);
}

QPixmap Form2::picture(int index) const
{
    PictureBox *holder = box(index);
    if (!holder)
        return QPixmap();
    // A non-null picture is reused, so each drawing is rendered at most once per box. A
    // placeholder also counts as a picture, so a missing drawing is not retried either.
    if (holder->picture().isNull()) {
        // The loop does not stop at a match; since indexes are unique, at most one entry sets the
        // picture.
        for (const StorePicture &entry : storePictures) {
            if (entry.index == index)
                holder->setPicture(artwork(QString::fromLatin1(entry.artwork), entry.size));
        }
    }
    return holder->picture();
}

} // namespace tavrel
