// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/form1_window.h"

#include <algorithm>
#include <string_view>

#include "ui/geometry.h"
#include "win32/canvas.h"
#include "win32/colour.h"
#include "win32/command_button.h"
#include "win32/dpi.h"
#include "win32/label.h"
#include "win32/line_control.h"
#include "win32/picture.h"
#include "win32/system_function.h"
#include "win32/text.h"
#include "win32/text_box.h"
#include "win32/windows_api.h"

namespace win32 {
namespace {

using ui::kControls;
using ui::Kind;

constexpr wchar_t kClass[] = L"SectorDrillForm1";
// A fixed single-line frame with the system menu and the close box, and neither a minimise nor
// a maximise box. The windowed controls are left out of the window's own painting, so they lie
// in front of what it paints.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// The icon in the program's resources.
constexpr WORD kIcon = 1;
// Said once, when the window first shows, where the system has no Japanese face (win32/fonts.h):
// in Japanese, and in English, which such a system shows whole.
constexpr std::string_view kNoJapaneseFaces =
    "日本語のフォントが見つかりません。文字が正しく表示されないことがあります。"
    "「設定」の「オプション機能」で「日本語の補助フォント」を追加してください。\n\n"
    "No Japanese font was found, so some text may not show properly. Add \"Japanese "
    "Supplemental Fonts\" under Settings, Optional features.";

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

// The icon at a size, scaled down from the next larger one where the file has not that size
// (comctl32's, since Vista), else as LoadImage scales it.
HICON icon(int size) {
    static const auto scaledDown = systemFunction<HRESULT(HINSTANCE, PCWSTR, int, int, HICON*)>(
        L"comctl32.dll", "LoadIconWithScaleDown");
    HICON made = nullptr;
    if (scaledDown &&
        SUCCEEDED(scaledDown(instance(), MAKEINTRESOURCEW(kIcon), size, size, &made))) {
        return made;
    }
    return static_cast<HICON>(
        LoadImageW(instance(), MAKEINTRESOURCEW(kIcon), IMAGE_ICON, size, size, 0));
}

RECT rect(const ui::Rect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

// Whether a control is shown, or will be with its window: its own WS_VISIBLE.
bool shown(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

Form1Window::Form1Window(quiz::RandomSource& random) : driver_(*this, random) {
    static const bool registered = [] {
        const UINT dpi = Dpi::ofSystem();
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = instance();
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hIcon = icon(Dpi::systemMetric(SM_CXICON, dpi));
        c.hIconSm = icon(Dpi::systemMetric(SM_CXSMICON, dpi));
        c.lpszClassName = kClass;
        return RegisterClassExW(&c) != 0;
    }();
    (void)registered;

    // Made at the system's DPI where Windows will place it, then fitted to the DPI of the
    // screen it is on.
    dpi_ = Dpi::ofSystem();
    iconDpi_ = dpi_;
    const RECT frame = Dpi::windowRect(ui::pixels(ui::kClientWidthTwips, Dpi::scale(dpi_)),
                                       ui::pixels(ui::kClientHeightTwips, Dpi::scale(dpi_)), kStyle,
                                       kExStyle, dpi_);
    window_ = CreateWindowExW(kExStyle, kClass, wide(ui::kCaption).c_str(), kStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, instance(), nullptr);
    tie(window_);
    dpi_ = Dpi::ofWindow(window_);
    resize(nullptr);
    build();
    layout();
    driver_.load();
}

Form1Window::~Form1Window() {
    if (IsWindow(window_)) DestroyWindow(window_);
    if (boxBrush_) DeleteObject(boxBrush_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

// Rows are made from the back of the table to its front: a new child window goes in front of
// those before it, so the windowed five stack as the table has them.
void Form1Window::build() {
    PaintedOn& surface = *this;
    for (std::size_t i = kControls.size(); i-- > 0;) {
        switch (kControls[i].kind) {
            case Kind::TextBox: {
                auto box = std::make_unique<TextBox>(
                    window_, i, [this, i](std::int16_t code) { driver_.keyPress(i, code); },
                    [this, i] { giveFont(i); });
                driver_.lend(i, *box);
                windows_[i] = box->window();
                boxes_[i] = std::move(box);
                if (!boxBrush_) boxBrush_ = CreateSolidBrush(colorRef(kControls[i].back));
                break;
            }
            case Kind::CommandButton: {
                auto button =
                    std::make_unique<CommandButton>(window_, i, [this, i] { giveFont(i); });
                driver_.lend(i, *button);
                windows_[i] = button->window();
                buttons_.push_back(std::move(button));
                break;
            }
            case Kind::Canvas:
                canvas_ = std::make_unique<Canvas>(window_, i);
                driver_.lend(i, *canvas_);
                windows_[i] = canvas_->window();
                break;
            case Kind::Picture:
                painted_[i] = std::make_unique<Picture>(surface, i);
                break;
            case Kind::Label: {
                auto label = std::make_unique<Label>(surface, i);
                driver_.lend(i, *label);
                painted_[i] = std::move(label);
                break;
            }
            case Kind::Line: {
                auto line = std::make_unique<LineControl>(surface, i);
                driver_.lend(i, *line);
                painted_[i] = std::move(line);
                break;
            }
        }
    }
    announcer_ = std::make_unique<Announcer>(window_);
    for (std::size_t row : ui::kTabOrder) {
        if (kControls[row].visible) {
            lastFocus_ = windows_[row];
            break;
        }
    }
}

void Form1Window::layout() {
    const double scale = Dpi::scale(dpi_);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (!windows_[i]) continue;
        const RECT box = clientBox(i);
        if (kControls[i].kind == Kind::Canvas) {
            canvas_->place(box, scale);
            continue;
        }
        MoveWindow(windows_[i], box.left, box.top, box.right - box.left, box.bottom - box.top,
                   TRUE);
        // A hidden control that never had a font is given one when it is first shown: the first
        // frame shows none of them, and their faces need not be found and loaded before it. Shown
        // is the control's own style: the first layout is before the window itself is shown, when
        // IsWindowVisible says no of every control in it.
        if (shown(windows_[i]) || fontDpi_[i]) giveFont(i);
    }
    fonts_.keepOnly(dpi_);

    // The class's icons are at the system's DPI, the window's unless it opens on a screen of
    // another scale: only there is it given icons of its own, since each one given is handed to
    // the windowing system again (under Wine, copied to the X server) before the window shows.
    if (dpi_ != iconDpi_) {
        HICON big = icon(Dpi::systemMetric(SM_CXICON, dpi_));
        HICON small = icon(Dpi::systemMetric(SM_CXSMICON, dpi_));
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
        if (bigIcon_) DestroyIcon(bigIcon_);
        if (smallIcon_) DestroyIcon(smallIcon_);
        bigIcon_ = big;
        smallIcon_ = small;
        iconDpi_ = dpi_;
    }

    InvalidateRect(window_, nullptr, FALSE);
}

// The frame around the client area at the window's DPI; at `at`'s top-left corner where given.
// Where the system frames it otherwise than it said it would (Wine draws every frame at the
// system's DPI), the frame is corrected by what the client area came out as.
void Form1Window::resize(const RECT* at) {
    const double scale = Dpi::scale(dpi_);
    const int width = ui::pixels(ui::kClientWidthTwips, scale);
    const int height = ui::pixels(ui::kClientHeightTwips, scale);
    RECT frame = Dpi::windowRect(width, height, kStyle, kExStyle, dpi_);
    // A window made at the DPI it opens at has its size already: moving it costs a round trip to
    // the windowing system before it shows.
    RECT now;
    GetWindowRect(window_, &now);
    if (at || now.right - now.left != frame.right - frame.left ||
        now.bottom - now.top != frame.bottom - frame.top) {
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0 : SWP_NOMOVE);
        SetWindowPos(window_, nullptr, at ? at->left : 0, at ? at->top : 0,
                     frame.right - frame.left, frame.bottom - frame.top, flags);
    }
    RECT client;
    GetClientRect(window_, &client);
    if (client.right != width || client.bottom != height) {
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left + width - client.right,
                     frame.bottom - frame.top + height - client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

void Form1Window::giveFont(std::size_t row) {
    if (fontDpi_[row] == dpi_) return;
    HFONT font = fonts_.font(kControls[row].font, dpi_);
    if (boxes_[row]) {
        boxes_[row]->font(font);
    } else {
        SendMessageW(windows_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    fontDpi_[row] = dpi_;
}

RECT Form1Window::clientBox(std::size_t row) const {
    return rect(ui::box(kControls[row], Dpi::scale(dpi_)));
}

void Form1Window::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT client;
    GetClientRect(window_, &client);
    // Painted whole into a bitmap first, so that a control never shows half painted.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ before = SelectObject(memory, bitmap);
    fill(memory, client, ui::kBackground);
    const Surface surface{memory, dpi_, Dpi::scale(dpi_), fonts_};
    for (std::size_t i = kControls.size(); i-- > 0;) {
        if (!painted_[i] || !painted_[i]->shown()) continue;
        // Nothing shows of one outside the part painted, or under a shown windowed control,
        // which the window's painting leaves out: 第１問 under the start button is not drawn,
        // nor its face found, before the first frame.
        RECT box = clientBox(i);
        if (!IntersectRect(&box, &box, &ps.rcPaint) || covered(*painted_[i])) continue;
        painted_[i]->paint(surface);
    }
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, memory, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(window_, &ps);
}

int Form1Window::run(int show) {
    ShowWindow(window_, show);
    UpdateWindow(window_);
    // After the first frame, which needs none of the Japanese faces but the window font's.
    if (!Fonts::japaneseFound()) {
        MessageBoxW(window_, wide(kNoJapaneseFaces).c_str(), L"", MB_OK | MB_ICONWARNING);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (tab(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

bool Form1Window::tab(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    const bool back = GetKeyState(VK_SHIFT) < 0;
    const std::size_t count = ui::kTabOrder.size();
    std::size_t at = count;  // none of them has the focus: Tab goes to the first
    for (std::size_t i = 0; i < count; ++i) {
        if (windows_[ui::kTabOrder[i]] == GetFocus()) at = i;
    }
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = at == count
                                  ? (back ? count - step : step - 1)
                                  : (back ? (at + count - step) % count : (at + step) % count);
        HWND next = windows_[ui::kTabOrder[i]];
        if (!IsWindowVisible(next) || !IsWindowEnabled(next)) continue;
        SetFocus(next);
        // As in a dialog: a box reached by Tab has its text selected, ready to be typed over.
        if (kControls[ui::kTabOrder[i]].kind == Kind::TextBox) {
            SendMessageW(next, EM_SETSEL, 0, -1);
        }
        break;
    }
    // The keyboard is in use: focus rectangles show from now on.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return true;
}

LRESULT Form1Window::answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_COMMAND: {
            const std::size_t row = LOWORD(wParam) - 1u;
            if (row >= kControls.size() || !windows_[row]) break;
            if (HIWORD(wParam) == BN_CLICKED) {
                driver_.click(row);
                return 0;
            }
            // A box's new text, before the box draws it: fitted to the box first.
            if (HIWORD(wParam) == EN_UPDATE && boxes_[row]) {
                boxes_[row]->fit();
                return 0;
            }
            break;
        }
        case WM_CTLCOLOREDIT: {
            // The boxes keep the table's yellow and black text on every colour scheme.
            const std::size_t row =
                static_cast<std::size_t>(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))) - 1u;
            if (row >= kControls.size()) break;
            auto* dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, colorRef(ui::textColour(kControls[row])));
            SetBkColor(dc, colorRef(kControls[row].back));
            return reinterpret_cast<LRESULT>(boxBrush_);
        }
        case WM_ACTIVATE:
            // The focus goes back where it was when the window is active again, as in a dialog.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(window_, focus)) lastFocus_ = focus;
            } else if (!HIWORD(wParam) && lastFocus_ && IsWindowVisible(lastFocus_)) {
                SetFocus(lastFocus_);
            }
            return 0;
        case WM_DPICHANGED:
            dpi_ = HIWORD(wParam);
            resize(reinterpret_cast<const RECT*>(lParam));
            layout();
            return 0;
        case WM_GETOBJECT:
            if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
                if (!accessible_) accessible_ = AccessibleForm::make(window_, *this);
                return accessible_->result(wParam);
            }
            break;
        case WM_DESTROY:
            if (accessible_) {
                accessible_->disconnect();
                accessible_ = nullptr;
            }
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return next(window, message, wParam, lParam);
}

void Form1Window::accessibleName(std::size_t row, const std::string& name) {
    if (auto* label = dynamic_cast<Label*>(painted_[row].get()))
        label->setAccessibleName(wide(name));
}

void Form1Window::accessibleDescription(std::size_t row, const std::string& description) {
    if (canvas_ && windows_[row] == canvas_->window()) canvas_->describe(wide(description));
}

void Form1Window::announce(const std::string& words) { announcer_->say(wide(words)); }

void Form1Window::messageBox(const std::string& text, const std::string& said) {
    announce(said);
    MessageBoxW(window_, wide(text).c_str(), L"", MB_OK);
}

void Form1Window::end() {
    ShowWindow(window_, SW_HIDE);
    PostQuitMessage(0);
}

void Form1Window::changed(std::size_t row, Change change) {
    const RECT box = clientBox(row);
    InvalidateRect(window_, &box, FALSE);
    const auto& read = ui::kReadAloudOrder;
    const auto at = std::find(read.begin(), read.end(), row);
    if (change == Change::Look || at == read.end()) return;
    const auto id = static_cast<LONG>(at - read.begin() + 1);
    const DWORD event = change == Change::Name    ? EVENT_OBJECT_NAMECHANGE
                        : change == Change::Shown ? EVENT_OBJECT_SHOW
                                                  : EVENT_OBJECT_HIDE;
    NotifyWinEvent(event, window_, OBJID_CLIENT, id);
}

AccessibleForm::Window::Child Form1Window::accessibleChild(std::size_t index) const {
    const std::size_t row = ui::kReadAloudOrder.at(index);
    return {windows_[row], painted_[row].get()};
}

RECT Form1Window::screenBox(const PaintedControl& control) const {
    RECT box = clientBox(control.row());
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

bool Form1Window::covered(const PaintedControl& control) const {
    const RECT box = clientBox(control.row());
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (windows_[i] && IsWindowVisible(windows_[i]) && inside(box, clientBox(i))) return true;
    }
    return false;
}

const PaintedControl* Form1Window::paintedAt(POINT client) const {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (!painted_[i] || !painted_[i]->shown()) continue;
        const RECT box = clientBox(i);
        if (PtInRect(&box, client)) return painted_[i].get();
    }
    return nullptr;
}

}  // namespace win32
