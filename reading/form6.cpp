#include "form6.h"

namespace tavrel {

Form6::Form6(TavrelApp &app)
    : VbForm(app, QStringLiteral("Form6"), QStringLiteral(""), 12000, 1230, Border::None)
{
}

void Form6::Form_Load() {}

} // namespace tavrel
