// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "window/form_accessible.h"

namespace window {
namespace {

constexpr char kRoleProperty[] = "sectorDrillAccessibleRole";
constexpr char kChildrenProperty[] = "sectorDrillAccessibleChildren";

// Asked by Qt for each object the first time assistive technology looks at it; the interface it
// returns is owned by Qt's accessibility cache.
QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    const auto theRole = static_cast<QAccessible::Role>(role.toInt());
    const QVariant children = widget->property(kChildrenProperty);
    if (children.isValid()) {
        return new FormAccessible(widget, theRole, children.value<QList<QWidget*>>());
    }
    return new QAccessibleWidget(widget, theRole);
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(interfaceWithRole), true);
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void setAccessibleChildren(QWidget* widget, const QList<QWidget*>& children) {
    widget->setProperty(kChildrenProperty, QVariant::fromValue(children));
}

}  // namespace window
