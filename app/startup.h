#pragma once

namespace tavrel {

// Sets up fonts and the icon and starts the program with its splash window.
void startTavrel();

} // namespace tavrel
