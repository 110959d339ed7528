#include "form1.h"

namespace tavrel {

Form1::Form1(TavrelApp &app)
    : VbForm(app, QStringLiteral("Form1"), QStringLiteral("Tavrel打字员"), 11910, 8370, Border::FixedDialog)
{
}

void Form1::Form_Load() {}

} // namespace tavrel
