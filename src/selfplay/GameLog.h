#pragma once

#include "engine/EngineObserver.h"
#include "engine/GameState.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace vesrin {

// The figures a game log keeps while it writes.
struct GameLogFigures {
    long long Hands = 0;
    OneBased<long long, 4> HandPoints{}; // summed over all hands, after the moon rule
    long long MoonShots = 0;             // hands in which one seat took all 26 points
};

// The game log of self-play and of a headless table seat: one ASCII line per event
// ("game", "hand", "deal", "pass", "play", "trick", "hand-end", "game-end"), in the seat
// numbers of the copy that writes it. Lines are hashed as they are built, so the digest
// is there even when no file is written. Self-play writes about 75 lines a hand, so a
// line is built in one reused buffer without allocating.
class GameLog : public EngineObserver {
public:
    // `label` names the decision behind a seat's card (the computer player's rule); a
    // subclass may instead override AppendLabel.
    GameLog(const GameState& state, std::function<std::string(int seat)> label, std::ostream* out,
            GameLogFigures& figures);

    void Line(std::string_view line);
    void GameStartLine(int game, bool shootMoon, bool limit50);
    void GameEndLine();
    std::uint64_t Digest() const { return digest_; }

    void HandOnShow() override;
    void PassCardGiven(int giver, int r, int slotBefore) override;
    void CardPlayed(int seat, int slotBefore, CardCode card) override;
    void TrickResolved(int trickNo, int winner, int points) override;
    void HandAccounted() override;

protected:
    // Appends the name of the decision behind `seat`'s last card to a "play" line.
    virtual void AppendLabel(std::string& line, int seat);

private:
    // Starts the reused line buffer with `word`.
    std::string& Begin(std::string_view word);

    const GameState& state_;
    std::function<std::string(int)> label_;
    std::ostream* out_;
    GameLogFigures& figures_;
    OneBased<int, 4> handTaken_{};
    std::string line_;
    std::uint64_t digest_ = 0xCBF29CE484222325ull;
};

} // namespace vesrin
