// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The practice mode is the caption of Form1's Label15: three sequential sets and the
// selective one, which the key handling tells apart by this text.
namespace tavrel::practicemode {

inline const QString vbNet = QStringLiteral("VB.NET");
inline const QString namespaces = QStringLiteral("命名空间与类");
inline const QString freePractice = QStringLiteral("专门练习项目");
inline const QString selective = QStringLiteral("选择性练习");

} // namespace tavrel::practicemode
