// SPDX-License-Identifier: MIT
// The moment a program's window can be seen: asks the X server every millisecond, over one
// connection, for a viewable window of the window manager's whose title (_NET_WM_NAME) is the
// one given, and prints the time (nanoseconds of CLOCK_REALTIME, as `date +%s%N`) and the
// window's id. Exits 1 if the process PID ends first. scripts/startup_bench.sh times every
// program with it alike.
// Usage: visible_window TITLE PID
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Atoms {
    Atom name;
    Atom utf8;
    Atom clients;
};

bool HasTitle(Display* display, Window window, const Atoms& atoms, const char* title) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, atoms.name, 0, 1024, False, atoms.utf8, &type, &format,
                           &items, &after, &value) != Success ||
        value == nullptr) {
        return false;
    }
    const bool same =
        format == 8 && std::strlen(title) == items && std::memcmp(value, title, items) == 0;
    XFree(value);
    return same;
}

// The windows the window manager keeps (_NET_CLIENT_LIST): one request a look, so that the
// looking costs the X server, which the programs timed need, next to nothing.
Window Find(Display* display, const Atoms& atoms, const char* title) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), atoms.clients, 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &value) != Success ||
        value == nullptr) {
        return 0;
    }
    const auto* clients = reinterpret_cast<const Window*>(value);
    Window found = 0;
    for (unsigned long i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (HasTitle(display, clients[i], atoms, title) &&
            XGetWindowAttributes(display, clients[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            found = clients[i];
        }
    }
    XFree(value);
    return found;
}

// A window that goes away while it is looked at is no error of this program.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: visible_window TITLE PID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("visible_window: no display\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Atoms atoms{XInternAtom(display, "_NET_WM_NAME", False),
                      XInternAtom(display, "UTF8_STRING", False),
                      XInternAtom(display, "_NET_CLIENT_LIST", False)};
    const pid_t pid = static_cast<pid_t>(std::atol(argv[2]));
    for (;;) {
        if (const Window window = Find(display, atoms, argv[1])) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld %lu\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, window);
            return 0;
        }
        if (kill(pid, 0) != 0) {
            return 1;
        }
        usleep(1000);
    }
}
