// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QLineEdit;
class QString;
class QWidget;

namespace tavrel {

// Labels and shapes are drawn on the window's own surface, so they lie beneath every other
// control (text, list and combo boxes, check boxes, option buttons, picture boxes) and never
// take its clicks. Within each layer the creation order holds.
bool isLightweightControl(const QWidget *control);
void stackControlLayers(QWidget *window);

// Geometry and look helpers for building controls from their design values.
void placeTwips(QWidget *control, int left, int top, int width, int height);
void placeTwips(QWidget *control, int left, int top); // keeps the size
void setForeBack(QWidget *control, const QColor &fore, const QColor &back = QColor());

// A hint in a muted grey, shown while the box is empty; an empty text removes it. The box's
// text stays as it is.
void setPlaceholder(QLineEdit *box, const QString &hint);

} // namespace tavrel
