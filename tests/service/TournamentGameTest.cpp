#include "tournament/TournamentGame.h"

#include "engine/Rules.h"
#include "engine/Seats.h"
#include "net/TableFrames.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace vesrin::service {
namespace {

std::string Frame(const std::string& payload, int seat) { return EncodeFrame(payload, seat).value(); }

std::string Two(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

std::array<int, 52> Deck(unsigned seed) {
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    return deck;
}

// The engine seat at which the referee keeps a TourSeat (it sees the table as TourSeat 1).
int SeatOf(int tourSeat) { return LocalSeatOfNetSeat(1, tourSeat); }

// The first legal card of the awaited seat, as a player would send it.
std::string LegalCard(const TournamentGame& game, int tourSeat) {
    const GameState& s = game.State();
    const int seat = SeatOf(tourSeat);
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (!s.HandCards[seat][slot].IsEmpty() && CardError(s, seat, slot) == 0) return Frame("h9" + Two(slot), tourSeat);
    return {};
}

std::string IllegalCard(const TournamentGame& game, int tourSeat) {
    const GameState& s = game.State();
    const int seat = SeatOf(tourSeat);
    for (int slot = 1; slot <= CardsPerHand; ++slot)
        if (!s.HandCards[seat][slot].IsEmpty() && CardError(s, seat, slot) != 0) return Frame("h9" + Two(slot), tourSeat);
    return {};
}

// Plays the awaited move of a well-behaved table and returns what the referee said.
// Passes take the first three slots; TourSeat 1 passes on what the others chose.
FrameVerdict PlayNext(TournamentGame& game, unsigned& seed) {
    const GameState& s = game.State();
    if (game.DealDue()) {
        EXPECT_FALSE(game.Deal(Deck(seed++)).empty());
        FrameVerdict dealt;
        dealt.Accepted = true;
        return dealt;
    }
    const std::vector<int> awaited = game.Awaited();
    EXPECT_FALSE(awaited.empty());
    const int who = awaited.front();
    if (s.StartState == 1) return game.Take(1, Frame(s.Phase == PhaseOf::Passing ? "h1000000" : "h2000000", 1));
    if (s.Phase == PhaseOf::Passing) {
        if (who != 1) return game.Take(who, Frame("h3010203", who));
        // Four groups in table order, every seat passing its first three slots.
        return game.Take(1, Frame("h4010203010203010203010203", 1));
    }
    if (s.Phase >= 1 && s.Phase <= 4) return game.Take(who, LegalCard(game, who));
    if (s.Phase == PhaseOf::TrickFull) return game.Take(1, Frame("ha00", 1));
    if (s.Phase == PhaseOf::HandOver) return game.Take(1, Frame("hb00", 1));
    if (s.Phase == PhaseOf::HandAccounted) return game.Take(1, Frame("bnext", 1));
    ADD_FAILURE() << "no move for phase " << s.Phase;
    return {};
}

// Plays until the referee reaches `until` or the game is over; false when a well-formed
// move was refused.
bool PlayUntil(TournamentGame& game, unsigned& seed, const std::function<bool()>& until) {
    for (int step = 0; step < 5000 && !game.Over() && !until(); ++step)
        if (!PlayNext(game, seed).Accepted) return false;
    return true;
}

TEST(TournamentGame, PlaysAWholeGameToTheTablesLimit) {
    struct Case {
        int Table;
        int Limit;
    };
    for (const Case c : {Case{3, 50}, Case{7, 100}, Case{1, 50}, Case{10, 100}}) {
        SCOPED_TRACE(c.Table);
        TournamentGame game(c.Table);
        EXPECT_EQ(game.Limit(), c.Limit);
        unsigned seed = 11u * static_cast<unsigned>(c.Table);
        bool gameOverSeen = false;
        while (!game.Over()) {
            const FrameVerdict verdict = PlayNext(game, seed);
            ASSERT_TRUE(verdict.Accepted);
            gameOverSeen = gameOverSeen || verdict.GameOver;
        }
        EXPECT_TRUE(gameOverSeen);
        EXPECT_TRUE(game.Awaited().empty());
        EXPECT_GE(game.Hands(), 2);
        // The game ends when a total reaches the limit; the results are the sum of the
        // totals less four times the own total.
        const std::array<int, 4> totals = game.Totals();
        EXPECT_GE(*std::max_element(totals.begin(), totals.end()), c.Limit);
        const int sum = totals[0] + totals[1] + totals[2] + totals[3];
        const std::array<int, 4> results = game.Results();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(results[i], sum - 4 * totals[i]);
    }
}

TEST(TournamentGame, IgnoresWhatTheSendersSeatMayNotDoNow) {
    unsigned seed = 5;
    TournamentGame game(8);
    ASSERT_FALSE(game.Deal(Deck(seed++)).empty());
    EXPECT_TRUE(game.Deal(Deck(seed)).empty()) << "no second deal before bnext";

    // Before the start: only TourSeat 1 starts, with the right kind of hand.
    EXPECT_FALSE(game.Take(2, Frame("h1000000", 2)).Accepted);
    EXPECT_FALSE(game.Take(1, Frame("h2000000", 1)).Accepted) << "the first hand passes";
    EXPECT_FALSE(game.Take(1, Frame("h1000000", 2)).Accepted) << "a frame that claims another seat";
    ASSERT_TRUE(game.Take(1, Frame("h1000000", 1)).Accepted);

    // Passing: each other seat once, three distinct slots; TourSeat 1 exchanges exactly
    // what they chose.
    EXPECT_FALSE(game.Take(1, Frame("h3010203", 1)).Accepted);
    EXPECT_FALSE(game.Take(2, Frame("h3010102", 2)).Accepted);
    ASSERT_TRUE(game.Take(2, Frame("h3010203", 2)).Accepted);
    EXPECT_FALSE(game.Take(2, Frame("h3040506", 2)).Accepted) << "chosen already";
    EXPECT_FALSE(game.Take(1, Frame("h4" + std::string("010203") + "010203" + "010203" + "010203", 1)).Accepted)
        << "the exchange before every choice is in";
    ASSERT_TRUE(game.Take(3, Frame("h3040506", 3)).Accepted);
    ASSERT_TRUE(game.Take(4, Frame("h3111213", 4)).Accepted);
    // Groups in table order: TourSeat 1, 3, 2, 4.
    EXPECT_FALSE(game.Take(1, Frame("h4010203010203040506111213", 1)).Accepted) << "seat 3's cards changed";
    EXPECT_FALSE(game.Take(2, Frame("h4010203040506010203111213", 2)).Accepted) << "only TourSeat 1 exchanges";
    ASSERT_TRUE(game.Take(1, Frame("h4010203040506010203111213", 1)).Accepted);

    // Trick play: the awaited seat, a card the rules allow, a whole frame.
    const int first = game.Awaited().front();
    const int other = first % 4 + 1;
    EXPECT_FALSE(game.Take(other, LegalCard(game, other)).Accepted) << "out of turn";
    const std::string illegal = IllegalCard(game, first);
    ASSERT_FALSE(illegal.empty()) << "with 13 cards the first lead has forbidden cards";
    EXPECT_FALSE(game.Take(first, illegal).Accepted);
    EXPECT_FALSE(game.Take(first, Frame("h914", first)).Accepted);
    const std::string card = LegalCard(game, first);
    EXPECT_FALSE(game.Take(first, card + card).Accepted) << "two frames handed over as one";
    EXPECT_FALSE(game.Take(first, card.substr(0, 49)).Accepted) << "a cut frame";
    EXPECT_FALSE(game.Take(1, Frame("ha00", 1)).Accepted) << "a sweep before the trick is full";
    EXPECT_FALSE(game.Take(1, Frame("bnext", 1)).Accepted) << "a deal in the middle of a hand";
    ASSERT_TRUE(game.Take(first, card).Accepted);
    EXPECT_EQ(game.Awaited(), std::vector<int>{NetSeatOfLocalSeat(1, SeatOf(first) % 4 + 1)});

    // After three more cards only TourSeat 1 sweeps.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlayNext(game, seed).Accepted);
    EXPECT_EQ(game.Awaited(), std::vector<int>{1});
    EXPECT_FALSE(game.Take(2, Frame("ha00", 2)).Accepted);
    EXPECT_FALSE(game.Take(1, Frame("hb00", 1)).Accepted) << "the hand is not over";
    EXPECT_TRUE(game.Take(1, Frame("ha00", 1)).Accepted);
}

TEST(TournamentGame, ChatLeavingAndClocksAreForTheServer) {
    TournamentGame game(2);
    unsigned seed = 3;
    ASSERT_FALSE(game.Deal(Deck(seed)).empty());
    const FrameVerdict chat = game.Take(3, Frame("sHello", 3));
    EXPECT_TRUE(chat.Accepted && chat.Relay);
    const FrameVerdict leave = game.Take(2, Frame("disA", 2));
    EXPECT_TRUE(leave.Leave);
    EXPECT_FALSE(leave.Relay);
    EXPECT_TRUE(game.Take(4, Frame("TOut", 4)).TimeOut);
    // "o" of TourSeat 1 is a report; the referee relays it to nobody.
    const FrameVerdict report = game.Take(1, Frame(GameOverPayload({10, -10, 0, 0}), 1));
    EXPECT_TRUE(report.Reported.has_value());
    EXPECT_FALSE(report.Relay);
    EXPECT_FALSE(game.Take(2, Frame(GameOverPayload({10, -10, 0, 0}), 2)).Reported.has_value());
}

TEST(TournamentGame, RefusesADeckThatIsNoPermutation) {
    TournamentGame game(6);
    std::array<int, 52> deck = Deck(1);
    deck[10] = deck[11];
    EXPECT_TRUE(game.Deal(deck).empty());
    deck[10] = 53;
    EXPECT_TRUE(game.Deal(deck).empty());
    EXPECT_EQ(game.Hands(), 0);
    EXPECT_TRUE(game.Awaited().empty());
    const std::string deal = game.Deal(Deck(2));
    EXPECT_EQ(deal.size(), DealFrameLength);
    EXPECT_EQ(deal.front(), 'b');
}

TEST(TournamentGame, EveryHandAfterTheFirstComesWithBnext) {
    TournamentGame game(9);
    unsigned seed = 21;
    ASSERT_TRUE(PlayUntil(game, seed, [&] { return game.State().Phase == PhaseOf::HandAccounted; }));
    ASSERT_FALSE(game.Over());
    EXPECT_FALSE(game.DealDue());
    EXPECT_EQ(game.Awaited(), std::vector<int>{1});
    EXPECT_FALSE(game.Take(3, Frame("bnext", 3)).Accepted);
    EXPECT_TRUE(game.Take(1, Frame("bnext", 1)).DealNext);
    EXPECT_TRUE(game.DealDue());
    EXPECT_TRUE(game.Awaited().empty()) << "the server deals at once";
    EXPECT_FALSE(game.Deal(Deck(seed)).empty());
    EXPECT_EQ(game.Hands(), 2);
    // The second hand passes to the right: every seat chooses again.
    EXPECT_EQ(game.State().PassDir, 2);
}

} // namespace
} // namespace vesrin::service
