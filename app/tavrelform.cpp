#include "app/tavrelform.h"

#include "app/tavrelapp.h"

namespace tavrel {

TavrelForm::TavrelForm(TavrelApp &app, const QString &name, const QString &caption,
    int clientWidthTwips, int clientHeightTwips, Border border)
    : VbForm(app, name, caption, clientWidthTwips, clientHeightTwips, border)
    , m_app(app)
{
}

} // namespace tavrel
