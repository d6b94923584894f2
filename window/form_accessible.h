// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace window {

// The window as assistive technology sees it: a frame whose children are the controls in the
// order the window is read (ui::kReadingOrder: top to bottom and left to right, the focusable
// ones in the keyboard's order), then the announcer. Its own children in Qt's order would be the
// stacking's, back to front, with every part of the hint read on its own beside the hint's name
// for the whole fraction; the rows another control speaks for are left out, as the page and the
// Windows program leave them out. Made by Qt's accessibility, which owns it.
class FormAccessible final : public QAccessibleWidget {
  public:
    FormAccessible(QWidget* form, QAccessible::Role role, const QList<QWidget*>& children);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<QPointer<QWidget>> children_;
};

}  // namespace window
