#include "bot/BotSteps.h"

namespace vesrin {

std::optional<bool> ClickThroughStep(GameState& s, GameFlow& flow, ComputerPlayers& players) {
    const auto pressStepButton = [&] {
        if (!s.Button7.Enabled) return false;
        flow.Button7Click();
        return true;
    };
    if (s.StartState == 1) return pressStepButton();
    if (s.StartState != 2) return false;
    if (s.Phase == PhaseOf::Passing) {
        if (s.PassPick[1] == 0 && s.PassPick[2] == 0 && s.PassPick[3] == 0) {
            const OneBased<int, 3> picks = players.ChoosePass(s, LocalSeat);
            for (int r = 1; r <= 3; ++r) flow.BottomHandClick(picks[r], MouseButton::Left);
            return true;
        }
        return pressStepButton();
    }
    if (s.Phase == PhaseOf::TrickFull || s.Phase == PhaseOf::HandOver || s.Phase == PhaseOf::HandAccounted ||
        s.Phase == PhaseOf::LimitReached)
        return pressStepButton();
    return std::nullopt;
}

} // namespace vesrin
