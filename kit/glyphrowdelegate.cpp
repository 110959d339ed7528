// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kit/glyphrowdelegate.h"

#include <QFontMetrics>

namespace tavrel {

int GlyphRowDelegate::rowHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    int lowest = metrics.descent();
    for (QChar low : { u'_', u',', u'g' })
        lowest = qMax(lowest, metrics.boundingRect(low).bottom() + 1);
    // The text is centred in its row: the room below the descent is mirrored above it.
    return metrics.ascent() + metrics.descent() + 2 * (lowest - metrics.descent()) + 2;
}

QSize GlyphRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled = option;
    initStyleOption(&styled, index);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), rowHeight(styled.font)));
    return size;
}

} // namespace tavrel
