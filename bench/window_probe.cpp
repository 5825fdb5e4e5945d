// Measures a windowed program from outside, the same way for Denovka and for the floor:
//   window_probe [--settle-ms N] [--minimise] [--idle-s N] -- <program> [arguments]
// starts the program, waits for its first top-level window to be mapped and then for the window's
// pixels to stop being one flat colour (the first paint), and prints key=value lines: map_ms and
// paint_ms after exec, the CPU time used until the paint, the window's size and title, the peak RSS
// once start-up has settled for settle-ms, and with idle-s the CPU seconds (user + system) the
// program used over that idle time. With --minimise the window is minimised first, as a window
// manager does it; minimised= says whether the program then hid it ("hidden", as into a
// notification area) or left it mapped ("mapped"), and the idle time is that of the hidden window,
// minimised again after each alert that brought it back (tray_restores= counts them).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto giveUpAfter = std::chrono::seconds(30);
constexpr int pollMs = 1;
// Smaller mapped windows (tooltips, helpers) are not the program's window.
constexpr int minimumSide = 64;

struct Options
{
    int settleMs = 1500;
    int idleSeconds = 0;
    bool minimise = false;
    std::vector<char *> command;
};

std::optional<Options> parseOptions(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--minimise") == 0) {
            options.minimise = true;
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        if (std::strcmp(argv[i], "--settle-ms") == 0) {
            options.settleMs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--idle-s") == 0) {
            options.idleSeconds = std::atoi(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    for (++i; i < argc; ++i) {
        options.command.push_back(argv[i]);
    }
    if (options.command.empty()) {
        return std::nullopt;
    }
    options.command.push_back(nullptr);
    return options;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window that vanished between its event and our request is no error worth dying for.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

std::optional<long> windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining,
                           &data) == Success &&
        data && items == 1 && format == 32) {
        pid = *reinterpret_cast<long *>(data);
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

// True when the window shows more than one colour; before its first paint it shows the flat root.
bool isPainted(Display *display, Window window, int width, int height)
{
    XImage *image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    const int bytesPerPixel = image->bits_per_pixel / 8;
    const int compared = std::min(bytesPerPixel, (image->depth + 7) / 8);
    const char *first = image->data;
    bool painted = false;
    for (int y = 0; y < image->height && !painted; ++y) {
        const char *row = image->data + std::ptrdiff_t(y) * image->bytes_per_line;
        for (int x = 0; x < image->width; ++x) {
            if (std::memcmp(row + std::ptrdiff_t(x) * bytesPerPixel, first, std::size_t(compared)) != 0) {
                painted = true;
                break;
            }
        }
    }
    XDestroyImage(image);
    return painted;
}

std::string statusField(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            std::istringstream words(line.substr(field.size() + 1));
            std::string value;
            words >> value;
            return value;
        }
    }
    return "?";
}

// User plus system time of all the process's threads, in seconds. The process's CPU clock counts
// nanoseconds, where /proc/<pid>/stat counts in 10 ms ticks: too coarse for a program that idles.
double cpuSeconds(pid_t pid)
{
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        return std::nan("");
    }
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// How a window manager marks a window's state (ICCCM 4.1.3.1): IconicState as the user minimises
// it, NormalState as the window is mapped. There is no window manager under the probe, so the
// probe plays that part, and the program sees itself minimised and restored as on a desktop.
void setWindowState(Display *display, Window window, long state)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long value[2] = {state, None};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(value), 2);
    XFlush(display);
}

// False when `timeout` passed before the window was mapped (or unmapped).
bool waitForMapping(Display *display, Window window, bool mapped, Clock::duration timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < until) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if ((mapped && event.type == MapNotify && event.xmap.window == window) ||
                (!mapped && event.type == UnmapNotify && event.xunmap.window == window)) {
                return true;
            }
        }
        poll(&connection, 1, 10);
    }
    return false;
}

struct TrayIdle
{
    bool hidden = false;
    int restores = 0;
    double cpuSeconds = 0;
};

struct Sample
{
    Clock::time_point at;
    double cpuSeconds = 0;
};

// The CPU the program uses while its window stays hidden in the notification area, over `seconds`
// of that. An alert brings the window back, and its work (files, sound, the window shown) ends just
// before the window is mapped: the last half second before that is left out, the window is
// minimised again once the alert has settled, as its user would, and the count goes on. The
// alerts' own work is in the idle time of a shown window.
TrayIdle idleInTray(Display *display, Window window, pid_t pid, int seconds, int settleMs)
{
    constexpr auto sampleEvery = std::chrono::milliseconds(100);
    constexpr auto alertSpan = std::chrono::milliseconds(500);
    TrayIdle idle;
    const Clock::duration wanted = std::chrono::seconds(seconds);
    Clock::duration hiddenFor{};
    do {
        setWindowState(display, window, IconicState);
        // A window that stays mapped, at the start or after an alert, gives no figure.
        idle.hidden = waitForMapping(display, window, false, std::chrono::seconds(5));
        if (!idle.hidden) {
            return idle;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        std::vector<Sample> samples{{Clock::now(), cpuSeconds(pid)}};
        bool restored = false;
        while (!restored && hiddenFor + (Clock::now() - samples.front().at) < wanted) {
            restored = waitForMapping(display, window, true, sampleEvery);
            samples.push_back({Clock::now(), cpuSeconds(pid)});
        }
        Sample last = samples.back();
        if (restored) {
            ++idle.restores;
            const auto beforeAlert = std::find_if(samples.rbegin(), samples.rend(), [&](const Sample &sample) {
                return sample.at <= samples.back().at - alertSpan;
            });
            last = beforeAlert == samples.rend() ? samples.front() : *beforeAlert;
            setWindowState(display, window, NormalState);
            std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        }
        hiddenFor += last.at - samples.front().at;
        idle.cpuSeconds += last.cpuSeconds - samples.front().cpuSeconds;
    } while (hiddenFor < wanted);
    return idle;
}

bool childEnded(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

int fail(const char *message, pid_t pid)
{
    std::fprintf(stderr, "window_probe: %s\n", message);
    if (pid > 0) {
        endChild(pid);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: window_probe [--settle-ms N] [--minimise] [--idle-s N] -- <program> [arguments]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    // A flat root, so that an unpainted window (which shows what lies beneath) is one colour.
    XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        return fail("cannot fork", 0);
    }
    if (pid == 0) {
        // The program's own output must not mix with ours.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(options->command[0], options->command.data());
        std::perror("window_probe: exec");
        _exit(127);
    }

    Window window = None;
    XWindowAttributes attributes{};
    double mappedMs = 0;
    double paintedMs = 0;
    double paintCpu = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        if (Clock::now() - start > giveUpAfter) {
            return fail("no window was painted in time", pid);
        }
        if (childEnded(pid)) {
            return fail("the program ended before painting a window", 0);
        }
        while (window == None && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root) {
                continue;
            }
            const Window mapped = event.xmap.window;
            if (windowPid(display, mapped) != pid || !XGetWindowAttributes(display, mapped, &attributes) ||
                attributes.c_class != InputOutput || attributes.width < minimumSide ||
                attributes.height < minimumSide) {
                continue;
            }
            window = mapped;
            mappedMs = millisecondsSince(start);
        }
        if (window != None && isPainted(display, window, attributes.width, attributes.height)) {
            paintedMs = millisecondsSince(start);
            paintCpu = cpuSeconds(pid);
            break;
        }
        poll(&connection, 1, pollMs);
    }

    char *title = nullptr;
    XFetchName(display, window, &title);
    std::printf("map_ms=%.1f\npaint_ms=%.1f\npaint_cpu_ms=%.1f\nwindow=%dx%d\ntitle=%s\n", mappedMs, paintedMs,
                paintCpu * 1000, attributes.width, attributes.height, title ? title : "");
    if (title) {
        XFree(title);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options->settleMs));
    std::printf("rss_kb=%s\n", statusField(pid, "VmHWM").c_str());
    if (options->minimise) {
        const TrayIdle idle = idleInTray(display, window, pid, options->idleSeconds, options->settleMs);
        std::printf("minimised=%s\ntray_restores=%d\n", idle.hidden ? "hidden" : "mapped", idle.restores);
        if (idle.hidden && options->idleSeconds > 0) {
            std::printf("idle_cpu_s=%.4f\n", idle.cpuSeconds);
        }
    } else if (options->idleSeconds > 0) {
        const double before = cpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(options->idleSeconds));
        std::printf("idle_cpu_s=%.4f\n", cpuSeconds(pid) - before);
    }
    std::fflush(stdout);
    endChild(pid);
    XCloseDisplay(display);
    return 0;
}
