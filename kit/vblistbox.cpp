#include "kit/vblistbox.h"

#include "kit/glyphrowdelegate.h"

namespace tavrel {

VbListBox::VbListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new GlyphRowDelegate(this));
}

} // namespace tavrel
