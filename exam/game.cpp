#include "game.h"

namespace tavrel {

game::game(TavrelApp &app)
    : VbForm(app, QStringLiteral("game"), QStringLiteral("记忆考场"), 11880, 8655, Border::FixedDialog)
{
}

void game::Form_Load() {}

} // namespace tavrel
