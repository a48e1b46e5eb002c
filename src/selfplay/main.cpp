// vesrin-selfplay: computer against computer through the real engine, for benchmarks,
// golden figures and game logs.

#include "records/SimRecords.h"
#include "selfplay/SelfPlay.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

void Usage() {
    // Written to stderr; every caller then returns exit code 2.
    std::fprintf(stderr, "usage: vesrin-selfplay --games N [--seed S] [--moon on|off] [--limit 100|50] [--log FILE]"
                         " [--records DIR] [--digest on|off]\n"
                         "       [--seat4 master|list] [--all master|list] [--budget PLAYOUTS]\n");
}

// The local time of writing a history entry.
vesrin::HistoryStamp Now() {
    // localtime_r is the POSIX form, which writes into the given tm.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so January of 2024 arrives as 124 and 0 and goes
    // out as 2024 and 1.
    return {local.tm_hour, local.tm_min, vesrin::FormatShortDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)};
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    // The whole text must be a number: "12x" stops short of the end, and an empty text or a value
    // out of T's range sets an error, so all three fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    vesrin::SelfPlayOptions options;
    // Without --seed the seed comes from the clock; it is printed at the end so that the run can
    // be repeated with --seed.
    options.Seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::string logPath;
    std::string recordsFolder;
    bool haveGames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes the following argument as its value; the extra ++i at the end of the
        // loop skips over it.
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? std::string_view{argv[i + 1]} : std::string_view{};
        // An option given as the last argument has no value, so it fails whatever it is.
        bool ok = hasValue;
        if (arg == "--games") {
            // A negative count fails; zero is accepted and plays no game.
            ok = ok && ParseNumber(value, options.Games) && options.Games >= 0;
            haveGames = ok;
        } else if (arg == "--seed") {
            ok = ok && ParseNumber(value, options.Seed);
        } else if (arg == "--moon") {
            ok = ok && (value == "on" || value == "off");
            // The flag is set even for a bad value, but the check below then ends the program.
            options.ShootMoon = value == "on";
        } else if (arg == "--limit") {
            ok = ok && (value == "100" || value == "50");
            options.Limit50 = value == "50";
        } else if (arg == "--digest") {
            ok = ok && (value == "on" || value == "off");
            options.Digest = value == "on";
        } else if (arg == "--log") {
            // --log takes any value; an empty one leaves logPath empty, and no log is written.
            logPath = std::string(value);
        } else if (arg == "--seat4" || arg == "--all") {
            const auto level = vesrin::LevelOfName(value);
            ok = ok && level.has_value();
            if (ok) {
                options.Seat4Level = *level;
                // --seat4 sets only seat 4 while --all sets every seat; when both are given, the
                // later one decides seat 4.
                if (arg == "--all") options.OthersLevel = *level;
            }
        } else if (arg == "--budget") {
            ok = ok && ParseNumber(value, options.Master.Budget) && options.Master.Budget >= 1;
        } else if (arg == "--records") {
            recordsFolder = std::string(value);
            ok = ok && !recordsFolder.empty();
        } else {
            // Any unknown argument is an error.
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "vesrin-selfplay: bad or missing value for %s\n", argv[i]);
            Usage();
            return 2;
        }
        ++i;
    }
    // The Master's playouts follow the game's seed, so a run can be repeated.
    options.Master.Seed = options.Seed;
    if (!haveGames) {
        Usage();
        return 2;
    }

    std::unique_ptr<std::ofstream> log;
    // The buffer is declared before the stream so that it is destroyed after it, and pubsetbuf is
    // called before open so that the stream writes through this 1 MiB buffer.
    std::vector<char> buffer(1 << 20);
    if (!logPath.empty()) {
        log = std::make_unique<std::ofstream>();
        log->rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // Binary mode writes each line feed as it stands, so the file's bytes are the same bytes
        // the digest was built from.
        log->open(logPath, std::ios::binary | std::ios::trunc);
        if (!*log) {
            std::fprintf(stderr, "vesrin-selfplay: cannot write %s\n", logPath.c_str());
            return 1;
        }
    }

    // With a records folder seat 4 keeps the records of the roster player "Sim" there,
    // through the same record keeping as a game in the window. The games themselves are
    // the same with or without it.
    int recordFailures = 0;
    vesrin::GameEndHook keepRecords;
    if (!recordsFolder.empty()) {
        // The hook captures by reference and counts a game as failed when nothing was written or
        // either the roster or the history came back with a status other than Ok.
        keepRecords = [&](const vesrin::GameState& state, int) {
            const auto written = vesrin::SimRecords(recordsFolder, state.Totals[4], Now());
            if (!written || written->RosterStatus != vesrin::RecordsWriteStatus::Ok ||
                written->History.Status != vesrin::HistoryWriteStatus::Ok)
                ++recordFailures;
        };
    }

    const vesrin::SelfPlaySummary summary = vesrin::RunSelfPlay(options, log.get(), keepRecords);
    if (log) {
        // Write errors may only show up once the buffer is flushed, so the stream's state is
        // checked after the flush.
        log->flush();
        if (!*log) {
            std::fprintf(stderr, "vesrin-selfplay: writing %s failed\n", logPath.c_str());
            return 1;
        }
    }

    const double hands = static_cast<double>(summary.Hands);
    std::printf("seed %llu\n", static_cast<unsigned long long>(options.Seed));
    std::printf("games %d\nhands %lld\n", summary.Games, summary.Hands);
    // A run too short to measure would divide by zero, so it prints 0.
    std::printf("hands per second %.0f\n", summary.Seconds > 0 ? hands / summary.Seconds : 0.0);
    std::printf("average hand points");
    for (int seat = 1; seat <= 4; ++seat)
        std::printf(" %.3f", hands > 0 ? static_cast<double>(summary.HandPoints[seat]) / hands : 0.0);
    std::printf("\nmoon shots %lld (%.2f%% of hands)\n", summary.MoonShots,
                hands > 0 ? 100.0 * static_cast<double>(summary.MoonShots) / hands : 0.0);
    if (options.Digest) std::printf("log digest %016llx\n", static_cast<unsigned long long>(summary.LogDigest));
    if (recordFailures > 0) {
        std::fprintf(stderr, "vesrin-selfplay: the records of %d games could not be written to %s\n", recordFailures,
                     recordsFolder.c_str());
        return 1;
    }
    // Exit code 1 also when a game got stuck and the run stopped before the number asked for.
    return summary.Games == options.Games ? 0 : 1;
}
