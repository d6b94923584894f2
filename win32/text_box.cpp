// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/text_box.h"

#include <algorithm>
#include <string>

#include "ui/control_table.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {
namespace {

// Room kept inside the box for the caret, which stands just after the last character.
constexpr LONG kCaretRoom = 2;

// The width of a text in a font, as the box would draw it.
LONG textWidth(HDC dc, HFONT font, const std::wstring& text) {
    HGDIOBJ before = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, before);
    return size.cx;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

TextBox::TextBox(HWND parent, std::size_t row, std::function<void(std::int16_t)> onKeyPress,
                 std::function<void()> beforeShown)
    : window_(CreateWindowExW(0, L"EDIT", L"",
                              WS_CHILD | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL |
                                  (ui::kControls[row].visible ? WS_VISIBLE : 0),
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(row + 1),
                              GetModuleHandleW(nullptr), nullptr)),
      onKeyPress_(std::move(onKeyPress)),
      beforeShown_(std::move(beforeShown)),
      accessible_(window_) {
    // No limit but the EDIT's own, two thousand million characters.
    SendMessageW(window_, EM_SETLIMITTEXT, 0, 0);
    tie(window_);
    accessible_.name(wide(ui::kControls[row].accessibleName));
}

TextBox::~TextBox() {
    if (condensed_) DeleteObject(condensed_);
}

void TextBox::Visible(bool shown) {
    if (shown) beforeShown_();
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
}

std::string TextBox::Text() const { return utf8(textOf(window_)); }

void TextBox::Text(const std::string& text) { SetWindowTextW(window_, wide(text).c_str()); }

void TextBox::SetFocus() { ::SetFocus(window_); }

void TextBox::font(HFONT font) {
    font_ = font;
    // Made anew for this font, where the text needs it.
    condensedWidth_ = -1;
    fit();
}

void TextBox::fit() {
    if (!font_) return;
    const std::wstring text = textOf(window_);
    RECT client;
    GetClientRect(window_, &client);
    const LONG room = client.right - kCaretRoom;
    HDC dc = GetDC(window_);
    const LONG natural = textWidth(dc, font_, text);
    // The average character width the font is made with: 0 for the font as it is.
    LONG width = 0;
    HFONT made = nullptr;
    if (natural > room && room > 0) {
        LOGFONTW wanted{};
        GetObjectW(font_, sizeof wanted, &wanted);
        TEXTMETRICW metrics{};
        HGDIOBJ before = SelectObject(dc, font_);
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, before);
        const LONG least = std::max<LONG>(1, (metrics.tmAveCharWidth + 1) / 2);
        // Characters scale with the average width asked for; rounding may leave the text a pixel
        // too wide, so it is narrowed a step at a time from the first guess.
        width = std::max(least, static_cast<LONG>(MulDiv(metrics.tmAveCharWidth, room, natural)));
        for (;; --width) {
            wanted.lfWidth = width;
            made = CreateFontIndirectW(&wanted);
            if (!made || width <= least || textWidth(dc, made, text) <= room) break;
            DeleteObject(made);
            made = nullptr;
        }
        if (!made) width = 0;
    }
    ReleaseDC(window_, dc);
    if (width == condensedWidth_) {
        if (made) DeleteObject(made);
        return;
    }
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(made ? made : font_), TRUE);
    // A new font gives a box the margins of that font; the table's boxes have none.
    SendMessageW(window_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (condensed_) DeleteObject(condensed_);
    condensed_ = made;
    condensedWidth_ = width;
}

LRESULT TextBox::answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            if (wParam == '\r' && composing_) break;
            onKeyPress_(static_cast<std::int16_t>(wParam));
            if (wParam == '\r') return 0;
            break;
        case WM_IME_STARTCOMPOSITION:
            composing_ = true;
            break;
        case WM_IME_ENDCOMPOSITION:
            composing_ = false;
            break;
        case WM_GETOBJECT:
            if (const auto object = accessible_.getObject(wParam, lParam)) return *object;
            break;
        default:
            break;
    }
    return next(window, message, wParam, lParam);
}

}  // namespace win32
