// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "web/page/canvas.h"
#include "quiz/controls.h"
#include "web/page/dom.h"
#include "web/page/element.h"
#include "quiz/form1.h"
#include "quiz/random_source.h"

namespace web {

// The quiz window on a web page: takes over the 19 controls of the control table, which the
// page's HTML holds as DOM elements inside one fixed 415 x 468 box, keeps that box fitted to
// what can be seen of the page, lends the controls to the quiz logic by name and delivers the
// page's events to the logic's handlers. It holds no quiz rules. It also tells screen readers
// what the captions alone do not, and speaks each judgement through a live region.
class Form1Page final : public quiz::Controls {
  public:
    // The events the page listens for, as handed back to handle().
    enum Event : int {
        Click,
        KeyDown,
        Resize,
        ResolutionChange,
        DialogOk,
        DialogKeyDown,
        DialogClose
    };

    // Opens the one page of the run, drawing from `random`, which must outlive it.
    static void open(quiz::RandomSource& random);

    explicit Form1Page(quiz::RandomSource& random);
    ~Form1Page();

    // One event of the DOM: of the window, of the message box, or of the control it targets.
    // Returns true once the run has ended; the page must then be deleted.
    bool handle(Event event, val domEvent);

    quiz::CommandButton& Command1() override;
    quiz::CommandButton& Command2() override;
    quiz::TextBox& Text1() override;
    quiz::TextBox& Text2() override;
    quiz::LineControl& Line1() override;
    quiz::LineControl& Line2() override;
    quiz::Label& Label2() override;
    quiz::Label& Label4() override;
    quiz::Label& Label5() override;
    quiz::Label& Label6() override;
    quiz::Label& Label7() override;
    quiz::Label& Label8() override;
    quiz::Label& Label9() override;
    quiz::Label& Label10() override;
    quiz::Label& Label11() override;
    quiz::Label& Label12() override;
    quiz::Canvas& Picture1() override;
    void MsgBox(const std::string& text) override;
    void End() override;

  private:
    void build();
    void layout();
    void watchResolution();
    void controlEvent(Event event, val& domEvent);
    void keyDownInBox(int row, val& event);
    void keyDownOnButton(int row, val& event);
    void click(int row);
    template <typename Handler>
    void deliver(Handler handler);
    void refreshAccessibility();
    void announce(const std::string& words);
    template <typename T>
    T& named(std::string_view name) const;
    int row(std::string_view name) const;

    quiz::Form1 form1_;
    std::array<std::unique_ptr<Element>, 19> controls_;
    Canvas* picture1_ = nullptr;
    val root_ = val::null();
    val announcer_ = val::null();
    val dialog_ = val::null();
    val dialogSaid_ = val::null();
    val resizeListener_ = val::null();
    val viewport_ = val::null();
    double scale_ = 1;
    bool ended_ = false;
};

}  // namespace web
