// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/form1_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <memory>
#include <vector>

#include "window/accessible_role.h"
#include "ui/accessible_text.h"
#include "window/announcer.h"
#include "window/assets.h"
#include "window/bgr_colour.h"
#include "window/canvas.h"
#include "window/command_button.h"
#include "ui/control_table.h"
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
using ui::kTwipsPerPixel;
using ui::Twips;

QRect pixels(const Twips& t) {
    return {t.a / kTwipsPerPixel, t.b / kTwipsPerPixel, t.c / kTwipsPerPixel, t.d / kTwipsPerPixel};
}

// Back and text colours on a widget's palette; text defaults to black, the colour the layout's
// fixed backgrounds were chosen for.
void colour(QWidget* w, const ControlRow& row, QPalette::ColorRole backRole,
            QPalette::ColorRole textRole) {
    QPalette p = w->palette();
    if (row.back != ui::kDefault) p.setColor(backRole, fromBgr(row.back));
    p.setColor(textRole, row.fore != ui::kDefault ? fromBgr(row.fore) : QColor(Qt::black));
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
      form1_(*this, random ? *random : clockRandom_) {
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
    form1_.Form_Load();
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
                w = box;
                break;
            }
            case Kind::CommandButton: {
                auto* button = new CommandButton(this);
                button->setText(text(row.caption));
                w = button;
                break;
            }
            case Kind::Canvas:
                w = picture1_ = new Canvas(this, fromBgr(row.back));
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
                w = label;
                break;
            }
            case Kind::Line:
                w = new LineControl(this, row.twips.a / kTwipsPerPixel,
                                    row.twips.c / kTwipsPerPixel, row.twips.b / kTwipsPerPixel);
                break;
        }
        w->setObjectName(text(row.name));
        if (!row.accessibleName.empty()) w->setAccessibleName(text(row.accessibleName));
        if (row.kind != Kind::Line) {
            w->move(pixels(row.twips).topLeft());
            if (row.kind != Kind::Picture) w->resize(pixels(row.twips).size());
        }
        if (row.font.face != Face::WindowDefault) w->setFont(fontFor(row.font));
        if (row.tabIndex < 0) w->setFocusPolicy(Qt::NoFocus);
        w->setVisible(row.visible);
        controls_[i] = w;
    }

    // The keyboard order, by tab index; hidden controls are skipped by Qt.
    std::vector<const ControlRow*> order;
    for (const ControlRow& row : kControls) {
        if (row.tabIndex >= 0) order.push_back(&row);
    }
    std::sort(order.begin(), order.end(),
              [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(control(order[i - 1]->name), control(order[i]->name));
    }
    control(order.front()->name)->setFocus();

    auto& text1 = named<TextBox>("Text1");
    auto& text2 = named<TextBox>("Text2");
    text1.onKeyPress = [this](std::int16_t key) { deliver([&] { form1_.Text1_KeyPress(key); }); };
    text2.onKeyPress = [this](std::int16_t key) { deliver([&] { form1_.Text2_KeyPress(key); }); };
    connect(&named<CommandButton>("Command1"), &QPushButton::clicked, this,
            &Form1Window::startClicked);
    connect(&named<CommandButton>("Command2"), &QPushButton::clicked, this,
            &Form1Window::judgeClicked);
    refreshAccessibility();
}

void Form1Window::startClicked() {
    deliver([this] { form1_.Command1_Click(); });
    announcer_->say(text(ui::questionAnnouncement(form1_, boxes())));
}

void Form1Window::judgeClicked() {
    clearsBefore_ = form1_.clears();
    deliver([this] { form1_.Command2_Click(); });
    if (!ended_) {
        announcer_->say(text(ui::judgementAnnouncement(form1_, clearsBefore_, boxes(), false)));
    }
}

template <typename Handler>
void Form1Window::deliver(Handler handler) {
    handler();
    refreshAccessibility();
}

void Form1Window::refreshAccessibility() {
    control("Label8")->setAccessibleName(QString::fromStdString(ui::verdictName(form1_.verdict())));

    if (form1_.questionNo() == 0) return;
    control("Label9")->setAccessibleName(QString::fromStdString(ui::hintName(form1_.angle())));
    picture1_->setAccessibleDescription(
        QString::fromStdString(ui::figureDescription(form1_.angle())));
}

void Form1Window::paintEvent(QPaintEvent*) {
    // The icon follows the first frame: on X11 the window system is handed every size at once,
    // and decoding them all would hold back the window's first drawing.
    if (iconGiven_) return;
    iconGiven_ = true;
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(programIcon()); }, Qt::QueuedConnection);
}

ui::AnswerBoxes Form1Window::boxes() { return {Text2().Text(), Text1().Text()}; }

QWidget* Form1Window::control(std::string_view name) const {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name) return controls_[i];
    }
    return nullptr;
}

template <typename T>
T& Form1Window::named(std::string_view name) const {
    return *static_cast<T*>(control(name));
}

quiz::CommandButton& Form1Window::Command1() { return named<CommandButton>("Command1"); }
quiz::CommandButton& Form1Window::Command2() { return named<CommandButton>("Command2"); }
quiz::TextBox& Form1Window::Text1() { return named<TextBox>("Text1"); }
quiz::TextBox& Form1Window::Text2() { return named<TextBox>("Text2"); }
quiz::LineControl& Form1Window::Line1() { return named<LineControl>("Line1"); }
quiz::LineControl& Form1Window::Line2() { return named<LineControl>("Line2"); }
quiz::Label& Form1Window::Label2() { return named<Label>("Label2"); }
quiz::Label& Form1Window::Label4() { return named<Label>("Label4"); }
quiz::Label& Form1Window::Label5() { return named<Label>("Label5"); }
quiz::Label& Form1Window::Label6() { return named<Label>("Label6"); }
quiz::Label& Form1Window::Label7() { return named<Label>("Label7"); }
quiz::Label& Form1Window::Label8() { return named<Label>("Label8"); }
quiz::Label& Form1Window::Label9() { return named<Label>("Label9"); }
quiz::Label& Form1Window::Label10() { return named<Label>("Label10"); }
quiz::Label& Form1Window::Label11() { return named<Label>("Label11"); }
quiz::Label& Form1Window::Label12() { return named<Label>("Label12"); }
quiz::Canvas& Form1Window::Picture1() { return *picture1_; }

void Form1Window::MsgBox(const std::string& message) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(message),
                    QMessageBox::Ok, this);
    // The judgement that brought the box up, which nothing else on screen says any more.
    box.setAccessibleDescription(
        text(ui::judgementAnnouncement(form1_, clearsBefore_, boxes(), true)));
    centreText(box);
    box.exec();
}

void Form1Window::End() {
    ended_ = true;
    hide();
    QCoreApplication::exit(0);
}

}  // namespace window
