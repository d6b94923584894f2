// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/form_accessible.h"

namespace window {

FormAccessible::FormAccessible(QWidget* form, QAccessible::Role role,
                               const QList<QWidget*>& children)
    : QAccessibleWidget(form, role) {
    for (QWidget* child : children) children_.append(child);
}

int FormAccessible::childCount() const { return static_cast<int>(children_.size()); }

QAccessibleInterface* FormAccessible::child(int index) const {
    if (index < 0 || index >= children_.size() || !children_[index]) return nullptr;
    return QAccessible::queryAccessibleInterface(children_[index].data());
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    for (int i = 0; i < children_.size(); ++i) {
        if (children_[i] && children_[i].data() == child->object()) return i;
    }
    return -1;
}

}  // namespace window
