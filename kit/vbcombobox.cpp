// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/vbcombobox.h"

#include "kit/glyphrowdelegate.h"

#include <QAbstractItemView>

namespace tavrel {

VbComboBox::VbComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    // No inline completion: these boxes never completed text, and the completer keeps every
    // prefix typed, so after a long paste each key compared the whole field again and again.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    view()->setItemDelegate(new GlyphRowDelegate(view()));
    connect(this, &QComboBox::activated, this, &VbComboBox::click);
}

void VbComboBox::clearAll()
{
    clear();
    setEditText(QString());
}

void VbComboBox::appendItems(const QStringList &items)
{
    const QString text = currentText();
    const int index = currentIndex();
    addItems(items);
    if (index < 0) {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

} // namespace tavrel
