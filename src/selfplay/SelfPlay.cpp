/*
 * Plays whole games computer against computer and sums up the run. RunSelfPlay builds the state,
 * the table players, a SelfPlayLog and a GameFlow that all refer to one another, then calls
 * PlayOneGame once per game. PlayOneGame steps the local flow until the game is finished.
 * SelfPlayLog labels every "play" line with the players' last decision and hands profile loading
 * to the options. The figures the log collects become the summary at the end.
 */
#include "selfplay/SelfPlay.h"

#include "engine/GameFlow.h"
#include "engine/LocalStep.h"
#include "selfplay/GameLog.h"

#include <chrono>

namespace vesrin {

namespace {

// The self-play game log with the figures of the summary and the profile loader.
class SelfPlayLog : public GameLog {
public:
    SelfPlayLog(const GameState& state, const TablePlayers& players, std::ostream* out,
                GameLogFigures& figures, const SelfPlayOptions& options)
        : GameLog(state, {}, out, figures), players_(players), options_(options) {}

    ProfileFigures LoadProfileFigures(int profileSlot) override {
        // Without a loader every game gets default ProfileFigures, that is, a new player's.
        return options_.LoadProfile ? options_.LoadProfile(profileSlot) : ProfileFigures{};
    }

protected:
    // The label is taken from the table players, which remember the rule behind each seat's last
    // card.
    void AppendLabel(LogLine& line, int seat) override { line << players_.LastLabel(seat); }

private:
    const TablePlayers& players_;
    const SelfPlayOptions& options_;
};

// A whole game, seat 4 clicked as a person would. False when it got stuck.
bool PlayOneGame(GameFlow& flow, TablePlayers& players, SelfPlayLog& log) {
    GameState& s = flow.State();
    // Only the first hand is started here; the following hands come from the steps of the flow
    // itself.
    flow.StartHand(false);
    while (s.Phase != PhaseOf::GameFinished)
        if (!PlayLocalStep(flow, players, log)) return false;
    log.GameEndLine();
    return true;
}

} // namespace

SelfPlaySummary RunSelfPlay(const SelfPlayOptions& options, std::ostream* out, const GameEndHook& onGameEnd) {
    SelfPlaySummary summary;
    GameState state;
    TablePlayers players{options.OthersLevel, options.Master};
    // All seats first get OthersLevel from the constructor; seat 4 is then set apart.
    players.SetLevel(LocalSeat, options.Seat4Level);
    GameLogFigures figures;
    SelfPlayLog log{state, players, out, figures, options};
    // The digest switch is set before any line can be built, including the first "game" line.
    log.KeepDigest(options.Digest);
    // The flow keeps the state, the log and the players, so all three are declared before it and
    // outlive it.
    GameFlow flow{state, log, players, options.Seed};
    state.ShootMoon = options.ShootMoon;
    state.Limit50 = options.Limit50;

    const auto start = std::chrono::steady_clock::now();
    for (int game = 1; game <= options.Games; ++game) {
        log.GameStartLine(game, options.ShootMoon, options.Limit50);
        // The slot is set again before every game, so the loader is asked for seat 4's figures at
        // the start of each new game.
        state.ProfileSlot = options.ProfileSlot;
        // A stuck game ends the whole run, and summary.Games counts only the games finished before
        // it.
        if (!PlayOneGame(flow, players, log)) break;
        ++summary.Games;
        // The hook sees the state before the screen goes back to the menu.
        if (onGameEnd) onGameEnd(state, game);
        state.CurrentScreen = Screen::Menu;
    }
    summary.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // With the digest off the summary holds 0, whatever the log's digest holds.
    summary.LogDigest = options.Digest ? log.Digest() : 0;
    summary.Hands = figures.Hands;
    summary.HandPoints = figures.HandPoints;
    summary.MoonShots = figures.MoonShots;
    return summary;
}

} // namespace vesrin
