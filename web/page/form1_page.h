// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "quiz/random_source.h"
#include "ui/control_table.h"
#include "ui/driver.h"
#include "ui/front_end.h"
#include "web/page/canvas.h"
#include "web/page/dom.h"
#include "web/page/element.h"
#include "web/page/text_box.h"
#include "web/page/zoom_gauge.h"

namespace web {

// The quiz window on a web page: takes over the 19 controls of the control table, which the
// page's HTML holds as DOM elements inside one fixed 415 x 468 box, lends them to the driver,
// which delivers the page's clicks and keys to the quiz (a double-click as one click), and keeps
// that box fitted to what can be seen of the page, its captions legible at every scale. It tells
// screen readers what the driver asks through ARIA and a live region, and shows the closing
// message as a modal dialog. It holds no quiz rules.
class Form1Page final : private ui::FrontEnd {
  public:
    // The events the page listens for, as handed back to handle().
    enum Event : int {
        Click,
        KeyDown,
        Resize,
        ResolutionChange,
        DialogOk,
        DialogKeyDown,
        DialogClose,
        FrameDrawn,
        Leave,
        Input,
        PointerDown
    };

    // Opens the one page of the run, drawing from `random`, which must outlive it.
    static void open(quiz::RandomSource& random);

    explicit Form1Page(quiz::RandomSource& random);
    ~Form1Page();

    // One event of the DOM: of the window, of the message box, or of the control it targets.
    // Returns true once the run has ended; the page must then be deleted.
    bool handle(Event event, val domEvent);

  private:
    // The control of a row, made from its element, kept for the life of the page.
    template <typename Control, typename... Arguments>
    Control& make(std::size_t row, Arguments&&... arguments);
    void build();
    void layout();
    double fontFloor();
    void keepCaptionsLegible();
    void watchResolution();
    void controlEvent(Event event, val& domEvent, bool secondClick);
    void keyDownInBox(std::size_t row, val& event);
    void keyDownOnButton(std::size_t row, val& event);
    bool secondClick(const val& event) const;
    void secondPress(val& event);

    void accessibleName(std::size_t row, const std::string& name) override;
    void accessibleDescription(std::size_t row, const std::string& description) override;
    void announce(const std::string& words) override;
    void messageBox(const std::string& message, const std::string& said) override;
    void end() override;

    ui::Driver driver_;
    std::array<std::unique_ptr<Element>, ui::kControls.size()> controls_;
    Canvas* picture1_ = nullptr;
    std::vector<TextBox*> boxes_;
    val root_ = val::null();
    val announcer_ = val::null();
    val dialog_ = val::null();
    val resizeListener_ = val::null();
    val pressListener_ = val::null();
    val viewport_ = val::null();
    val probe_ = val::null();
    ZoomGauge gauge_;
    double zoom_ = 1;
    double minimumFont_ = 0;
    double lastWidth_ = 0;
    double lastHeight_ = 0;
    double lastRatio_ = 0;
    // CSS pixels for each of the window's own.
    double scale_ = 1;
    // CSS pixels a scroll bar takes beside the page.
    double scrollBar_ = 0;
    // Inside another page's frame.
    bool framed_ = false;
    // A click was the last the pupil did in the window: nothing typed since.
    bool clickedLast_ = false;
    bool ended_ = false;
};

}  // namespace web
