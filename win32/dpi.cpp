// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/dpi.h"

#include "win32/system_function.h"

namespace win32 {
namespace {

// Converts a size given at the system's DPI, where only those functions exist.
int rescale(int value, UINT dpi) {
    // MulDiv rounds to the nearest integer and keeps the sign: with the system at 96 dpi, a font
    // height of -12 at 144 dpi becomes -18.
    return MulDiv(value, static_cast<int>(dpi), static_cast<int>(Dpi::ofSystem()));
}

}  // namespace

UINT Dpi::ofWindow(HWND window) {
    static const auto getDpiForWindow =
        systemFunction<UINT(HWND)>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow) {
        const UINT dpi = getDpiForWindow(window);
        // Zero means the handle names no window, so the system's DPI stands in.
        if (dpi) return dpi;
    }
    return ofSystem();
}

UINT Dpi::ofSystem() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The result is never zero, which rescale needs because it divides by it.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT Dpi::windowRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto adjustForDpi = systemFunction<BOOL(LPRECT, DWORD, BOOL, DWORD, UINT)>(
        L"user32.dll", "AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    // The rectangle starts at the origin, so the frame pushes left and top below zero; callers
    // take the size from differences. The fallback ignores dpi, and FALSE means no menu bar is
    // counted.
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, dpi)) {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    return rect;
}

LOGFONTW Dpi::messageFont(UINT dpi) {
    static const auto parametersForDpi = systemFunction<BOOL(UINT, UINT, PVOID, UINT, UINT)>(
        L"user32.dll", "SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (parametersForDpi &&
        parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return metrics.lfMessageFont;
    }
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // Only the height is converted. The plain call answers at the system's DPI, unlike the one
    // above, whose result must not be scaled again.
    metrics.lfMessageFont.lfHeight = rescale(metrics.lfMessageFont.lfHeight, dpi);
    return metrics.lfMessageFont;
}

int Dpi::systemMetric(int index, UINT dpi) {
    static const auto metricsForDpi =
        systemFunction<int(int, UINT)>(L"user32.dll", "GetSystemMetricsForDpi");
    if (metricsForDpi) return metricsForDpi(index, dpi);
    // Scaling suits metrics that are pixel sizes, such as icon widths.
    return rescale(GetSystemMetrics(index), dpi);
}

}  // namespace win32
