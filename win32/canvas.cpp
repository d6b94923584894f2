// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/canvas.h"

#include <cmath>

#include "win32/colour.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {
namespace {

constexpr wchar_t kClass[] = L"SectorDrillCanvas";
constexpr double kDegreesPerRadian = 57.29577951308232;

// A child window of the canvas's class, which is registered once; its messages reach the canvas
// once it is tied to it.
HWND makeWindow(HWND parent, std::size_t row) {
    static const bool registered = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = kClass;
        return RegisterClassExW(&c) != 0;
    }();
    (void)registered;
    return CreateWindowExW(
        0, kClass, L"", WS_CHILD | WS_TABSTOP | (ui::kControls[row].visible ? WS_VISIBLE : 0), 0, 0,
        0, 0, parent, reinterpret_cast<HMENU>(row + 1), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Canvas::Canvas(HWND parent, std::size_t row)
    : window_(makeWindow(parent, row)), row_(row), accessible_(window_) {
    tie(window_);
    accessible_.role(ROLE_SYSTEM_GRAPHIC);
    accessible_.name(wide(ui::kControls[row].accessibleName));
}

Canvas::~Canvas() { releaseSurface(); }

void Canvas::place(const RECT& box, double scale) {
    const SIZE size{box.right - box.left, box.bottom - box.top};
    MoveWindow(window_, box.left, box.top, size.cx, size.cy, TRUE);
    if (size.cx != size_.cx || size.cy != size_.cy) {
        releaseSurface();
        size_ = size;
        if (resolution() == scale) restroke();
    }
    setResolution(scale);
}

bool Canvas::makeSurface() {
    if (surface_) return true;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size_.cx;
    info.bmiHeader.biHeight = -size_.cy;  // top-down, as the strokes are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(window_);
    bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    surface_ = bitmap_ ? CreateCompatibleDC(screen) : nullptr;
    ReleaseDC(window_, screen);
    if (!surface_) {
        if (bitmap_) DeleteObject(bitmap_);
        bitmap_ = nullptr;
        return false;
    }
    unselected_ = SelectObject(surface_, bitmap_);
    fill(surface_, RECT{0, 0, size_.cx, size_.cy}, ui::kControls[row_].back);
    return true;
}

void Canvas::releaseSurface() {
    if (!surface_) return;
    SelectObject(surface_, unselected_);
    DeleteDC(surface_);
    DeleteObject(bitmap_);
    surface_ = nullptr;
    bitmap_ = nullptr;
}

// What the figure shows, once there is one, is its description; its name stays the table's,
// おうぎ形の図, as in the Linux window and the page: a reader says the name, then the
// description, each once.
void Canvas::describe(const std::wstring& description) { accessible_.description(description); }

void Canvas::clear() {
    if (surface_) fill(surface_, RECT{0, 0, size_.cx, size_.cy}, ui::kControls[row_].back);
    InvalidateRect(window_, nullptr, FALSE);
}

void Canvas::stroke(const ui::Stroke& s) {
    if (!makeSurface()) return;
    LOGBRUSH brush{BS_SOLID, colorRef(s.colour), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                            static_cast<DWORD>(std::lround(s.penWidth)), &brush, 0, nullptr);
    HGDIOBJ before = SelectObject(surface_, pen);
    const auto x = static_cast<int>(s.x1);
    const auto y = static_cast<int>(s.y1);
    switch (s.kind) {
        case ui::Stroke::Kind::Circle:
        case ui::Stroke::Kind::Arc: {
            // AngleArc measures from 3 o'clock counter-clockwise as seen on the screen, y down,
            // as the stroke does; it draws from the current point to the arc's start, so that
            // is where it begins.
            const auto radius = static_cast<DWORD>(s.radius);
            MoveToEx(surface_, static_cast<int>(std::lround(s.x1 + s.radius * std::cos(s.start))),
                     static_cast<int>(std::lround(s.y1 - s.radius * std::sin(s.start))), nullptr);
            AngleArc(surface_, x, y, radius, static_cast<float>(s.start * kDegreesPerRadian),
                     static_cast<float>(s.span * kDegreesPerRadian));
            break;
        }
        case ui::Stroke::Kind::Line:
            MoveToEx(surface_, x, y, nullptr);
            LineTo(surface_, static_cast<int>(s.x2), static_cast<int>(s.y2));
            break;
    }
    SelectObject(surface_, before);
    DeleteObject(pen);
    InvalidateRect(window_, nullptr, FALSE);
}

void Canvas::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    if (surface_) {
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, surface_, ps.rcPaint.left, ps.rcPaint.top,
               SRCCOPY);
    } else {
        fill(dc, ps.rcPaint, ui::kControls[row_].back);
    }
    if (GetFocus() == window_ && !(SendMessageW(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT inside{1, 1, size_.cx - 1, size_.cy - 1};
        DrawFocusRect(dc, &inside);
    }
    EndPaint(window_, &ps);
}

LRESULT Canvas::answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            ::SetFocus(window_);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE:
            InvalidateRect(window_, nullptr, FALSE);
            break;
        case WM_GETOBJECT:
            if (const auto answer = accessible_.getObject(wParam, lParam)) return *answer;
            break;
        default:
            break;
    }
    return next(window, message, wParam, lParam);
}

}  // namespace win32
