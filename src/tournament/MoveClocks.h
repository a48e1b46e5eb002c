#pragma once

#include <array>
#include <string_view>

namespace vesrin {

// The move clocks of a tournament game: every move gives the seat to move 26 seconds,
// counted down once a second and shown at that seat. During the player's own move each
// second sounds ("STimerA", and "STimerB" for the last seven); when his own clock runs
// out the game is lost on time. The clocks of the other seats only show: their players'
// programs and the server watch them.
class MoveClocks {
public:
    static constexpr int kMoveSeconds = 26;
    static constexpr int kWarningSeconds = 7;
    // The value shown for a cleared clock.
    static constexpr int kCleared = -1;

    // The clock of `seat` (1..4) starts again with `seconds`; the others are cleared.
    // The timer runs from now on.
    void Restart(int seat, int seconds = kMoveSeconds);
    // Every clock cleared and the timer stopped.
    void Clear();
    // The timer stops; the clocks keep what they show.
    void Stop() { running_ = false; }

    struct Second {
        std::string_view Sound; // empty: none
        bool OwnTimeUp = false; // the own clock reached 0: "TOut", the game is lost
    };
    // One second passed. mover: the seat to move now (0 when nobody is to move, as while
    // a trick is swept); a new mover gets a fresh clock first. ownSeat: the local seat.
    Second Tick(int mover, int ownSeat);

    bool Running() const { return running_; }
    int Seat() const { return seat_; }
    // Seconds shown at seat 1..4, kCleared when none.
    int Shown(int seat) const { return shown_[static_cast<std::size_t>(seat)]; }

private:
    std::array<int, 5> shown_{kCleared, kCleared, kCleared, kCleared, kCleared};
    int seat_ = 0;
    bool running_ = false;
};

} // namespace vesrin
