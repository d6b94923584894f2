// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "quiz/random_source.h"
#include "ui/control_table.h"
#include "ui/driver.h"
#include "ui/front_end.h"
#include "win32/accessible_form.h"
#include "win32/announcer.h"
#include "win32/fonts.h"
#include "win32/painted_control.h"
#include "win32/tied_window.h"
#include "win32/windows_api.h"

namespace win32 {

class AccessibleForm;
class Canvas;
class CommandButton;
class TextBox;

// The quiz window: a fixed window of the table's client size at its screen's DPI, which builds
// the five windowed controls of the table as child windows and paints the fourteen others on
// itself, back to front, behind them; lends them all to the driver and delivers their clicks and
// keys to it. It keeps the keyboard's order for Tab, moves with its controls, fonts and pictures
// to the DPI of each screen it is put on, tells a screen reader what the driver asks, and shows
// the closing message box. It holds no quiz rules.
class Form1Window final : private ui::FrontEnd,
                          private PaintedOn,
                          private AccessibleForm::Window,
                          private TiedWindow {
  public:
    explicit Form1Window(quiz::RandomSource& random);
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;
    ~Form1Window();

    HWND window() const { return window_; }
    // The child window of a row of the table, or null for a painted control.
    HWND windowOf(std::size_t row) const { return windows_.at(row); }
    const quiz::Form1& form() const { return driver_.form(); }
    // Shows the window and runs its messages until the run ends or the window is closed: the
    // program's exit status.
    int run(int show);

  private:
    // TiedWindow: the window's messages.
    LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void build();
    // Places and letters every control at the window's DPI.
    void layout();
    // Gives a windowed control its font at the window's DPI, where it has not that one yet.
    void giveFont(std::size_t row);
    void paint();
    void resize(const RECT* at);
    // Tab and Shift+Tab: the next shown control in the keyboard's order.
    bool tab(const MSG& message);
    RECT clientBox(std::size_t row) const;

    // ui::FrontEnd
    void accessibleName(std::size_t row, const std::string& name) override;
    void accessibleDescription(std::size_t row, const std::string& description) override;
    void announce(const std::string& words) override;
    void messageBox(const std::string& text, const std::string& said) override;
    void end() override;
    // PaintedOn
    void changed(std::size_t row, Change change) override;
    // AccessibleForm::Window
    std::size_t accessibleChildren() const override { return ui::kReadAloudOrder.size(); }
    Child accessibleChild(std::size_t index) const override;
    RECT screenBox(const PaintedControl& control) const override;
    bool covered(const PaintedControl& control) const override;
    const PaintedControl* paintedAt(POINT client) const override;

    ui::Driver driver_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    Fonts fonts_;
    HBRUSH boxBrush_ = nullptr;
    // The icons given to the window, where its DPI is not the class's, and the DPI of those it
    // shows.
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    UINT iconDpi_ = 96;
    std::array<std::unique_ptr<PaintedControl>, ui::kControls.size()> painted_;
    std::array<HWND, ui::kControls.size()> windows_{};
    // The DPI of the font each windowed control has, or 0 for none yet.
    std::array<UINT, ui::kControls.size()> fontDpi_{};
    // The answer box of a row, or null.
    std::array<std::unique_ptr<TextBox>, ui::kControls.size()> boxes_;
    std::vector<std::unique_ptr<CommandButton>> buttons_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Announcer> announcer_;
    AccessibleForm* accessible_ = nullptr;
    // The control that had the focus when the window was last active.
    HWND lastFocus_ = nullptr;
};

}  // namespace win32
