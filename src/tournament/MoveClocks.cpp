#include "tournament/MoveClocks.h"

namespace vesrin {

void MoveClocks::Restart(int seat, int seconds) {
    shown_.fill(kCleared);
    seat_ = seat >= 1 && seat <= 4 ? seat : 0;
    if (seat_ != 0) shown_[static_cast<std::size_t>(seat_)] = seconds;
    running_ = true;
}

void MoveClocks::Clear() {
    shown_.fill(kCleared);
    seat_ = 0;
    running_ = false;
}

MoveClocks::Second MoveClocks::Tick(int mover, int ownSeat) {
    Second second;
    if (!running_) return second;
    if (mover != seat_) Restart(mover);
    if (seat_ == 0) return second;
    int& left = shown_[static_cast<std::size_t>(seat_)];
    if (left > 0) --left;
    if (seat_ != ownSeat) return second;
    if (left == 0) {
        // The game is over on time: nothing counts any more.
        second.OwnTimeUp = true;
        running_ = false;
        return second;
    }
    second.Sound = left > kWarningSeconds ? "STimerA" : "STimerB";
    return second;
}

} // namespace vesrin
