// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/announcer.h"

#include "window/accessible_role.h"

namespace window {

Announcer::Announcer(QWidget* parent) : QWidget(parent), notice_(new QWidget(this)) {
    setAccessibleRole(this, QAccessible::StatusBar);
    setAccessibleRole(notice_, QAccessible::Notification);
    for (QWidget* w : {static_cast<QWidget*>(this), notice_}) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->resize(0, 0);
    }
    notice_->hide();
}

void Announcer::say(const QString& words) {
    // Hidden first: a screen reader speaks the notice when it changes from hidden to shown, so
    // the same words twice are spoken twice. The status bar's own name is what a screen reader
    // reads on its command for the status bar.
    notice_->hide();
    notice_->setAccessibleName(words);
    setAccessibleName(words);
    notice_->show();
}

}  // namespace window
