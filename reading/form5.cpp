#include "form5.h"

namespace tavrel {

Form5::Form5(TavrelApp &app)
    : VbForm(app, QStringLiteral("Form5"), QStringLiteral("快速阅读"), 11880, 8595, Border::FixedDialog)
{
}

void Form5::Form_Load() {}

} // namespace tavrel
