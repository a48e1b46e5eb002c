#pragma once

#include "engine/ComputerPlayers.h"
#include "engine/GameFlow.h"

#include <optional>

namespace vesrin {

// The clicks every headless seat makes the way its player would: "To Begin" and the step
// button as soon as the flow enables them, and its own pass choice by the computer
// player. True when something changed, false while it waits; nullopt when the moment is
// none of these (the own card, another seat's card, the end of the game).
std::optional<bool> ClickThroughStep(GameState& state, GameFlow& flow, ComputerPlayers& players);

} // namespace vesrin
