// vesrin-bot: one headless seat at a network table (hosting or joining) or at a table of
// the online tournament, played by the computer players. For tests of the links and load
// runs.

#include "bot/BotSeat.h"
#include "bot/TourBotSeat.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: vesrin-bot host --port P [--joiners N] [--games G] [--seed S] [--moon on|off]"
                 " [--limit 100|50] [--log FILE] [--name NAME]\n"
                 "                  [--level list|master] [--budget PLAYOUTS]\n"
                 "       vesrin-bot join --address A --port P [--name NAME] [--log FILE] [--level list|master]\n"
                 "                  [--budget PLAYOUTS]\n"
                 "       vesrin-bot tournament --service URL --nick NICK --password PW [--table T] [--seed S]\n"
                 "                  [--leave-after TRICKS] [--drop-after TRICKS] [--stop-after TRICKS] [--send-illegal]\n"
                 "                  [--probe-latency]\n");
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

int Tournament(QCoreApplication& app, int argc, char** argv) {
    vesrin::TourBotOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--send-illegal" || arg == "--probe-latency") {
            (arg == "--send-illegal" ? options.SendIllegal : options.ProbeLatency) = true;
            continue;
        }
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? std::string_view{argv[i + 1]} : std::string_view{};
        bool ok = hasValue;
        if (arg == "--service")
            options.Service = QString::fromUtf8(value.data(), static_cast<int>(value.size()));
        else if (arg == "--nick")
            options.Nick = std::string(value);
        else if (arg == "--password")
            options.Password = std::string(value);
        else if (arg == "--table")
            ok = ok && ParseNumber(value, options.Table) && options.Table >= 1 && options.Table <= 10;
        else if (arg == "--seed")
            ok = ok && ParseNumber(value, options.Seed);
        else if (arg == "--leave-after")
            ok = ok && ParseNumber(value, options.LeaveAfter) && options.LeaveAfter >= 0;
        else if (arg == "--drop-after")
            ok = ok && ParseNumber(value, options.DropAfter) && options.DropAfter >= 0;
        else if (arg == "--stop-after")
            ok = ok && ParseNumber(value, options.StopAfter) && options.StopAfter >= 0;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "vesrin-bot: bad or missing value for %s\n", argv[i]);
            Usage();
            return 64;
        }
        ++i;
    }
    while (options.Service.endsWith('/')) options.Service.chop(1);
    if (options.Service.isEmpty() || options.Nick.empty() || options.Password.empty()) {
        Usage();
        return 64;
    }
    vesrin::TourBotSeat bot(options);
    QObject::connect(&bot, &vesrin::TourBotSeat::Finished, &app, [&app](int code) { app.exit(code); });
    if (const auto failed = bot.Start()) {
        static const char* const why[] = {"", "cannot connect", "no seat", "broken off", "sign-in refused"};
        std::fprintf(stderr, "vesrin-bot: %s\n", why[*failed]);
        return *failed;
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "tournament") return Tournament(app, argc, argv);
    if (argc < 2 || (std::string_view(argv[1]) != "host" && std::string_view(argv[1]) != "join")) {
        Usage();
        return 2;
    }
    vesrin::BotOptions options;
    options.Host = std::string_view(argv[1]) == "host";
    bool havePort = false;
    bool haveAddress = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? std::string_view{argv[i + 1]} : std::string_view{};
        bool ok = hasValue;
        if (arg == "--port") {
            ok = ok && ParseNumber(value, options.Port);
            havePort = ok;
        } else if (arg == "--address" && !options.Host) {
            options.Address = QString::fromUtf8(value.data(), static_cast<int>(value.size()));
            haveAddress = ok;
        } else if (arg == "--name") {
            options.Name = std::string(value);
        } else if (arg == "--log") {
            options.LogPath = std::string(value);
        } else if (arg == "--level") {
            const auto level = vesrin::LevelOfName(value);
            ok = ok && level.has_value();
            if (ok) options.Level = *level;
        } else if (arg == "--budget") {
            ok = ok && ParseNumber(value, options.Budget) && options.Budget >= 1;
        } else if (arg == "--joiners" && options.Host) {
            ok = ok && ParseNumber(value, options.Joiners) && options.Joiners >= 1 && options.Joiners <= 3;
        } else if (arg == "--games" && options.Host) {
            ok = ok && ParseNumber(value, options.Games) && options.Games >= 1;
        } else if (arg == "--seed" && options.Host) {
            ok = ok && ParseNumber(value, options.Seed);
        } else if (arg == "--moon" && options.Host) {
            ok = ok && (value == "on" || value == "off");
            options.ShootMoon = value == "on";
        } else if (arg == "--limit" && options.Host) {
            ok = ok && (value == "100" || value == "50");
            options.Limit50 = value == "50";
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "vesrin-bot: bad or missing value for %s\n", argv[i]);
            Usage();
            return 2;
        }
        ++i;
    }
    if (!havePort || (!options.Host && !haveAddress)) {
        Usage();
        return 2;
    }

    vesrin::BotSeat bot(options);
    QObject::connect(&bot, &vesrin::BotSeat::Finished, &app, [&app](int code) { app.exit(code); });
    if (!bot.Start()) {
        std::fprintf(stderr, "vesrin-bot: cannot listen on port %u\n", unsigned(options.Port));
        return vesrin::BotNoTable;
    }
    if (options.Host) {
        // The port actually taken (--port 0 picks a free one), for whoever started us.
        std::printf("listening on port %u\n", unsigned(bot.ListeningPort()));
        std::fflush(stdout);
    }
    return app.exec();
}
