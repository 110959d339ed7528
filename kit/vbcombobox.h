// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QWidget>

namespace tavrel {

// An editable combo box whose text can be set apart from its items.
class VbComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit VbComboBox(QWidget *parent = nullptr);
    QString text() const { return currentText(); }
    void setText(const QString &text) { setEditText(text); }
    void clearAll(); // items and text
    // Appends items; the text stays as it was (Qt would select the first item of an empty list).
    void appendItems(const QStringList &items);

signals:
    void click();
};

} // namespace tavrel
