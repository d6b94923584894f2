// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QList>

class QWidget;

namespace window {

// Gives a widget another role than Qt's own for its class, for assistive technology only: the
// window as a frame, so that a screen reader finds its title, and the announcer's parts. Set
// before the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Gives a widget whose role is set here the children assistive technology finds in it, in this
// order, in place of its own (FormAccessible). Set before the widget is first shown.
void setAccessibleChildren(QWidget* widget, const QList<QWidget*>& children);

}  // namespace window
