// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Starts a program under an X server and times it from outside: from just before exec to the
// first MapNotify of a top-level window, and to the first DAMAGE report of drawing into it.
// Then it lets the program settle, ends it and reads its peak resident memory from wait4.
// Usage: x_launch PROGRAM [ARG...]; prints "map_ms paint_ms peak_kib".

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: x_launch PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "x_launch: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "x_launch: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Damage is watched on every new top-level window from its creation, so no drawing can
    // come before the watch; the first mapped one is the program's window.
    std::set<xcb_window_t> created;
    xcb_window_t mapped = XCB_NONE;
    double mapMs = -1, paintMs = -1;
    while (paintMs < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                         &std::free);
        if (!event) break;
        const auto now = Clock::now();
        const int type = event->response_type & ~0x80;
        if (type == XCB_CREATE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(x, xcb_generate_id(x), e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
            created.insert(e->window);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (mapped == XCB_NONE && created.count(e->window)) {
                mapped = e->window;
                mapMs = ms(start, now);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (e->drawable == mapped) paintMs = ms(start, now);
        }
    }

    usleep(300'000);  // let it settle before reading its memory
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(x);
    std::printf("%.2f %.2f %ld\n", mapMs, paintMs, usage.ru_maxrss);
    return paintMs < 0 ? 1 : 0;
}
