#pragma once

#include "app/vbform.h"

#include <QPixmap>

namespace tavrel {

class PictureBox;

// The image store: never shown; its picture boxes hold the buttons' normal and pressed
// pictures and the splash picture.
class Form2 : public VbForm {
    Q_OBJECT
public:
    explicit Form2(TavrelApp &app);

    // The picture of store picture box `Picture<index>`; a null picture for an unknown index.
    QPixmap picture(int index) const;

private:
    PictureBox *box(int index) const;
};

} // namespace tavrel
