#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

// Counts each hand's points as the engine accounts them.
class HandPointsObserver : public EngineObserver {
public:
    explicit HandPointsObserver(const GameState& state) : state_(state) {}
    std::vector<int> HandSums;
    void HandAccounted() override {
        int sum = 0;
        for (int seat = 1; seat <= 4; ++seat) sum += state_.TakenPoints[seat];
        HandSums.push_back(sum);
    }

private:
    const GameState& state_;
};

struct GameSummary {
    int hands = 0;
    OneBased<std::int32_t, 4> results{};
    std::vector<int> handSums;
};

// Drives a whole game through the flow as a player would: the step button, the local
// player's clicks (the card `localSlot` picks) and the heartbeat for the other seats.
template <typename LocalSlot> void DriveGame(GameFlow& flow, LocalSlot localSlot) {
    GameState& state = flow.State();
    flow.StartHand(false);
    for (int guard = 0; guard < 100000 && state.Phase != PhaseOf::GameFinished; ++guard) {
        if (state.StartState == 1 || state.Phase >= PhaseOf::TrickFull) {
            flow.Button7Click();
        } else if (state.Phase == PhaseOf::Passing) {
            for (int slot = 11; slot <= 13; ++slot) flow.BottomHandClick(slot, MouseButton::Left);
            flow.Button7Click();
        } else if (state.Phase == LocalSeat) {
            flow.BottomHandClick(localSlot(), MouseButton::Left);
        } else {
            flow.Heartbeat();
        }
    }
}

GameSummary PlayGame(std::uint64_t seed, bool moon) {
    GameState state;
    HandPointsObserver observer{state};
    testing::FirstLegalPlayer players;
    GameFlow flow{state, observer, players, seed};
    state.ShootMoon = moon;
    state.ProfileSlot = 6;
    DriveGame(flow, [&flow] { return testing::FirstLegalSlot(flow); });
    return {state.HandNo, state.Totals, observer.HandSums};
}

TEST(WholeGameTest, FinishesWithEveryHandWorth26AndResultsAddingToZero) {
    for (const bool moon : {false, true}) {
        SCOPED_TRACE(moon ? "moon on" : "moon off");
        const GameSummary game = PlayGame(2026, moon);
        ASSERT_GT(game.hands, 0);
        EXPECT_EQ(static_cast<int>(game.handSums.size()), game.hands);
        for (const int sum : game.handSums) EXPECT_TRUE(sum == 26 || (moon && sum == 78)) << sum;
        EXPECT_EQ(game.results[1] + game.results[2] + game.results[3] + game.results[4], 0);
    }
}

TEST(WholeGameTest, SeededGameIsReproducible) {
    const GameSummary a = PlayGame(99, true);
    const GameSummary b = PlayGame(99, true);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.results, b.results);
    EXPECT_EQ(a.handSums, b.handSums);
    const GameSummary c = PlayGame(100, true);
    EXPECT_TRUE(c.results != a.results || c.hands != a.hands);
}

// Plays a random legal card and checks, before every card, that the card sets of the
// state agree with its slots and tricks and that the rules' set of legal cards is exactly
// the cards CardError lets pass.
class CheckingRandomPlayer : public ComputerPlayers {
public:
    explicit CheckingRandomPlayer(std::uint64_t seed) : random_(seed) {}
    int Checks = 0;

    OneBased<int, 3> ChoosePass(const GameState&, int) override { return {0, 2, 7, 12}; }
    int ChooseCard(const GameState& state, int seat, int, EngineObserver&) override {
        Check(state, seat);
        const CardMask legal = LegalCards(state, seat);
        int pick = random_.Uniform(CardCount(legal));
        CardMask rest = legal;
        while (--pick > 0) rest &= rest - 1;
        return SlotInSortedHand(state.HandSets[seat], rest & (~rest + 1));
    }

private:
    void Check(const GameState& state, int seat) {
        if (::testing::Test::HasFailure()) return; // one report, not one per card
        ++Checks;
        CardMask seen = state.PlayedSet;
        for (int trick = 1; trick <= 13; ++trick)
            for (int pos = 1; pos <= 4; ++pos) seen &= ~BitOf(state.PlayedCards[trick][pos]);
        EXPECT_EQ(seen, 0u) << "PlayedSet holds a card PlayedCards does not";
        CardMask all = state.PlayedSet;
        for (int pos = 1; pos < state.TrickPos; ++pos) all |= BitOf(state.Trick[pos]);
        for (int s = 1; s <= SeatCount; ++s) {
            CardMask fromSlots = 0;
            for (int slot = 1; slot <= CardsPerHand; ++slot) {
                const CardCode card = state.HandCards[s][slot];
                EXPECT_EQ(slot <= state.HandCount[s], !card.IsEmpty()) << "seat " << s << " slot " << slot;
                // Slot order is bit order.
                if (slot > 1 && !card.IsEmpty()) {
                    EXPECT_GT(BitOf(card), BitOf(state.HandCards[s][slot - 1]));
                }
                fromSlots |= BitOf(card);
            }
            EXPECT_EQ(state.HandSets[s], fromSlots) << "seat " << s;
            EXPECT_EQ(all & fromSlots, 0u);
            all |= fromSlots;
            EXPECT_EQ(state.ShownVoids[s] & state.HandSets[s], 0u) << "seat " << s << " holds a suit it showed void";
        }
        EXPECT_EQ(all, AllCardsMask);
        CardMask passing = 0;
        for (int slot = 1; slot <= state.HandCount[seat]; ++slot)
            if (CardError(state, seat, slot) == 0) passing |= BitOf(state.HandCards[seat][slot]);
        EXPECT_EQ(LegalCards(state, seat), passing);
        EXPECT_NE(passing, 0u);
    }

    DealRandom random_;
};

TEST(WholeGameTest, CardSetsFollowTheHandsAndTheRulesAgreeWithCardError) {
    for (const std::uint64_t seed : {3u, 4u, 5u}) {
        GameState state;
        EngineObserver quiet;
        CheckingRandomPlayer players{seed * 7};
        GameFlow flow{state, quiet, players, seed};
        state.ProfileSlot = 6;
        for (int game = 0; game < 3; ++game) {
            DriveGame(flow, [&] { return players.ChooseCard(state, LocalSeat, state.TrickPos, quiet); });
            ASSERT_EQ(state.Phase, PhaseOf::GameFinished);
        }
        EXPECT_GT(players.Checks, 500);
    }
}

} // namespace
} // namespace vesrin
