// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/picture.h"

#include "ui/geometry.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {

Picture::~Picture() {
    if (plain_) DeleteObject(plain_);
    if (twice_) DeleteObject(twice_);
}

namespace {

// The name of a picture's bitmap in the program's resources, made from its file's name as the
// build names it: banner@2x.png is BANNER_2X_PNG.
std::wstring resourceName(const std::string& file) {
    std::wstring name;
    for (char c : file) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        name += letter ? static_cast<wchar_t>(c & ~0x20) : digit ? static_cast<wchar_t>(c) : L'_';
    }
    return name;
}

}  // namespace

HBITMAP Picture::bitmap(double scale) const {
    const std::string file = ui::pictureFile(control().caption, scale);
    HBITMAP& kept = file == control().caption ? plain_ : twice_;
    if (!kept) {
        kept =
            static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), resourceName(file).c_str(),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    return kept;
}

void Picture::paint(const Surface& surface) const {
    HBITMAP picture = bitmap(surface.scale);
    if (!picture) return;
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    const ui::Rect r = ui::box(control(), surface.scale);
    HDC source = CreateCompatibleDC(surface.dc);
    HGDIOBJ before = SelectObject(source, picture);
    if (size.bmWidth == r.width && size.bmHeight == r.height) {
        BitBlt(surface.dc, r.left, r.top, r.width, r.height, source, 0, 0, SRCCOPY);
    } else {
        // HALFTONE averages the pixels it shrinks, where the default drops them.
        SetStretchBltMode(surface.dc, HALFTONE);
        SetBrushOrgEx(surface.dc, 0, 0, nullptr);
        StretchBlt(surface.dc, r.left, r.top, r.width, r.height, source, 0, 0, size.bmWidth,
                   size.bmHeight, SRCCOPY);
    }
    SelectObject(source, before);
    DeleteDC(source);
}

std::wstring Picture::accessibleName() const { return wide(control().accessibleName); }

long Picture::accessibleRole() const { return ROLE_SYSTEM_GRAPHIC; }

}  // namespace win32
