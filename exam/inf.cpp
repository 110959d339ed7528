#include "inf.h"

namespace tavrel {

inf::inf(TavrelApp &app)
    : VbForm(app, QStringLiteral("inf"), QStringLiteral("内容"), 9045, 2445, Border::FixedToolWindow)
{
}

void inf::Form_Load() {}

} // namespace tavrel
