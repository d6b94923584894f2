// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/form1_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <memory>

#include "ui/geometry.h"
#include "window/accessible_role.h"
#include "window/announcer.h"
#include "window/assets.h"
#include "window/bgr_colour.h"
#include "window/canvas.h"
#include "window/command_button.h"
#include "window/fonts.h"
#include "window/label.h"
#include "window/line_control.h"
#include "window/text.h"
#include "window/text_box.h"

namespace window {
namespace {

using ui::Align;
using ui::ControlRow;
using ui::Face;
using ui::kControls;
using ui::Kind;

QRect pixels(const ControlRow& row) {
    const ui::Rect r = ui::box(row);
    return {r.left, r.top, r.width, r.height};
}

// Back and text colours on a widget's palette.
void colour(QWidget* w, const ControlRow& row, QPalette::ColorRole backRole,
            QPalette::ColorRole textRole) {
    QPalette p = w->palette();
    if (row.back != ui::kDefault) p.setColor(backRole, fromBgr(row.back));
    p.setColor(textRole, fromBgr(ui::textColour(row)));
    w->setPalette(p);
}

// Centres a message box's text between its edges. Without an icon Qt still keeps the icon's
// column and a spacer in it, and puts the text beside them; here the text spans the whole width.
void centreText(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label || grid->indexOf(label) < 0) return;
    for (int i = grid->count(); i-- > 0;) {
        if (grid->itemAt(i)->spacerItem()) std::unique_ptr<QLayoutItem>(grid->takeAt(i));
    }
    grid->removeWidget(label);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
    label->setAlignment(Qt::AlignCenter);
}

}  // namespace

Form1Window::Form1Window(quiz::RandomSource* random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      driver_(*this, random ? *random : clockRandom_) {
    // A frame to assistive technology, which is where screen readers look for the title.
    setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(text(ui::kCaption));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(ui::kBackground));
    setPalette(p);
    setAutoFillBackground(true);
    build();
    announcer_ = new Announcer(this);
    // What a screen reader finds in the window: the rows it reads, in the order it reads them.
    QList<QWidget*> read;
    for (std::size_t row : ui::kReadAloudOrder) read.append(controls_[row]);
    read.append(announcer_);
    setAccessibleChildren(this, read);
    driver_.load();
}

Form1Window::~Form1Window() = default;

// Rows are created from the back of the table to its front, so each new control lies over the
// ones before it and the windowed five over the painted fourteen.
void Form1Window::build() {
    for (std::size_t i = kControls.size(); i-- > 0;) {
        const ControlRow& row = kControls[i];
        QWidget* w = nullptr;
        switch (row.kind) {
            case Kind::TextBox: {
                auto* box = new TextBox(this);
                colour(box, row, QPalette::Base, QPalette::Text);
                box->onKeyPress = [this, i](std::int16_t code) { driver_.keyPress(i, code); };
                driver_.lend(i, *box);
                w = box;
                break;
            }
            case Kind::CommandButton: {
                auto* button = new CommandButton(this);
                button->setText(text(row.caption));
                connect(button, &QPushButton::clicked, this, [this, i] { driver_.click(i); });
                driver_.lend(i, *button);
                w = button;
                break;
            }
            case Kind::Canvas:
                w = picture1_ = new Canvas(this, fromBgr(row.back));
                driver_.lend(i, *picture1_);
                break;
            case Kind::Picture: {
                auto* picture = new QLabel(this);
                showPicture(*picture, row.caption);
                w = picture;
                break;
            }
            case Kind::Label: {
                auto* label = new Label(this);
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(false);
                label->setAlignment(
                    Qt::AlignTop | (row.align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter));
                label->setAutoFillBackground(true);
                label->setText(text(row.caption));
                colour(label, row, QPalette::Window, QPalette::WindowText);
                driver_.lend(i, *label);
                w = label;
                break;
            }
            case Kind::Line: {
                auto* line = new LineControl(this);
                driver_.lend(i, *line);
                w = line;
                break;
            }
        }
        w->setObjectName(text(row.name));
        if (!row.accessibleName.empty()) w->setAccessibleName(text(row.accessibleName));
        // A picture takes the size of its picture.
        if (row.kind == Kind::Picture) {
            w->move(pixels(row).topLeft());
        } else {
            w->setGeometry(pixels(row));
        }
        if (row.font.face != Face::WindowDefault) w->setFont(fontFor(row.font));
        if (row.tabIndex < 0) w->setFocusPolicy(Qt::NoFocus);
        w->setVisible(row.visible);
        controls_[i] = w;
    }

    // The keyboard order; hidden controls are skipped by Qt.
    for (std::size_t i = 1; i < ui::kTabOrder.size(); ++i) {
        setTabOrder(controls_[ui::kTabOrder[i - 1]], controls_[ui::kTabOrder[i]]);
    }
    controls_[ui::kTabOrder.front()]->setFocus();
}

void Form1Window::paintEvent(QPaintEvent*) {
    // The icon follows the first frame: on X11 the window system is handed every size at once,
    // and decoding them all would hold back the window's first drawing.
    if (iconGiven_) return;
    iconGiven_ = true;
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(programIcon()); }, Qt::QueuedConnection);
}

QWidget* Form1Window::control(std::string_view name) const {
    const std::size_t row = ui::rowOf(name);
    return row < controls_.size() ? controls_[row] : nullptr;
}

void Form1Window::accessibleName(std::size_t row, const std::string& name) {
    controls_[row]->setAccessibleName(QString::fromStdString(name));
}

void Form1Window::accessibleDescription(std::size_t row, const std::string& description) {
    controls_[row]->setAccessibleDescription(QString::fromStdString(description));
}

void Form1Window::announce(const std::string& words) {
    announcer_->say(QString::fromStdString(words));
}

void Form1Window::messageBox(const std::string& message, const std::string& said) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(message),
                    QMessageBox::Ok, this);
    box.setAccessibleDescription(QString::fromStdString(said));
    centreText(box);
    box.exec();
}

void Form1Window::end() {
    hide();
    QCoreApplication::exit(0);
}

}  // namespace window
