// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// A colour as &H00BBGGRR&: blue in the high byte, red in the low byte.
using Colour = std::uint32_t;
inline constexpr Colour kRed = 0x000000FF;

// The named controls of the quiz window, each offering only what the quiz logic does with it.
// Texts are UTF-8.

class Control {
  public:
    virtual void Visible(bool shown) = 0;

  protected:
    ~Control() = default;
};

class Label : public Control {
  public:
    virtual void Caption(const std::string& caption) = 0;

  protected:
    ~Label() = default;
};

class TextBox : public Control {
  public:
    virtual std::string Text() const = 0;
    virtual void Text(const std::string& text) = 0;
    virtual void SetFocus() = 0;

  protected:
    ~TextBox() = default;
};

class CommandButton : public Control {
  public:
    virtual void SetFocus() = 0;

  protected:
    ~CommandButton() = default;
};

class LineControl : public Control {
  protected:
    ~LineControl() = default;
};

// The drawing surface of the figure. Coordinates and radii are in canvas units, directions in
// radians counter-clockwise from 3 o'clock; without a colour the foreground colour is used.
class Canvas {
  public:
    virtual void Cls() = 0;
    virtual void Circle(float x, float y, float radius) = 0;
    virtual void Circle(float x, float y, float radius, Colour colour, float start, float end) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;

  protected:
    ~Canvas() = default;
};

// Everything of the window that the quiz logic touches: the controls by name, the modal message
// box and the end of the program.
class Controls {
  public:
    virtual CommandButton& Command1() = 0;
    virtual CommandButton& Command2() = 0;
    virtual TextBox& Text1() = 0;
    virtual TextBox& Text2() = 0;
    virtual LineControl& Line1() = 0;
    virtual LineControl& Line2() = 0;
    virtual Label& Label2() = 0;
    virtual Label& Label4() = 0;
    virtual Label& Label5() = 0;
    virtual Label& Label6() = 0;
    virtual Label& Label7() = 0;
    virtual Label& Label8() = 0;
    virtual Label& Label9() = 0;
    virtual Label& Label10() = 0;
    virtual Label& Label11() = 0;
    virtual Label& Label12() = 0;
    virtual Canvas& Picture1() = 0;

    // Shows a modal box with the text, an OK button only, no icon and an empty title; returns
    // when it is dismissed.
    virtual void MsgBox(const std::string& text) = 0;
    // Ends the program with exit status 0. Returns to the caller, which must do nothing more.
    virtual void End() = 0;

  protected:
    ~Controls() = default;
};

}  // namespace quiz
