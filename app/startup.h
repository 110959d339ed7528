#pragma once

class QString;
class QTranslator;

namespace tavrel {

// Loads Qt's own Chinese texts (确定, 取消 on the dialog buttons) from the folder, whatever the
// locale, and installs them. Returns the translator, owned by the application, or nullptr
// when the folder has none: the buttons then keep Qt's English texts.
QTranslator *installQtChinese(const QString &folder);

// Qt's Chinese strings, the program's faces and its icon; part of startTavrel.
void installProgramLook();

// Sets up the look and starts the program with its splash window.
void startTavrel();

} // namespace tavrel
