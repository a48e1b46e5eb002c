#pragma once

#include "engine/ComputerPlayers.h"
#include "players/DecisionListPlayers.h"
#include "players/MasterPlayer.h"

#include <optional>
#include <string_view>

namespace vesrin {

// The level of a computer player: the decision list (the default) or the Master.
enum class PlayerLevel { List, Master };

// "list" / "master", as command lines and settings files name them.
std::string_view LevelName(PlayerLevel level);
std::optional<PlayerLevel> LevelOfName(std::string_view name);

// The computer players of one table, each seat at its own level. Remembers what decided
// each seat's last card for logs: the decision list's branch, or "master".
class TablePlayers : public ComputerPlayers {
public:
    explicit TablePlayers(PlayerLevel level = PlayerLevel::List, MasterOptions master = {});

    void SetLevel(int seat, PlayerLevel level);
    // Every seat at the same level.
    void SetLevel(PlayerLevel level);
    PlayerLevel Level(int seat) const { return levels_[seat]; }
    void SetMasterOptions(MasterOptions options) { master_ = MasterPlayer{options}; }

    OneBased<int, 3> ChoosePass(const GameState& state, int seat) override;
    int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override;

    const char* LastLabel(int seat) const;

private:
    bool IsMaster(int seat) const { return seat >= 1 && seat <= 4 && levels_[seat] == PlayerLevel::Master; }

    OneBased<PlayerLevel, 4> levels_{};
    DecisionListPlayers list_;
    MasterPlayer master_;
    OneBased<bool, 4> masterPlayed_{};
};

} // namespace vesrin
