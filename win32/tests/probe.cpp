// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The tests' look at the running program from outside, as another Windows program sees it: a
// console program that finds the drill's window and prints, one fact a line, in UTF-8:
//   probe wait [SECONDS]        until the window is shown; fails if it is not within the time
//   probe gone [SECONDS]        until it is no more
//   probe window                its client area and frame on the screen, DPI, styles, caption,
//                               icons and where its close box is
//   probe controls              its child windows: name, class, box in the client area, shown
//   probe focus                 the control with the keyboard focus
//   probe tree                  what a screen reader reads through MSAA: the client area's
//                               accessible object and its children, name, role, state, place
//   probe listen SECONDS        the accessibility events the program raises, as a screen reader
//                               hears them, until the window goes or the time is up
//   probe messagebox [SECONDS]  the message box the window shows: title, text, icon, buttons
//   probe file PROGRAM.exe      what the program file holds: its icon's sizes and its version
//                               information in Japanese
//   probe modules               the DLLs the program has loaded, each by its path
//   probe commit TEXT           TEXT into the control with the focus, as an input method commits
//                               it to a window that leaves the composition to Windows: each of
//                               its characters as WM_IME_CHAR
//   probe press CONTROL         the control's default action, as a screen reader presses it
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "ui/control_table.h"
#include "win32/text.h"
#include "win32/windows_api.h"
// After <windows.h>, whose types it takes for granted.
#include <psapi.h>

namespace {

constexpr wchar_t kFormClass[] = L"SectorDrillForm1";

void line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string number(long value) { return std::to_string(value); }

std::string rectText(const RECT& r) {
    return number(r.left) + " " + number(r.top) + " " + number(r.right - r.left) + " " +
           number(r.bottom - r.top);
}

HWND form() {
    HWND found = FindWindowW(kFormClass, nullptr);
    return found && IsWindowVisible(found) ? found : nullptr;
}

// Waits up to the time for the condition, between looks at the window's messages.
template <typename Condition>
bool waitFor(double seconds, Condition condition) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (!condition()) {
        if (GetTickCount64() > until) return false;
        Sleep(50);
    }
    return true;
}

std::string windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return win32::utf8(text);
}

std::string className(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return win32::utf8(name);
}

// A control of the table by its window's id, which is its row plus one; another window (a
// message box's button) by its class.
std::string controlName(HWND window) {
    const int id = GetDlgCtrlID(window);
    const bool ours = GetParent(window) && GetParent(window) == FindWindowW(kFormClass, nullptr);
    if (ours && id >= 1 && static_cast<std::size_t>(id) <= ui::kControls.size()) {
        return std::string(ui::kControls[static_cast<std::size_t>(id - 1)].name);
    }
    return "(" + className(window) + ")";
}

std::string iconSize(HWND window, WPARAM which) {
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return "none";
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    const long height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
    return number(bitmap.bmWidth) + "x" + number(height);
}

int window() {
    HWND w = form();
    if (!w) return 1;
    RECT client;
    GetClientRect(w, &client);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT frame;
    GetWindowRect(w, &frame);
    line("client " + rectText(client));
    line("frame " + rectText(frame));
    using GetDpiForWindow = UINT(HWND);
    auto* dpi = reinterpret_cast<GetDpiForWindow*>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    line("dpi " + number(dpi ? static_cast<long>(dpi(w)) : 0));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE));
    line(std::string("style") + (style & WS_CAPTION ? " caption" : "") +
         (style & WS_SYSMENU ? " sysmenu" : "") + (style & WS_MINIMIZEBOX ? " minimizebox" : "") +
         (style & WS_MAXIMIZEBOX ? " maximizebox" : "") + (style & WS_THICKFRAME ? " sizing" : "") +
         (style & WS_CLIPCHILDREN ? " clipchildren" : ""));
    line("caption " + windowText(w));
    // Not while a modal message box is up.
    line(std::string("enabled ") + (IsWindowEnabled(w) ? "yes" : "no"));
    line("icons big " + iconSize(w, ICON_BIG) + " small " + iconSize(w, ICON_SMALL));
    // The close box: where the window itself says a click closes it.
    RECT close{frame.right, frame.bottom, frame.left, frame.top};
    for (LONG y = frame.top; y < client.top; ++y) {
        for (LONG x = frame.left; x < frame.right; ++x) {
            if (SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE) continue;
            close = {std::min(close.left, x), std::min(close.top, y), std::max(close.right, x),
                     std::max(close.bottom, y)};
        }
    }
    if (close.left > close.right) {
        line("closebox none");
    } else {
        line("closebox " + number((close.left + close.right) / 2) + " " +
             number((close.top + close.bottom) / 2));
    }
    return 0;
}

int controls() {
    HWND w = form();
    if (!w) return 1;
    for (HWND child = GetWindow(w, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
        line("control " + controlName(child) + " " + className(child) + " " + rectText(r) +
             (IsWindowVisible(child) ? " shown" : " hidden"));
    }
    return 0;
}

// The window with the keyboard focus in the program's thread.
HWND focused(HWND w) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info);
    return info.hwndFocus;
}

int commit(const wchar_t* text) {
    HWND w = form();
    HWND box = w ? focused(w) : nullptr;
    if (!box) return 1;
    for (const wchar_t* c = text; *c; ++c) PostMessageW(box, WM_IME_CHAR, *c, 1);
    return 0;
}

int focus() {
    HWND w = form();
    if (!w) return 1;
    HWND f = focused(w);
    line("focus " + (f == w ? std::string("form") : f ? controlName(f) : std::string("none")));
    return 0;
}

std::string roleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_CLIENT:
            return "client";
        case ROLE_SYSTEM_WINDOW:
            return "window";
        case ROLE_SYSTEM_STATICTEXT:
            return "text";
        case ROLE_SYSTEM_GRAPHIC:
            return "graphic";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "button";
        case ROLE_SYSTEM_TEXT:
            return "editable-text";
        case ROLE_SYSTEM_DIALOG:
            return "dialog";
        default:
            return "role" + number(role);
    }
}

VARIANT childId(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string string(BSTR text) {
    if (!text) return "";
    std::string s = win32::utf8(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return s;
}

// One accessible object or simple child, as a screen reader reads it.
std::string describe(IAccessible* object, long id) {
    const VARIANT child = childId(id);
    BSTR name = nullptr;
    object->get_accName(child, &name);
    BSTR description = nullptr;
    object->get_accDescription(child, &description);
    BSTR value = nullptr;
    object->get_accValue(child, &value);
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(child, &role);
    VARIANT state;
    VariantInit(&state);
    object->get_accState(child, &state);
    long left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, child);
    const long s = state.vt == VT_I4 ? state.lVal : 0;
    std::string out = roleName(role.vt == VT_I4 ? role.lVal : -1) + " \"" + string(name) + "\"";
    const std::string d = string(description);
    if (!d.empty()) out += " description \"" + d + "\"";
    if (s & STATE_SYSTEM_INVISIBLE) out += " invisible";
    if (s & STATE_SYSTEM_FOCUSED) out += " focused";
    if (s & STATE_SYSTEM_UNAVAILABLE) out += " unavailable";
    const std::string v = string(value);
    if (!v.empty()) out += " value \"" + v + "\"";
    out += " at " + number(left) + " " + number(top) + " " + number(width) + " " + number(height);
    return out;
}

// A control of the table pressed as a screen reader presses it: its accessible object's default
// action.
int press(const std::wstring& name) {
    HWND w = form();
    if (!w) return 1;
    // The table's controls' ids are their rows plus one; an unknown name has no window.
    HWND control = GetDlgItem(w, static_cast<int>(ui::rowOf(win32::utf8(name))) + 1);
    IAccessible* object = nullptr;
    if (!control ||
        FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&object)))) {
        return 1;
    }
    BSTR action = nullptr;
    object->get_accDefaultAction(childId(CHILDID_SELF), &action);
    const HRESULT result = object->accDoDefaultAction(childId(CHILDID_SELF));
    line("press \"" + string(action) + "\" " + (SUCCEEDED(result) ? "done" : "failed"));
    object->Release();
    return SUCCEEDED(result) ? 0 : 1;
}

int tree() {
    HWND w = form();
    if (!w) return 1;
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(w, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&client)))) {
        line("tree none");
        return 1;
    }
    line(describe(client, CHILDID_SELF));
    long count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    AccessibleChildren(client, 0, count, children.data(), &got);
    for (long i = 0; i < got; ++i) {
        VARIANT& c = children[static_cast<std::size_t>(i)];
        if (c.vt == VT_DISPATCH && c.pdispVal) {
            // A child window: read through its own client object, as a reader does.
            HWND window = nullptr;
            WindowFromAccessibleObject(reinterpret_cast<IAccessible*>(c.pdispVal), &window);
            IAccessible* own = nullptr;
            if (window && SUCCEEDED(AccessibleObjectFromWindow(
                              window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                              reinterpret_cast<void**>(&own)))) {
                line("  " + describe(own, CHILDID_SELF));
                own->Release();
            }
            c.pdispVal->Release();
        } else if (c.vt == VT_I4) {
            line("  " + describe(client, c.lVal));
        }
    }
    client->Release();
    return 0;
}

std::string eventName(DWORD event) {
    switch (event) {
        case EVENT_OBJECT_LIVEREGIONCHANGED:
            return "liveregion";
        case EVENT_OBJECT_NAMECHANGE:
            return "name";
        case EVENT_OBJECT_DESCRIPTIONCHANGE:
            return "description";
        case EVENT_OBJECT_SHOW:
            return "show";
        case EVENT_OBJECT_HIDE:
            return "hide";
        case EVENT_OBJECT_FOCUS:
            return "focus";
        case EVENT_SYSTEM_DIALOGSTART:
            return "dialog";
        case EVENT_SYSTEM_ALERT:
            return "alert";
        default:
            return {};
    }
}

void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
    const std::string name = eventName(event);
    if (name.empty() || !window) return;
    // The caret and the cursor raise their own events; a screen reader reads the controls'.
    if (object != OBJID_CLIENT && object != OBJID_WINDOW) return;
    IAccessible* source = nullptr;
    VARIANT id;
    VariantInit(&id);
    std::string what;
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                            static_cast<DWORD>(child), &source, &id)) &&
        source) {
        what = describe(source, id.vt == VT_I4 ? id.lVal : CHILDID_SELF);
        source->Release();
    }
    line("event " + name + " " + controlName(window) +
         (child != CHILDID_SELF ? "#" + number(child) : std::string()) + ": " + what);
}

int listen(double seconds) {
    HWND w = form();
    if (!w) return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) return 1;
    line("listening");
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (IsWindow(w) && GetTickCount64() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    line("done");
    return 0;
}

HWND messageBoxOf(HWND owner) {
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) == owner && IsWindowVisible(w)) found = w;
    }
    return found;
}

int messageBox(double seconds) {
    HWND w = form();
    HWND box = nullptr;
    if (!w || !waitFor(seconds, [&] { return (box = messageBoxOf(w)) != nullptr; })) {
        line("messagebox none");
        return 1;
    }
    line("messagebox");
    RECT r;
    GetWindowRect(box, &r);
    line("frame " + rectText(r));
    line("title \"" + windowText(box) + "\"");
    // A message box's text is the static control of id 0xFFFF; its icon, where it shows one, a
    // static control of the icon's style that holds one.
    line("text \"" + windowText(GetDlgItem(box, 0xFFFF)) + "\"");
    bool icon = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        icon = icon || (className(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON &&
                        IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0));
    }
    line(std::string("icon ") + (icon ? "yes" : "no"));
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (className(child) != "Button" || !IsWindowVisible(child)) continue;
        GetWindowRect(child, &r);
        line("button \"" + windowText(child) + "\" " + number((r.left + r.right) / 2) + " " +
             number((r.top + r.bottom) / 2));
    }
    return 0;
}

#pragma pack(push, 2)
// An entry of an icon group resource, as Windows lays it out.
struct IconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

int file(const wchar_t* path) {
    HMODULE program =
        LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program) return 1;
    HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    if (group) {
        const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
        const WORD count = reinterpret_cast<const WORD*>(data)[2];
        const auto* entries = reinterpret_cast<const IconEntry*>(data + 6);
        std::string sizes = "icon";
        for (WORD i = 0; i < count; ++i) {
            const int side = entries[i].width ? entries[i].width : 256;
            sizes += " " + number(side);
        }
        line(sizes);
    }
    FreeLibrary(program);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<BYTE> info(size);
    if (!size || !GetFileVersionInfoW(path, 0, size, info.data())) return 1;
    for (const wchar_t* key : {L"CompanyName", L"FileDescription", L"FileVersion", L"ProductName",
                               L"ProductVersion", L"OriginalFilename"}) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + key;
        if (VerQueryValueW(info.data(), query.c_str(), &value, &length) && length) {
            line("version " + win32::utf8(key) + " " +
                 win32::utf8(static_cast<const wchar_t*>(value)));
        }
    }
    return 0;
}

int modules() {
    HWND w = form();
    if (!w) return 1;
    DWORD id = 0;
    GetWindowThreadProcessId(w, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (!process) return 1;
    std::vector<HMODULE> loaded(1024);
    DWORD size = 0;
    const bool listed = EnumProcessModules(
        process, loaded.data(), static_cast<DWORD>(loaded.size() * sizeof(HMODULE)), &size);
    loaded.resize(std::min<std::size_t>(loaded.size(), size / sizeof(HMODULE)));
    for (HMODULE module : listed ? loaded : std::vector<HMODULE>{}) {
        wchar_t path[MAX_PATH] = {};
        if (GetModuleFileNameExW(process, module, path, MAX_PATH))
            line("module " + win32::utf8(path));
    }
    CloseHandle(process);
    return listed ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    const double seconds = argc > 2 ? std::wcstod(argv[2], nullptr) : 30;
    if (command == L"wait") return waitFor(seconds, [] { return form() != nullptr; }) ? 0 : 1;
    if (command == L"gone") return waitFor(seconds, [] { return form() == nullptr; }) ? 0 : 1;
    if (command == L"window") return window();
    if (command == L"controls") return controls();
    if (command == L"focus") return focus();
    if (command == L"tree") return tree();
    if (command == L"listen") return listen(seconds);
    if (command == L"messagebox") return messageBox(seconds);
    if (command == L"file" && argc > 2) return file(argv[2]);
    if (command == L"modules") return modules();
    if (command == L"commit" && argc > 2) return commit(argv[2]);
    if (command == L"press" && argc > 2) return press(argv[2]);
    std::fputs(
        "usage: probe wait|gone|window|controls|focus|tree|listen|messagebox [SECONDS] | file "
        "PROGRAM | modules | commit TEXT | press CONTROL\n",
        stderr);
    return 2;
}
