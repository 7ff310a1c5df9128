// velumbra_soak: the game, headless, played by a seeded monkey for a number
// of events; reports the live nodes, objects, textures and routines over
// time and fails when they keep growing in a scene or the run ends early.
//
//   velumbra_soak [--seed N] [--events N] [--sample-every N] [--keep DIR] [--trace]
//                 [--ad-latency S] [--fetch-latency S] [--remote-config FILE]
//
// --ad-latency / --fetch-latency: how late the simulated ad networks and the
// remote configuration answer at start (the monkey changes the ads' delay
// later); with a long fetch the configuration arrives after the first ad
// request. --remote-config: the values the simulated server holds.
//
// Every run starts on a fresh data and album folder (a first launch) under
// $TMPDIR, removed at the end unless --keep DIR names where to leave them.
// The seed is printed first; replaying it plays the same actions.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

#include "engine/automation/Application.h"
#include "engine/automation/CommandLine.h"
#include "engine/core/SimulationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Sanitizers.h"
#include "game/scenes/GameScenes.h"
#include "soak/LiveCounts.h"
#include "soak/Monkey.h"
#include "soak/SoakPlatform.h"

#if VEL_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

struct Args {
    soak::MonkeyOptions monkey;
    soak::ServiceDelays delays;
    fs::path keep;
    fs::path remoteConfig;
};

bool ParseSeconds(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (!end || *end || end == text || !(v >= 0 && v <= 3600)) return false;
    out = v;
    return true;
}

bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno || !end || *end || end == text || v < 0) return false;
    out = v;
    return true;
}

bool Parse(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](long& out) { return i + 1 < argc && ParseLong(argv[++i], out); };
        long v = 0;
        if (a == "--seed" && value(v))
            args.monkey.seed = uint64_t(v);
        else if (a == "--events" && value(v) && v > 0)
            args.monkey.events = v;
        else if (a == "--sample-every" && value(v) && v > 0)
            args.monkey.sampleEvery = v;
        else if (a == "--keep" && i + 1 < argc)
            args.keep = argv[++i];
        else if (a == "--ad-latency" && i + 1 < argc && ParseSeconds(argv[++i], args.delays.adLoad))
            continue;
        else if (a == "--fetch-latency" && i + 1 < argc && ParseSeconds(argv[++i], args.delays.fetch))
            continue;
        else if (a == "--remote-config" && i + 1 < argc)
            args.remoteConfig = fs::absolute(argv[++i]);
        else if (a == "--trace")
            args.monkey.trace = true;
        else {
            std::cerr << "velumbra_soak: bad argument '" << a << "'\n"
                      << "usage: velumbra_soak [--seed N] [--events N] [--sample-every N] [--keep DIR] [--trace]\n"
                         "                     [--ad-latency S] [--fetch-latency S] [--remote-config FILE]\n";
            return false;
        }
    }
    return true;
}

// Counts warnings and errors and keeps the first few distinct error lines.
class CountingSink final : public vel::LogSink {
  public:
    void Write(const vel::LogLine& line) override {
        std::lock_guard lock(mutex_);
        if (line.level == vel::LogLevel::Warning) ++warnings;
        if (line.level != vel::LogLevel::Error) return;
        ++errors;
        if (firstErrors.size() < 8 && ++distinct_[line.text.substr(0, 120)] == 1) firstErrors.push_back(line.text);
    }
    long warnings = 0, errors = 0;
    std::vector<std::string> firstErrors;

  private:
    std::mutex mutex_;
    std::map<std::string, int> distinct_;
};

uint64_t gSeed = 0;
long gEvents = 0;

void PrintFailure() {
    const char* line = soak::CurrentEventLine();
    char buf[512];
    const int n =
        std::snprintf(buf, sizeof buf, "\nsoak: FAILED — %s\nsoak: replay with: make soak SEED=%llu EVENTS=%ld\n", line,
                      (unsigned long long)gSeed, gEvents);
    if (n > 0) [[maybe_unused]]
        auto w = ::write(2, buf, size_t(std::min(n, int(sizeof buf) - 1)));
}

void OnFatalSignal(int sig) {
    PrintFailure();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Peaks of one quantity in the first and second half of the run, by scene.
struct Halves {
    std::map<std::string, std::pair<double, double>> peak;  // scene → (first, second)
    std::map<std::string, std::pair<int, int>> samples;
};

// The counts must not keep growing: in every scene sampled in both halves
// of the run, the second half's peak stays under 1.5 × the first's + slack.
bool CheckBounded(const std::vector<soak::LiveCounts>& samples, std::ostream& out) {
    if (samples.size() < 8) return true;
    const size_t half = samples.size() / 2;
    struct Quantity {
        const char* name;
        double slack;
        double (*get)(const soak::LiveCounts&);
    };
    const Quantity quantities[] = {
        {"nodes", 300, [](const soak::LiveCounts& c) { return double(c.nodes); }},
        {"objects", 1000, [](const soak::LiveCounts& c) { return double(c.objects); }},
        {"textures", 60, [](const soak::LiveCounts& c) { return double(c.textures); }},
        {"routines", 40, [](const soak::LiveCounts& c) { return double(c.routines); }},
        {"tweens", 100, [](const soak::LiveCounts& c) { return double(c.tweens); }},
    };
    bool ok = true;
    for (const auto& q : quantities) {
        Halves h;
        // The first quarter warms up (first launch, caches filling).
        for (size_t i = samples.size() / 4; i < samples.size(); ++i) {
            auto& p = h.peak[samples[i].scene];
            auto& n = h.samples[samples[i].scene];
            const double v = q.get(samples[i]);
            if (i < half)
                p.first = std::max(p.first, v), ++n.first;
            else
                p.second = std::max(p.second, v), ++n.second;
        }
        for (const auto& [scene, p] : h.peak) {
            const auto n = h.samples[scene];
            if (n.first < 2 || n.second < 2) continue;
            if (p.second > p.first * 1.5 + q.slack) {
                out << "soak: " << q.name << " keep growing in scene '" << scene << "': peak " << p.first
                    << " in the first half, " << p.second << " in the second\n";
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    gSeed = args.monkey.seed;
    gEvents = args.monkey.events;
    std::cout << "soak: seed " << args.monkey.seed << ", " << args.monkey.events << " events" << std::endl;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, OnFatalSignal);
#if VEL_ADDRESS_SANITIZER
    __sanitizer_set_death_callback(PrintFailure);
#endif

    // A fresh first launch in a folder of its own.
    fs::path work = args.keep;
    if (work.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "velumbra-soak-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            std::perror("velumbra_soak: mkdtemp");
            return 1;
        }
        work = tmpl;
    }
    fs::create_directories(work);
    vel::AppOptions options;
    options.headless = true;
    options.dataDir = work / "data";
    options.picturesDir = work / "pictures";
    options.remoteConfig = args.remoteConfig;

    // The game's own random choices follow the seed too.
    ::setenv("VELUMBRA_SEED", std::to_string(args.monkey.seed).c_str(), 1);
    vel::Log::ClearSinks();
    auto fileSink = std::make_shared<vel::FileLogSink>((work / "soak.log").string());
    auto counting = std::make_shared<CountingSink>();
    vel::Log::AddSink(fileSink);
    vel::Log::AddSink(counting);

    soak::MonkeyRecord record;
    vel::Application app(options);
    app.AddSetup([&](vel::Engine& engine, const vel::AppOptions&) {
        // The program logs to stderr too: a long run keeps its lines in the file only.
        vel::Log::ClearSinks();
        vel::Log::AddSink(fileSink);
        vel::Log::AddSink(counting);
        engine.SetService(std::make_unique<vel::SimulationHooks>());
    });
    app.AddSetup([&](vel::Engine& engine, const vel::AppOptions& o) {
        soak::SoakServices services = soak::InstallSoakPlatform(engine, o, args.delays);
        // A service, so it goes with the engine (its hook is the engine's).
        engine.SetService(std::make_unique<soak::Monkey>(engine, services, args.monkey, record));
    });
    app.AddSetup(RegisterGameScenes);
    app.SetDefaultScene("Logo");
    const int code = app.Run();
    vel::Log::ClearSinks();

    // The report.
    std::cout << "soak: " << record.events << " events, exit code " << code << "\n";
    std::cout << "soak: event   frame      scene      nodes  objects textures routines tweens\n";
    soak::LiveCounts peak;
    const size_t every = std::max<size_t>(1, record.samples.size() / 20);
    for (size_t i = 0; i < record.samples.size(); ++i) {
        const auto& c = record.samples[i];
        peak.nodes = std::max(peak.nodes, c.nodes);
        peak.objects = std::max(peak.objects, c.objects);
        peak.textures = std::max(peak.textures, c.textures);
        peak.routines = std::max(peak.routines, c.routines);
        peak.tweens = std::max(peak.tweens, c.tweens);
        if (i % every == 0 || i + 1 == record.samples.size()) {
            char line[160];
            std::snprintf(line, sizeof line, "soak: %7ld %7ld %-10s %6zu %8zu %8ld %8zu %6zu\n", c.event, c.frame,
                          c.scene.c_str(), c.nodes, c.objects, c.textures, c.routines, c.tweens);
            std::cout << line;
        }
    }
    std::cout << "soak: peak nodes " << peak.nodes << ", objects " << peak.objects << ", textures " << peak.textures
              << ", routines " << peak.routines << ", tweens " << peak.tweens << "\n";
    std::cout << "soak: frames " << (record.samples.empty() ? 0 : record.samples.back().frame) << ", scene jumps "
              << record.sceneJumps << ", log warnings " << counting->warnings << ", errors " << counting->errors
              << "\n";
    std::cout << "soak: events by scene:";
    for (const auto& [scene, n] : record.eventsPerScene) std::cout << " " << scene << "=" << n;
    std::cout << "\nsoak: actions:";
    for (const auto& [action, n] : record.actions) std::cout << " " << action << "=" << n;
    std::cout << "\n";
    for (const auto& e : counting->firstErrors) std::cout << "soak: logged error: " << e << "\n";
    std::cout << "soak: textures alive after shutdown " << soak::LiveCounts::LiveTextures() << "\n";

    bool ok = code == 0;
    if (record.events < args.monkey.events) {
        std::cout << "soak: the game stopped after " << record.events << " of " << args.monkey.events << " events\n";
        ok = false;
    }
    if (!CheckBounded(record.samples, std::cout)) ok = false;
    if (!ok) {
        std::cout << "soak: last actions:\n";
        for (const auto& r : record.recent) std::cout << "  " << r << "\n";
        std::cout << "soak: FAILED, seed " << args.monkey.seed << "; replay with: make soak SEED=" << args.monkey.seed
                  << " EVENTS=" << args.monkey.events << "\n";
    } else {
        std::cout << "soak: passed, seed " << args.monkey.seed << "\n";
    }
    std::error_code ec;
    if (args.keep.empty()) fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
