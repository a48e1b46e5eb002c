// Strength of the Master player: one Master against three decision-list players, hand by
// hand on fixed deals, against the decision list in the same seat on the same deals.
//
//   master_strength [--hands N] [--budget PLAYOUTS] [--seed S] [--moon on|off] [--threads T]
//
// Hand i is dealt from seed S + i and passes left, right, across or not at all by i mod 4;
// the Master sits in seat (i / 4) mod 4 + 1, so that every seat meets every direction.
// Each hand is played twice on the same deal: once by four decision-list players, once
// with the Master in that seat. Prints the average points per hand (after the moon rule)
// with 95 % confidence intervals, the moon shots made and stopped, and the Master's
// decisions per second.

#include "engine/GameFlow.h"
#include "engine/LocalStep.h"
#include "players/MasterPlayer.h"
#include "players/TablePlayers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace vesrin;

struct HandResult {
    int Seat = 0;           // the Master's seat
    int ListPoints = 0;     // the decision list's points in that seat, all four by the list
    int MasterPoints = 0;   // the Master's points on the same deal
    int ListShooter = 0;    // who took all 26 points in each game, 0 nobody
    int MasterShooter = 0;
    long long Decisions = 0;
    double DecisionSeconds = 0.0;
};

// Sums the points of each trick before the moon rule, so a shot shows with the rule off too.
class RawPoints : public EngineObserver {
public:
    OneBased<int, 4> Taken{};
    void TrickResolved(int, int winner, int points) override { Taken[winner] += points; }
};

// Times the Master's decisions.
class TimedPlayers : public ComputerPlayers {
public:
    explicit TimedPlayers(TablePlayers& inner) : inner_(inner) {}
    long long Decisions = 0;
    double Seconds = 0.0;

private:
    template <typename F> auto Timed(int seat, F decide) -> decltype(decide()) {
        if (inner_.Level(seat) != PlayerLevel::Master) return decide();
        const auto start = std::chrono::steady_clock::now();
        auto result = decide();
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++Decisions;
        return result;
    }

public:
    OneBased<int, 3> ChoosePass(const GameState& state, int seat) override {
        return Timed(seat, [&] { return inner_.ChoosePass(state, seat); });
    }
    int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override {
        return Timed(seat, [&] { return inner_.ChooseCard(state, seat, trickPos, observer); });
    }

private:
    TablePlayers& inner_;
};

// Plays one hand of deal `seed` through the engine, seat 4 by clicks as a person would.
// Returns each seat's points after the moon rule; `shooter` is the seat that took all 26.
OneBased<int, 4> PlayHand(TimedPlayers& players, std::uint64_t seed, int handIndex, bool moon, int& shooter) {
    GameState state;
    RawPoints raw;
    GameFlow flow{state, raw, players, seed};
    state.ShootMoon = moon;
    state.ProfileSlot = 6;
    state.CurrentScreen = Screen::Table;
    state.HandNo = handIndex % 4; // StartHand counts it up: left, right, across, none
    flow.StartHand(true);
    for (int guard = 0; guard < 1000 && state.Phase != PhaseOf::HandAccounted && state.Phase != PhaseOf::LimitReached;
         ++guard)
        if (!PlayLocalStep(flow, players, raw)) break;
    shooter = 0;
    for (int seat = 1; seat <= 4; ++seat)
        if (raw.Taken[seat] == 26) shooter = seat;
    return state.TakenPoints;
}

struct Interval {
    double Mean = 0.0;
    double Half = 0.0; // half width of the 95 % interval
};

Interval MeanOf(const std::vector<double>& values) {
    Interval out;
    if (values.empty()) return out;
    const double n = static_cast<double>(values.size());
    for (const double v : values) out.Mean += v;
    out.Mean /= n;
    double square = 0.0;
    for (const double v : values) square += (v - out.Mean) * (v - out.Mean);
    const double sd = values.size() > 1 ? std::sqrt(square / (n - 1.0)) : 0.0;
    out.Half = 1.96 * sd / std::sqrt(n);
    return out;
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    int hands = 2000;
    int budget = MasterOptions::DefaultBudget;
    std::uint64_t seed = 1;
    bool moon = true;
    int threads = 1;
    for (int i = 1; i + 1 < argc || i < argc; i += 2) {
        const std::string_view arg = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        bool ok = i + 1 < argc;
        if (arg == "--hands") ok = ok && ParseNumber(value, hands) && hands > 0;
        else if (arg == "--budget") ok = ok && ParseNumber(value, budget) && budget > 0;
        else if (arg == "--seed") ok = ok && ParseNumber(value, seed);
        else if (arg == "--threads") ok = ok && ParseNumber(value, threads) && threads > 0;
        else if (arg == "--moon") {
            ok = ok && (value == "on" || value == "off");
            moon = value == "on";
        } else ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: master_strength [--hands N] [--budget PLAYOUTS] [--seed S] [--moon on|off]"
                                 " [--threads T]\n");
            return 2;
        }
    }

    std::vector<HandResult> results(static_cast<std::size_t>(hands));
    std::atomic<int> next{0};
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        TablePlayers list;
        TablePlayers withMaster{PlayerLevel::List, MasterOptions{seed, budget}};
        TimedPlayers listTimed{list};
        TimedPlayers masterTimed{withMaster};
        for (int i = next++; i < hands; i = next++) {
            HandResult& r = results[static_cast<std::size_t>(i)];
            const std::uint64_t deal = seed + static_cast<std::uint64_t>(i);
            r.Seat = (i / 4) % 4 + 1;
            r.ListPoints = PlayHand(listTimed, deal, i, moon, r.ListShooter)[r.Seat];
            withMaster.SetLevel(PlayerLevel::List);
            withMaster.SetLevel(r.Seat, PlayerLevel::Master);
            const long long before = masterTimed.Decisions;
            const double seconds = masterTimed.Seconds;
            r.MasterPoints = PlayHand(masterTimed, deal, i, moon, r.MasterShooter)[r.Seat];
            r.Decisions = masterTimed.Decisions - before;
            r.DecisionSeconds = masterTimed.Seconds - seconds;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> list, master, difference;
    long long decisions = 0;
    double decisionSeconds = 0.0;
    int listShots = 0, masterShots = 0, opponentShotsList = 0, opponentShotsMaster = 0, stopped = 0;
    for (const HandResult& r : results) {
        list.push_back(r.ListPoints);
        master.push_back(r.MasterPoints);
        difference.push_back(r.MasterPoints - r.ListPoints);
        decisions += r.Decisions;
        decisionSeconds += r.DecisionSeconds;
        listShots += r.ListShooter == r.Seat;
        masterShots += r.MasterShooter == r.Seat;
        const bool opponentList = r.ListShooter != 0 && r.ListShooter != r.Seat;
        const bool opponentMaster = r.MasterShooter != 0 && r.MasterShooter != r.Seat;
        opponentShotsList += opponentList;
        opponentShotsMaster += opponentMaster;
        stopped += opponentList && !opponentMaster;
    }
    const Interval l = MeanOf(list), m = MeanOf(master), d = MeanOf(difference);
    std::printf("hands %d, seed %llu, moon %s, Master budget %d playouts, threads %d, %.0f s\n", hands,
                static_cast<unsigned long long>(seed), moon ? "on" : "off", budget, threads, wall);
    std::printf("| player in the seat | points per hand | 95 %% interval | own moon shots | opponents' moon shots |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| decision list | %.3f | %.3f .. %.3f | %d | %d |\n", l.Mean, l.Mean - l.Half, l.Mean + l.Half, listShots,
                opponentShotsList);
    std::printf("| Master | %.3f | %.3f .. %.3f | %d | %d |\n", m.Mean, m.Mean - m.Half, m.Mean + m.Half, masterShots,
                opponentShotsMaster);
    std::printf("Master minus decision list, same deals: %.3f (95 %% interval %.3f .. %.3f)\n", d.Mean, d.Mean - d.Half,
                d.Mean + d.Half);
    std::printf("opponents' moon shots of the list games that the Master stopped: %d of %d\n", stopped, opponentShotsList);
    std::printf("Master decisions %lld, %.1f per second of deciding (%.2f ms each)\n", decisions,
                decisionSeconds > 0 ? static_cast<double>(decisions) / decisionSeconds : 0.0,
                decisions > 0 ? 1000.0 * decisionSeconds / static_cast<double>(decisions) : 0.0);
    return 0;
}
