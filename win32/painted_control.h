// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "ui/control_table.h"
#include "win32/fonts.h"
#include "win32/windows_api.h"

namespace win32 {

// What a painted control asks of the window it is painted on: to be painted again, and to have
// assistive technology told what changed, where what it hears changed.
class PaintedOn {
  public:
    enum class Change { Look, Name, Shown, Hidden };
    virtual void changed(std::size_t row, Change change) = 0;

  protected:
    ~PaintedOn() = default;
};

// Where a painted control is painted: the window's surface at its DPI.
struct Surface {
    HDC dc;
    UINT dpi;
    double scale;
    Fonts& fonts;
};

// A control of the table that is no window of its own but is painted on the window: a label, a
// line or a picture. It keeps what the quiz set on it; the window paints the shown ones back to
// front and reads them out to assistive technology as children of its own.
class PaintedControl {
  public:
    PaintedControl(PaintedOn& window, std::size_t row) : window_(window), row_(row) {}
    PaintedControl(const PaintedControl&) = delete;
    PaintedControl& operator=(const PaintedControl&) = delete;
    virtual ~PaintedControl() = default;

    std::size_t row() const { return row_; }
    const ui::ControlRow& control() const { return ui::kControls[row_]; }
    bool shown() const { return shown_; }

    virtual void paint(const Surface& surface) const = 0;
    // What a screen reader hears of it, and as what: a text or a picture.
    virtual std::wstring accessibleName() const = 0;
    virtual long accessibleRole() const = 0;

  protected:
    void show(bool shown);
    void changed(PaintedOn::Change change) { window_.changed(row_, change); }

  private:
    PaintedOn& window_;
    std::size_t row_;
    bool shown_ = ui::kControls[row_].visible;
};

}  // namespace win32
