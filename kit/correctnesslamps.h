#pragma once

#include "core/linematch.h"

namespace tavrel {

class VbShape;

// The three correctness lamps, left to right: wrong, right except spaces, exact. The one for
// the match is lit red, the other two are white.
void showLineMatch(VbShape *wrong, VbShape *exceptSpaces, VbShape *exact, LineMatch match);

} // namespace tavrel
