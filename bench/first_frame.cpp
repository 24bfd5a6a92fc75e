// Start-up to first frame: starts the game on a private 1920 x 1080 X server,
// as a person would, and times how long its first frame takes to show (the
// board colour at the top left, the panel colour at the top right), tables
// included. Prints every run and the median.
// Usage: bench_first_frame [runs] (default 7). Exits 77 (skip) when no X
// server can be started.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kBoard = 0xC8AA00;  // RGB(200, 170, 0)
constexpr unsigned long kPanel = 0xEFEBD5;  // RGB(239, 235, 213)

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void SleepMs(long ms) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

// Starts Xvfb in its own process group; returns its pid and the display name.
pid_t StartXvfb(std::string& display) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-br",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char buffer[32] = {};
    if (pid > 0 && poll(&p, 1, 10000) == 1 && read(fds[0], buffer, sizeof buffer - 1) > 0) {
        display.assign(1, ':');
        display.append(buffer, std::strcspn(buffer, "\n"));
    }
    close(fds[0]);
    if (display.empty() && pid > 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return display.empty() ? -1 : pid;
}

void EndGroup(pid_t pid, int signal) {
    kill(-pid, signal);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        SleepMs(10);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

unsigned long PixelAt(Display* x, int px, int py) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), px, py, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

bool FirstFrameShows(Display* x) {
    return PixelAt(x, 10, 10) == kBoard && PixelAt(x, 1919, 0) == kPanel;
}

// Milliseconds from starting the program to its first frame; < 0 on failure.
double TimeOneStart(Display* x, const char* program, const std::string& state) {
    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    while (NowMs() - start < 30000) {
        if (FirstFrameShows(x)) {
            elapsed = NowMs() - start;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return -1;
        }
        SleepMs(1);
    }
    EndGroup(pid, SIGTERM);
    // The next run starts on the bare root window.
    for (int i = 0; i < 500 && FirstFrameShows(x); ++i) {
        SleepMs(10);
    }
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // A display number can be taken by another server starting at the same
    // time: a few tries, each on a fresh server.
    std::string display;
    pid_t xvfb = -1;
    Display* x = nullptr;
    for (int attempt = 0; attempt < 3 && x == nullptr; ++attempt) {
        display.clear();
        xvfb = StartXvfb(display);
        if (xvfb < 0) {
            std::fprintf(stderr, "SKIP: Xvfb could not start\n");
            return 77;
        }
        x = XOpenDisplay(display.c_str());
        if (x == nullptr) {
            std::fprintf(stderr, "cannot open %s\n", display.c_str());
            EndGroup(xvfb, SIGTERM);
        }
    }
    if (x == nullptr) {
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    char state[] = "/tmp/nalo-bench-XXXXXX";
    if (mkdtemp(state) == nullptr) {
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = TimeOneStart(x, NALO_PROGRAM, state);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: no first frame\n", i + 1);
            break;
        }
        std::printf("run %d  %7.1f ms\n", i + 1, ms);
        times.push_back(ms);
    }
    XCloseDisplay(x);
    EndGroup(xvfb, SIGTERM);
    std::filesystem::remove_all(state);
    if (times.empty()) {
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("first frame: median %.1f ms, min %.1f, max %.1f over %zu runs\n",
                times[times.size() / 2], times.front(), times.back(), times.size());
    return 0;
}
