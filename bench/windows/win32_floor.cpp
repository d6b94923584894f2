// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The floors the Windows program's start-up is measured against under Wine, each a Win32 window
// with the program's client size and frame: bare, filled with the class brush and nothing else,
// the least a program that shows a window of that size costs; with --text, one line of Japanese
// text in a Japanese face, the least a window of Japanese text costs (the font system started,
// a face found and loaded, glyphs drawn); with --controls (win32_floor_controls.exe, which has
// the program's icon and manifest), the program's icon and its start button, a push button of
// the common controls of version 6 with its caption in the system's message font, the least a
// window of the program's look costs.

#include <windows.h>

#include <cwchar>

#include "ui/control_table.h"
#include "ui/geometry.h"

namespace {

HFONT textFont = nullptr;

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (textFont) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                HGDIOBJ old = SelectObject(dc, textFont);
                SetBkMode(dc, TRANSPARENT);
                const wchar_t text[] = L"ここをクリックしてスタート！";
                TextOutW(dc, 8, 80, text, static_cast<int>(std::wcslen(text)));
                SelectObject(dc, old);
                EndPaint(window, &paint);
                return 0;
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HICON programIcon(HINSTANCE instance, int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// The start button where the program has it, as the program makes it.
void startButton(HWND window, HINSTANCE instance) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const ui::ControlRow& row = ui::kControls[ui::rowOf("Command1")];
    const ui::Rect box = ui::box(row);
    HWND button = CreateWindowExW(
        0, L"BUTTON", L"ここをクリックしてスタート！",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, box.left,
        box.top, box.width, box.height, window, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT,
                 reinterpret_cast<WPARAM>(CreateFontIndirectW(&metrics.lfMessageFont)), FALSE);
    SetFocus(button);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    const bool controls = std::wcscmp(commandLine, L"--controls") == 0;
    if (std::wcscmp(commandLine, L"--text") == 0) {
        LOGFONTW face{};
        face.lfHeight = -32;
        face.lfCharSet = SHIFTJIS_CHARSET;
        std::wcscpy(face.lfFaceName, L"IPAPGothic");
        textFont = CreateFontIndirectW(&face);
    }

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = floorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"win32_floor";
    if (controls) {
        windowClass.hIcon = programIcon(instance, SM_CXICON);
        windowClass.hIconSm = programIcon(instance, SM_CXSMICON);
    }
    RegisterClassExW(&windowClass);

    // A fixed frame, as the program's: caption, system menu and minimise box.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, ui::kClientWidth, ui::kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"win32_floor", style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    if (controls) startButton(window, instance);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
