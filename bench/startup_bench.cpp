// Start-up of both programs against an empty Qt Widgets window, measured from outside on the X
// display in DISPLAY (an Xvfb at 24 bits, say): each program is started many times, the three
// interleaved, and each start is timed from just before its exec to the first drawing into one of
// its windows, which the X server reports through the DAMAGE extension. The peak memory is the
// program's VmHWM half a second after that first drawing, when the window has been painted;
// then the program is ended. Prints the medians and their ratios to the empty window's. Nothing
// is asserted: it is a measuring tool.
//
//   startup_bench [starts [empty-window sizecompare wheelsize]]
//
// 15 starts if not given, of the programs built beside this one unless three paths are given
// (to hold another build against the same reference in one run).
//
// The aim: each program within 1.3x the empty window, in time and in memory.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    const char* path;
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

struct Start {
    double milliseconds;
    double peakMiB;
};

double peakMiBOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    }
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "startup_bench: cannot open the display in DISPLAY\n");
            std::exit(2);
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            std::fprintf(stderr, "startup_bench: the display has no DAMAGE extension\n");
            std::exit(2);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Starts the program and waits for its first drawing; nullopt when none comes in 20 s.
    std::optional<Start> start(const char* path) {
        drain();
        char* argv[] = {const_cast<char*>(path), nullptr};
        pid_t pid = 0;
        const Clock::time_point begin = Clock::now();
        if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
            std::fprintf(stderr, "startup_bench: cannot start %s\n", path);
            std::exit(2);
        }
        std::optional<Start> result;
        std::vector<xcb_damage_damage_t> damages;
        const Clock::time_point deadline = begin + std::chrono::seconds(20);
        while (!result && Clock::now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
            if (type == XCB_CREATE_NOTIFY) {
                // Every new top-level window is watched from its creation on, before it can be
                // mapped and drawn into.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
                damages.push_back(damage);
            } else if (type == damageEvent_) {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
                result = Start{ms, 0};
            }
        }
        if (result) {
            usleep(500000);
            result->peakMiB = peakMiBOf(pid);
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        for (const xcb_damage_damage_t damage : damages) xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        return result;
    }

  private:
    // Forgets the events of earlier starts.
    void drain() {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }
    // A round trip: every event the server sent before it has arrived.
    void sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    std::uint8_t damageEvent_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::atoi(argv[1]) : 15;
    std::vector<Program> programs = {{"empty window", EMPTY_WINDOW_PATH, {}, {}},
                                     {"sizecompare", SIZECOMPARE_PATH, {}, {}},
                                     {"wheelsize", WHEELSIZE_PATH, {}, {}}};
    if (argc == 5) {
        for (std::size_t k = 0; k < programs.size(); ++k) programs[k].path = argv[k + 2];
    } else if (argc > 2 || starts < 1) {
        std::fprintf(stderr,
                     "usage: startup_bench [starts [empty-window sizecompare wheelsize]]\n");
        return 2;
    }
    Display display;
    for (Program& p : programs) display.start(p.path);  // warm the file cache once, not counted
    for (int i = 0; i < starts; ++i) {
        for (Program& p : programs) {
            const std::optional<Start> s = display.start(p.path);
            if (!s) {
                std::fprintf(stderr, "startup_bench: %s drew nothing within 20 s\n", p.name);
                return 2;
            }
            p.milliseconds.push_back(s->milliseconds);
            p.peakMiB.push_back(s->peakMiB);
        }
    }
    const double baseMs = median(programs[0].milliseconds);
    const double baseMiB = median(programs[0].peakMiB);
    std::printf("medians of %d interleaved starts each (exec to first drawing; VmHWM)\n", starts);
    for (const Program& p : programs) {
        const double ms = median(p.milliseconds);
        const double mib = median(p.peakMiB);
        std::printf("%-13s %7.1f ms  %6.1f MiB", p.name, ms, mib);
        if (&p != &programs[0]) {
            const double timeRatio = ms / baseMs, memoryRatio = mib / baseMiB;
            std::printf("   time %.2fx  memory %.2fx  (aim <= 1.3: %s)", timeRatio, memoryRatio,
                        timeRatio <= 1.3 && memoryRatio <= 1.3 ? "met" : "not met");
        }
        std::printf("\n");
    }
    return 0;
}
