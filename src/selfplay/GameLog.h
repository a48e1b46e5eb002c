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

// One line of the game log as it is built: a fixed buffer, so that building a line
// allocates nothing. No line comes near its length; anything beyond it is cut.
class LogLine {
public:
    explicit LogLine(std::string_view word) { *this << word; }
    LogLine& operator<<(std::string_view text) {
        for (const char c : text) *this << c;
        return *this;
    }
    LogLine& operator<<(char c) {
        if (size_ < Capacity) data_[size_++] = c;
        return *this;
    }
    // A blank and the number in decimal.
    LogLine& Number(long long value) {
        *this << ' ';
        if (value < 0) *this << '-';
        unsigned long long rest = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        char digits[20];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (n > 0) *this << digits[--n];
        return *this;
    }
    // A blank and the card's AsciiName.
    LogLine& Card(CardCode card);
    std::string_view Text() const { return {data_, size_}; }

private:
    static constexpr std::size_t Capacity = 256;
    char data_[Capacity];
    std::size_t size_ = 0;
};

// The game log of self-play and of a headless table seat: one ASCII line per event
// ("game", "hand", "deal", "pass", "play", "trick", "hand-end", "game-end"), in the seat
// numbers of the copy that writes it. Lines are hashed as they are built, so the digest
// is there even when no file is written. Self-play writes about 75 lines a hand, so a
// line is built in a LogLine without allocating.
class GameLog : public EngineObserver {
public:
    // `label` names the decision behind a seat's card (the computer player's rule); a
    // subclass may instead override AppendLabel.
    GameLog(const GameState& state, std::function<std::string(int seat)> label, std::ostream* out,
            GameLogFigures& figures);

    // Without a file and without the digest no line is built at all; the figures are
    // kept either way. The digest is kept unless this turns it off.
    void KeepDigest(bool keep) { digestKept_ = keep; }
    bool BuildsLines() const { return out_ != nullptr || digestKept_; }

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
    virtual void AppendLabel(LogLine& line, int seat);

private:

    const GameState& state_;
    std::function<std::string(int)> label_;
    std::ostream* out_;
    GameLogFigures& figures_;
    OneBased<int, 4> handTaken_{};
    std::uint64_t digest_ = 0xCBF29CE484222325ull;
    bool digestKept_ = true;
};

} // namespace vesrin
