// The game as whole processes: the `velumbra` program of this build run
// headless, with what the kernel reports at exit (wall time, CPU time, peak
// resident memory: the figures of `/usr/bin/time -v`), each next to a
// reference run of the same program in the same benchmark.
// - Start-up: process start to the first frame drawn and written out,
//   against `velumbra --version` (a bare process start and exit).
// - Memory: peak resident memory in "Game" after typing the keyboard's 94
//   characters, against "Game" left untouched for the same number of frames.
//   Both on the headless default renderer (opengl) and with
//   --software-renderer (no GL stack).
// - Every end-to-end script of tests/e2e run once, against the first.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/Constant.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BuildDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().parent_path();  // <build>/bench/bench_process
}

fs::path SourceDir() {
    // CMake's cache names the source tree.
    std::ifstream cache(BuildDir() / "CMakeCache.txt");
    std::string line;
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (std::getline(cache, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return fs::current_path();
}

struct RunResult {
    int exitCode = -1;
    double wallS = 0, userS = 0, sysS = 0;
    double maxRssMiB = 0;
    long minorFaults = 0;
    Clock::time_point started;
};

// Runs the program in `dir` (output thrown away) and waits for it.
RunResult Run(const std::vector<std::string>& args, const fs::path& dir) {
    RunResult r;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    r.started = Clock::now();
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return r;
    }
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    r.wallS = std::chrono::duration<double>(Clock::now() - r.started).count();
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.userS = double(use.ru_utime.tv_sec) + double(use.ru_utime.tv_usec) / 1e6;
    r.sysS = double(use.ru_stime.tv_sec) + double(use.ru_stime.tv_usec) / 1e6;
    r.maxRssMiB = double(use.ru_maxrss) / 1024.0;
    r.minorFaults = use.ru_minflt;
    return r;
}

struct Folder {
    fs::path path;
    Folder() {
        static int n = 0;
        path = fs::temp_directory_path() /
               ("velumbra-bench-run-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};

std::vector<std::string> Game(const Folder& f, const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> a = {(BuildDir() / "app/velumbra").string(),
                                  "--headless",
                                  "--data-dir",
                                  (f.path / "data").string(),
                                  "--pictures-dir",
                                  (f.path / "pictures").string(),
                                  "--script",
                                  script};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Process start to the first frame: the first script command waits one
// frame and writes the screen out; the file's time stamp says when it was
// there (the read-back and PNG encode, a few ms, are included).
// Arg 1: with --software-renderer (no GL stack), 0: the headless default.
std::vector<std::string> RendererOptions(const benchmark::State& state) {
    return state.range(0) ? std::vector<std::string>{"--software-renderer"} : std::vector<std::string>{};
}
const char* RendererLabel(const benchmark::State& state) {
    return state.range(0) ? "--software-renderer" : "headless default (opengl)";
}

void StartToFirstFrame(benchmark::State& state) {
    std::vector<double> first, bare, whole;
    for (auto _ : state) {
        Folder f;
        f.Write("first.txt", "frames 1\nscreenshot first.png\nquit\n");
        const RunResult r = Run(Game(f, "first.txt", RendererOptions(state)), f.path);
        struct stat st {};
        if (r.exitCode != 0 || stat((f.path / "first.png").c_str(), &st) != 0) {
            state.SkipWithError("the game did not draw its first frame");
            return;
        }
        // The stamp is wall-clock time; the start is measured on the same clock.
        const auto stamp = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec) +
                                                                 std::chrono::nanoseconds(st.st_mtim.tv_nsec));
        const auto startWall =
            std::chrono::system_clock::now() -
            std::chrono::duration_cast<std::chrono::system_clock::duration>(Clock::now() - r.started);
        first.push_back(std::chrono::duration<double>(stamp - startWall).count());
        whole.push_back(r.wallS);
        bare.push_back(Run({(BuildDir() / "app/velumbra").string(), "--version"}, f.path).wallS);
    }
    state.counters["first_frame_s"] = Median(first);
    state.counters["whole_run_s"] = Median(whole);
    state.counters["bare_process_s"] = Median(bare);
    state.counters["ratio_to_bare"] = Median(bare) > 0 ? Median(first) / Median(bare) : 0;
    state.SetLabel(RendererLabel(state));
}

// Peak resident memory in "Game" after the 94 characters, one per frame
// through the physical keyboard, against "Game" idle for as many frames.
void GamePeakMemory(benchmark::State& state) {
    std::string typing = "frames 30\n", idle = "frames 30\n";
    int typed = 0;
    for (const std::string& ch : Constant::arrayLetterKeyboard) {
        // '#' opens a comment and a double quote a quoted text in a script: those two are left out.
        if (ch.empty() || ch == " " || ch == "#" || ch == "\"") continue;
        typing += "text " + ch + "\n";
        idle += "frames 1\n";
        ++typed;
    }
    typing += "frames 90\nquit\n";
    idle += "frames 90\nquit\n";
    double peak = 0, base = 0;
    std::vector<double> peaks, bases;
    for (auto _ : state) {
        Folder f;
        f.Write("typing.txt", typing);
        f.Write("idle.txt", idle);
        std::vector<std::string> options = {"--scene", "Game"};
        for (const std::string& o : RendererOptions(state)) options.push_back(o);
        const RunResult t = Run(Game(f, "typing.txt", options), f.path);
        const RunResult i = Run(Game(f, "idle.txt", options), f.path);
        if (t.exitCode != 0 || i.exitCode != 0) {
            state.SkipWithError("a run failed");
            return;
        }
        peaks.push_back(t.maxRssMiB);
        bases.push_back(i.maxRssMiB);
    }
    peak = Median(peaks);
    base = Median(bases);
    state.counters["typed"] = typed;
    state.counters["peak_rss_MiB"] = peak;
    state.counters["idle_game_rss_MiB"] = base;
    state.counters["ratio"] = base > 0 ? peak / base : 0;
    state.SetLabel(RendererLabel(state));
}

// Each end-to-end script with the options its test gives, once, in a fresh
// folder (scripts that expect a former launch run on a first one here: the
// figures are those of the process, whatever the script's checks would say).
struct E2e {
    const char* script;
    std::vector<std::string> options;
};

void EndToEnd(benchmark::State& state) {
    static const std::vector<E2e> runs = {
        {"demo.txt", {"--scene", "Demo"}},
        {"flow_first_launch.txt", {}},
        {"flow_network.txt", {}},
        {"flow_level_menu.txt", {"--scene", "LevelMenu"}},
        {"editor_ui_keyboard.txt", {"--scene", "Game"}},
        {"editor_game.txt", {"--scene", "Game"}},
        {"editor_game_buttons.txt", {"--scene", "Game"}},
        {"photo_save.txt", {"--scene", "Game", "--ads", "nofill"}},
        {"photo_camera.txt", {"--scene", "Game"}},
        {"photo_deny.txt", {"--scene", "Game", "--permissions", "deny", "--ads", "nofill"}},
        {"panels_settings.txt", {}},
        {"panels_walkthrough.txt", {}},
    };
    const E2e& e = runs[size_t(state.range(0))];
    RunResult r;
    for (auto _ : state) {
        Folder f;
        // A script that waits for its runner to end it (the save check) ends by itself here.
        std::ifstream in(SourceDir() / "tests/e2e" / e.script);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (size_t at; (at = text.find("wait 3600")) != std::string::npos;) text.replace(at, 9, "wait 3\nquit");
        f.Write(e.script, text);
        r = Run(Game(f, e.script, e.options), f.path);
    }
    state.SetLabel(e.script);
    state.counters["exit"] = r.exitCode;
    state.counters["wall_s"] = r.wallS;
    state.counters["cpu_s"] = r.userS + r.sysS;
    state.counters["cpu_per_wall"] = r.wallS > 0 ? (r.userS + r.sysS) / r.wallS : 0;
    state.counters["max_rss_MiB"] = r.maxRssMiB;
    state.counters["minor_faults"] = double(r.minorFaults);
}

}  // namespace

BENCHMARK(StartToFirstFrame)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GamePeakMemory)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EndToEnd)->DenseRange(0, 11)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
