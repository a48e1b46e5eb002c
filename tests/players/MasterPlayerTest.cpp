#include "EngineTestSupport.h"

#include "engine/LocalStep.h"
#include "engine/Seats.h"
#include "players/ChooseCard.h"
#include "players/MasterPlayer.h"
#include "players/SeatView.h"
#include "players/TablePlayers.h"
#include "selfplay/SelfPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vesrin {
namespace {

CardMask MaskOf(const std::vector<std::string>& ascii) {
    CardMask mask = 0;
    for (const auto& name : ascii) mask |= BitOf(CardFromAscii(name));
    return mask;
}

// Replaces the other seats' hands by the given ones, as if the cards had fallen otherwise.
void PutHands(GameState& state, int keep, const OneBased<CardMask, 4>& hands) {
    for (int seat = 1; seat <= 4; ++seat)
        if (seat != keep) LayOutHand(state, seat, hands[seat]);
}

// Plays whole games through the engine (seat 4 as self-play clicks it) and calls `visit`
// before every decision of a computer seat: true for a pass, false for a card.
void PlayGames(ComputerPlayers& players, std::uint64_t seed, bool moon, int games,
               const std::function<void(const GameState&, int seat, bool pass)>& visit) {
    class Visiting : public ComputerPlayers {
    public:
        Visiting(ComputerPlayers& inner, const std::function<void(const GameState&, int, bool)>& visit)
            : inner_(inner), visit_(visit) {}
        OneBased<int, 3> ChoosePass(const GameState& state, int seat) override {
            visit_(state, seat, true);
            return inner_.ChoosePass(state, seat);
        }
        int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override {
            visit_(state, seat, false);
            const int slot = inner_.ChooseCard(state, seat, trickPos, observer);
            if (seat == LocalSeat) {
                EXPECT_EQ(CardError(state, seat, slot), 0) << testing::HandText(state, seat);
            }
            return slot;
        }

    private:
        ComputerPlayers& inner_;
        const std::function<void(const GameState&, int, bool)>& visit_;
    } visiting{players, visit};

    GameState state;
    EngineObserver quiet;
    GameFlow flow{state, quiet, visiting, seed};
    state.ShootMoon = moon;
    for (int game = 0; game < games; ++game) {
        state.ProfileSlot = 6;
        flow.StartHand(false);
        for (int guard = 0; guard < 20000 && state.Phase != PhaseOf::GameFinished; ++guard)
            ASSERT_TRUE(PlayLocalStep(flow, visiting, quiet)) << testing::HandText(state, LocalSeat);
        ASSERT_EQ(state.Phase, PhaseOf::GameFinished);
    }
}

TEST(SeatViewTest, ViewAndSampledDealsAgreeWithTheTable) {
    DecisionListPlayers players;
    DealRandom random{99};
    int views = 0;
    PlayGames(players, 41, true, 3, [&](const GameState& state, int seat, bool pass) {
        const SeatView view = ViewOf(state, seat);
        ++views;
        EXPECT_EQ(view.Own, HandMask(state, seat));
        CardMask hidden = 0;
        for (int other = 1; other <= 4; ++other) {
            const CardMask hand = HandMask(state, other);
            EXPECT_EQ(view.Count[other], std::popcount(hand)) << "seat " << other;
            if (other == seat) continue;
            hidden |= hand;
            // What the seat believes must be true of the real hands.
            EXPECT_EQ(view.Known[other] & ~hand, 0u) << "a passed card is where it went";
            EXPECT_EQ(view.Voids[other] & hand, 0u) << "seat " << other;
        }
        CardMask known = 0;
        for (int other = 1; other <= 4; ++other)
            if (other != seat) known |= view.Known[other];
        EXPECT_EQ(view.Unknown | known, hidden);
        EXPECT_EQ(view.Unknown & known, 0u);
        if (pass) {
            EXPECT_EQ(known, 0u);
        }

        for (int sample = 0; sample < 5; ++sample) {
            const OneBased<CardMask, 4> hands = SampleHands(view, random);
            CardMask dealt = 0;
            for (int other = 1; other <= 4; ++other) {
                if (other == seat) continue;
                EXPECT_EQ(std::popcount(hands[other]), view.Count[other]);
                EXPECT_EQ(dealt & hands[other], 0u);
                EXPECT_EQ(view.Known[other] & ~hands[other], 0u);
                EXPECT_EQ(view.Voids[other] & hands[other], 0u);
                dealt |= hands[other];
            }
            EXPECT_EQ(dealt, hidden);
        }
    });
    EXPECT_GT(views, 500);
}

TEST(MasterPlayerTest, PlaysWholeGamesByTheRulesInEverySeat) {
    for (const bool moon : {false, true}) {
        SCOPED_TRACE(moon ? "moon on" : "moon off");
        MasterPlayer master{{7, 24}};
        int illegal = 0;
        int cards = 0;
        class Checking : public ComputerPlayers {
        public:
            Checking(MasterPlayer& m, int& illegal, int& cards) : m_(m), illegal_(illegal), cards_(cards) {}
            OneBased<int, 3> ChoosePass(const GameState& state, int seat) override {
                const auto picks = m_.ChoosePass(state, seat);
                for (int r = 1; r <= 3; ++r)
                    if (picks[r] < 1 || picks[r] > CardsPerHand || state.HandCards[seat][picks[r]].IsEmpty()) ++illegal_;
                if (picks[1] == picks[2] || picks[1] == picks[3] || picks[2] == picks[3]) ++illegal_;
                return picks;
            }
            int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override {
                const int slot = m_.ChooseCard(state, seat, trickPos, observer);
                ++cards_;
                if (CardError(state, seat, slot) != 0 || state.HandCards[seat][slot].IsEmpty()) ++illegal_;
                return slot;
            }

        private:
            MasterPlayer& m_;
            int& illegal_;
            int& cards_;
        } checking{master, illegal, cards};
        PlayGames(checking, moon ? 11 : 12, moon, 1, [](const GameState&, int, bool) {});
        EXPECT_EQ(illegal, 0) << "of " << cards << " cards";
        EXPECT_GT(cards, 52);
    }
}

// The decision must not change when the hidden cards lie otherwise, in any way the seat
// could not tell apart from what it has seen.
TEST(MasterPlayerTest, DecidesOnWhatTheSeatHasSeenOnly) {
    MasterPlayer master{{5, 40}};
    DecisionListPlayers players;
    DealRandom random{3};
    EngineObserver quiet;
    int compared = 0;
    PlayGames(players, 77, true, 1, [&](const GameState& state, int seat, bool pass) {
        if (compared >= 40) return;
        GameState other = state;
        PutHands(other, seat, SampleHands(ViewOf(state, seat), random));
        other.Deck.fill(EmptySlot);
        other.SavedHands = {};
        for (int giver = 1; giver <= 4; ++giver)
            if (giver != seat) other.ExchangeCards[giver] = {};
        ++compared;
        if (pass) {
            EXPECT_EQ(master.ChoosePass(state, seat), master.ChoosePass(other, seat));
        } else {
            EXPECT_EQ(master.ChooseCard(state, seat, state.TrickPos, quiet),
                      master.ChooseCard(other, seat, other.TrickPos, quiet))
                << "trick " << state.TrickNo << " seat " << seat << ": " << testing::HandText(state, seat);
        }
    });
    EXPECT_EQ(compared, 40);
}

TEST(MasterPlayerTest, SameSeedAndBudgetPlayTheSameGames) {
    SelfPlayOptions options;
    options.Games = 1;
    options.Seed = 8;
    options.ShootMoon = true;
    options.Seat4Level = PlayerLevel::Master;
    options.Master = {8, 30};
    const SelfPlaySummary first = RunSelfPlay(options, nullptr);
    const SelfPlaySummary again = RunSelfPlay(options, nullptr);
    EXPECT_EQ(first.Games, 1);
    EXPECT_EQ(first.LogDigest, again.LogDigest);
    EXPECT_EQ(first.HandPoints, again.HandPoints);
}

// Late in a hand, built directly: the remaining cards in the hands and the trick, every
// other card played in earlier tricks, the points taken so far.
struct LateHand {
    const char* name;
    bool moon;
    OneBased<std::vector<std::string>, 4> hands;
    int leader;
    std::vector<std::string> trick;
    OneBased<int, 4> taken;
    std::string expected;
};

GameState StateOf(const LateHand& c) {
    GameState state;
    state.ShootMoon = c.moon;
    state.SuitBroken = true;
    state.TrickNo = 12;
    state.Leader = c.leader;
    state.TrickPos = static_cast<int>(c.trick.size()) + 1;
    state.Phase = SeatOfTrickPos(c.leader, state.TrickPos);
    state.TakenPoints = c.taken;
    OneBased<CardMask, 4> hands{};
    CardMask placed = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        hands[seat] = MaskOf(c.hands[seat]);
        placed |= hands[seat];
    }
    PutHands(state, 0, hands);
    for (std::size_t i = 0; i < c.trick.size(); ++i) {
        const CardCode card = CardFromAscii(c.trick[i]);
        state.Trick[i + 1] = card;
        state.TrickRanks[i + 1] = static_cast<std::uint8_t>(RankValue(card));
        placed |= BitOf(card);
    }
    if (!c.trick.empty()) state.LedSuit = CardFromAscii(c.trick[0]).Suit;
    int n = 0;
    for (int bit = 0; bit < 64; ++bit) {
        if (((CardSets::AllCards() & ~placed) >> bit & 1u) == 0) continue;
        state.PlayedCards[n / 4 + 1][n % 4 + 1] = CardOfBit(bit);
        state.PlayedSet |= CardMask{1} << bit;
        ++n;
    }
    EXPECT_EQ(n, 44);
    return state;
}

TEST(MasterPlayerTest, ShootsTheMoonWhenOnAndStopsAnotherSeatsRun) {
    const LateHand cases[] = {
        // Seat 3 holds everything taken so far; the ace of hearts wins the king and the
        // three wins the last trick: all 26 points.
        {"shoots when the moon is on", true, {{{}, {"Td", "Jd"}, {"2s"}, {"Ah", "3h"}, {"8d", "9d"}}}, 2, {"Kh"},
         {0, 0, 0, 23, 0}, "Ah"},
        {"ducks when it is off", false, {{{}, {"Td", "Jd"}, {"2s"}, {"Ah", "3h"}, {"8d", "9d"}}}, 2, {"Kh"},
         {0, 0, 0, 23, 0}, "3h"},
        // Seat 1 has taken every point; only the king of hearts is left, in the trick. The
        // ace of clubs takes it away from seat 1.
        {"stops a run when the moon is on", true, {{{}, {"3d"}, {"6d"}, {"Ac", "2c"}, {"4d", "5d"}}}, 1, {"5c", "Kh"},
         {0, 25, 0, 0, 0}, "Ac"},
        {"ducks a run when it is off", false, {{{}, {"3d"}, {"6d"}, {"Ac", "2c"}, {"4d", "5d"}}}, 1, {"5c", "Kh"},
         {0, 25, 0, 0, 0}, "2c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameState state = StateOf(c);
        MasterPlayer master{{1, 200}};
        EngineObserver quiet;
        const int slot = master.ChooseCard(state, 3, state.TrickPos, quiet);
        EXPECT_EQ(AsciiName(state.HandCards[3][slot]), c.expected);
    }
}

TEST(TablePlayersTest, LevelsHaveTheirNames) {
    EXPECT_EQ(LevelOfName("master"), PlayerLevel::Master);
    EXPECT_EQ(LevelOfName("list"), PlayerLevel::List);
    EXPECT_EQ(LevelOfName("Master"), std::nullopt);
    EXPECT_EQ(LevelOfName(LevelName(PlayerLevel::Master)), PlayerLevel::Master);
}

} // namespace
} // namespace vesrin
