#pragma once

#include "engine/ComputerPlayers.h"
#include "engine/EngineObserver.h"
#include "engine/GameFlow.h"

namespace vesrin {

// One step of a local game in which a computer player sits at seat 4 too and plays it
// through the clicks a person makes there: "To Begin" and the step button when the flow
// waits for them, the three pass cards and the step button, the card of its choice in the
// bottom hand. The other seats' turns are heartbeats. `players` chooses seat 4's pass and
// cards and `observer` goes with its card choice (the flow's own observer, as for the
// other seats). False when the step could not be made: the step button disabled, the card
// refused, or a moment no click moves on. Self-play, benchmarks and tests step a game
// with it until the phase they wait for (inline: self-play makes some sixty steps a hand).
inline bool PlayLocalStep(GameFlow& flow, ComputerPlayers& players, EngineObserver& observer) {
    GameState& s = flow.State();
    if (s.StartState == 1 || s.Phase >= PhaseOf::TrickFull) {
        if (!s.Button7.Enabled) return false;
        flow.Button7Click();
    } else if (s.Phase == PhaseOf::Passing) {
        const OneBased<int, 3> picks = players.ChoosePass(s, LocalSeat);
        for (int r = 1; r <= 3; ++r) flow.BottomHandClick(picks[r], MouseButton::Left);
        if (!s.Button7.Enabled) return false;
        flow.Button7Click();
    } else if (s.Phase == LocalSeat) {
        const int trickPos = s.TrickPos;
        flow.BottomHandClick(players.ChooseCard(s, LocalSeat, trickPos, observer), MouseButton::Left);
        if (s.TrickPos == trickPos && s.Phase == LocalSeat) return false; // the click was refused
    } else if (s.Phase >= 1 && s.Phase <= 3) {
        if (!flow.Heartbeat()) return false;
    } else {
        return false;
    }
    return true;
}

} // namespace vesrin
