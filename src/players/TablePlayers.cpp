/*
 * Maps level names to and from PlayerLevel and sends each seat's decisions to the decision-list or
 * Master player by that seat's level. ChooseCard records which player chose each seat's card so
 * that LastLabel can report it.
 */
#include "players/TablePlayers.h"

namespace vesrin {

std::string_view LevelName(PlayerLevel level) { return level == PlayerLevel::Master ? "master" : "list"; }

std::optional<PlayerLevel> LevelOfName(std::string_view name) {
    if (name == "list") return PlayerLevel::List;
    if (name == "master") return PlayerLevel::Master;
    return std::nullopt;
}

TablePlayers::TablePlayers(PlayerLevel level, MasterOptions master) : master_(master) { SetLevel(level); }

void TablePlayers::SetLevel(int seat, PlayerLevel level) {
    if (seat >= 1 && seat <= 4) levels_[seat] = level;
}

void TablePlayers::SetLevel(PlayerLevel level) {
    for (int seat = 1; seat <= 4; ++seat) levels_[seat] = level;
}

OneBased<int, 3> TablePlayers::ChoosePass(const GameState& state, int seat) {
    return IsMaster(seat) ? master_.ChoosePass(state, seat) : list_.ChoosePass(state, seat);
}

int TablePlayers::ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) {
    // Out-of-range seats go to the list player and record nothing.
    if (seat >= 1 && seat <= 4) masterPlayed_[seat] = IsMaster(seat);
    return IsMaster(seat) ? master_.ChooseCard(state, seat, trickPos, observer)
                          : list_.ChooseCard(state, seat, trickPos, observer);
}

const char* TablePlayers::LastLabel(int seat) const {
    if (seat < 1 || seat > 4) return "";
    // Before any card has been chosen for a seat, masterPlayed_ is false, so the list player's
    // label is asked for.
    return masterPlayed_[seat] ? "master" : list_.LastLabel(seat);
}

} // namespace vesrin
