#include "players/MasterPlayer.h"

#include "engine/GameFlow.h"
#include "engine/HandQueries.h"
#include "engine/Rules.h"
#include "engine/Seats.h"
#include "players/ChooseCard.h"
#include "players/ChoosePass.h"
#include "players/SeatView.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vesrin {

namespace {

// The decision list in every seat, except that the deciding seat passes the cards under
// test.
class PlayoutPlayers : public ComputerPlayers {
public:
    int Seat = 0;
    OneBased<int, 3> Pass{};

    OneBased<int, 3> ChoosePass(const GameState& state, int seat) override {
        return seat == Seat ? Pass : vesrin::ChoosePass(state, seat);
    }
    int ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) override {
        return vesrin::ChooseCard(state, seat, trickPos, observer).Slot;
    }
};

// One deciding seat's private table: the state as the seat sees it, a deal of the hidden
// cards, and the engine that plays the hand out on a copy.
class PlayoutTable {
public:
    PlayoutTable(const GameState& state, int seat) : seat_(seat), base_(state) {
        // A playout is a local game that shows nothing and keeps nothing.
        base_.SeatNames = {};
        base_.ProfileName.clear();
        base_.NetMode = false;
        base_.TourMode = false;
        base_.NetSeat = 0;
        base_.ShowHandsAtEnd = false;
        base_.CardFlight = false;
        players_.Seat = seat;
    }

    void Deal(const OneBased<CardMask, 4>& hands) {
        world_ = base_;
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (seat != seat_) LayOutHand(world_, seat, hands[seat]);
    }

    double PlayFrom(int slot) {
        work_ = world_;
        flow_.PlayCard(seat_, slot, false);
        return Finish();
    }

    double PassThenPlay(const OneBased<int, 3>& picks) {
        work_ = world_;
        players_.Pass = picks;
        work_.PassPick = seat_ == LocalSeat ? picks : vesrin::ChoosePass(work_, LocalSeat);
        flow_.ExchangePass(work_.PassDir);
        return Finish();
    }

private:
    // Plays the rest of the hand with the decision list and scores it for the seat.
    double Finish() {
        for (int guard = 0; work_.TrickNo <= 13 && guard < 64; ++guard) {
            const int seat = SeatOfTrickPos(work_.Leader, work_.TrickPos);
            flow_.PlayCard(seat, vesrin::ChooseCard(work_, seat, work_.TrickPos, quiet_).Slot, false);
        }
        flow_.FinishHand(false);
        int others = 0;
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (seat != seat_) others += work_.TakenPoints[seat];
        return work_.TakenPoints[seat_] - others / 3.0;
    }

    int seat_;
    GameState base_;
    GameState world_;
    GameState work_;
    EngineObserver quiet_;
    PlayoutPlayers players_;
    GameFlow flow_{work_, quiet_, players_, 1};
};

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// The seed of one decision: the player's seed and everything the seat has seen, so that
// the same situation gets the same answer whatever was decided before.
std::uint64_t DecisionSeed(std::uint64_t seed, const SeatView& view, const GameState& state) {
    std::uint64_t hash = Mix(seed, static_cast<std::uint64_t>(view.Seat));
    hash = Mix(hash, view.Own);
    hash = Mix(hash, view.Unknown);
    for (int seat = 1; seat <= 4; ++seat) {
        hash = Mix(hash, view.Known[seat]);
        hash = Mix(hash, view.Voids[seat] ^ static_cast<std::uint64_t>(view.Count[seat]));
    }
    for (int pos = 1; pos <= 4; ++pos) hash = Mix(hash, static_cast<std::uint64_t>(DeckNumber(state.Trick[pos])));
    hash = Mix(hash, static_cast<std::uint64_t>(state.TrickNo * 8 + state.PassDir));
    return hash;
}

// Successive halving over candidates: every candidate still in the field is played on the
// same deals, each round keeps the better half, and the rounds share the budget. Returns
// the candidate with the lowest mean score (the earlier one on a tie).
template <typename Deal, typename Play> int BestCandidate(int count, int budget, Deal deal, Play play) {
    std::vector<int> field(static_cast<std::size_t>(count));
    std::iota(field.begin(), field.end(), 0);
    std::vector<double> sum(static_cast<std::size_t>(count), 0.0);
    int rounds = 1;
    while ((1 << rounds) < count) ++rounds;
    int spent = 0;
    for (int round = 0; round < rounds; ++round) {
        const int share = (budget - spent) / (rounds - round);
        const int deals = std::max(1, share / static_cast<int>(field.size()));
        for (int d = 0; d < deals; ++d) {
            deal();
            for (const int candidate : field) sum[static_cast<std::size_t>(candidate)] += play(candidate);
            spent += static_cast<int>(field.size());
        }
        std::stable_sort(field.begin(), field.end(), [&](int a, int b) {
            return sum[static_cast<std::size_t>(a)] < sum[static_cast<std::size_t>(b)];
        });
        field.resize((field.size() + 1) / 2);
    }
    return field.front();
}

// The best of `count` candidates, each played out by `play` on the same deals of the cards
// the seat cannot see, drawn from what it has seen.
template <typename Play>
int BestOnSeenDeals(const GameState& state, int seat, const MasterOptions& options, int count, Play play) {
    const SeatView view = ViewOf(state, seat);
    DealRandom random{DecisionSeed(options.Seed, view, state)};
    PlayoutTable table{state, seat};
    return BestCandidate(
        count, options.Budget, [&] { table.Deal(SampleHands(view, random)); },
        [&](int candidate) { return play(table, static_cast<std::size_t>(candidate)); });
}

// The seat's legal cards, one of each run of cards that are worth the same: neighbours in
// a suit with no card between them that is still out or on the table (the queen of spades
// always stands alone).
std::vector<int> CandidateSlots(const GameState& state, int seat) {
    const CardSets sets = SetsOf(state, seat);
    std::vector<int> slots;
    CardCode previous = EmptySlot;
    for (CardMask legal = LegalCards(state, seat); legal != 0; legal &= legal - 1) {
        const CardCode card = LowestCard(legal);
        bool same = false;
        if (IsValidCard(previous) && previous.Suit == card.Suit && previous != QueenOfSpades && card != QueenOfSpades) {
            const unsigned between = RanksBelow(RankValue(card)) & ~RanksBelow(RankValue(previous) + 1);
            same = (between & ~SuitOf(sets.Hand | sets.Played, SuitIndex(card))) == 0;
        }
        if (!same) slots.push_back(SlotInSortedHand(sets.Hand, BitOf(card)));
        previous = card;
    }
    return slots;
}

// How much the seat would like to be rid of a card before trick play: the queen of spades
// and the cards above it first, then heart cards, then high cards of short suits.
int PassWish(CardCode card, int suitLength) {
    const int rank = RankValue(card);
    if (card == QueenOfSpades) return 40;
    if (card.Suit == SuitSpades) return rank > RankValue(QueenOfSpades) ? 30 : rank / 2;
    const int shortness = suitLength <= 3 ? 2 * (4 - suitLength) : 0;
    return rank + shortness + (IsHeart(card) ? 4 : 0);
}

constexpr int PassShortlist = 6;

} // namespace

OneBased<int, 3> MasterPlayer::ChoosePass(const GameState& state, int seat) {
    const OneBased<int, 3> listed = vesrin::ChoosePass(state, seat);
    if (seat < 1 || seat > SeatCount || state.PassDir < 1 || state.PassDir > 3 || state.HandCount[seat] < 3)
        return listed;

    std::vector<int> slots;
    for (int slot = 1; slot <= state.HandCount[seat] && slot <= CardsPerHand; ++slot)
        if (IsValidCard(state.HandCards[seat][slot])) slots.push_back(slot);
    const auto wish = [&](int slot) {
        const CardCode card = state.HandCards[seat][slot];
        return PassWish(card, CountSuit(state, seat, card.Suit));
    };
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return wish(a) > wish(b); });
    slots.resize(std::min<std::size_t>(slots.size(), PassShortlist));

    std::vector<OneBased<int, 3>> candidates{listed};
    const auto size = slots.size();
    for (std::size_t a = 0; a < size; ++a)
        for (std::size_t b = a + 1; b < size; ++b)
            for (std::size_t c = b + 1; c < size; ++c) {
                OneBased<int, 3> picks{0, slots[a], slots[b], slots[c]};
                OneBased<int, 3> sorted = picks, listedSorted = listed;
                std::sort(sorted.begin() + 1, sorted.end());
                std::sort(listedSorted.begin() + 1, listedSorted.end());
                if (sorted != listedSorted) candidates.push_back(picks);
            }

    const int best = BestOnSeenDeals(state, seat, options_, static_cast<int>(candidates.size()),
                                     [&](PlayoutTable& table, std::size_t candidate) {
                                         return table.PassThenPlay(candidates[candidate]);
                                     });
    return candidates[static_cast<std::size_t>(best)];
}

int MasterPlayer::ChooseCard(const GameState& state, int seat, int trickPos, EngineObserver& observer) {
    if (seat < 1 || seat > SeatCount) return 1;
    const std::vector<int> slots = CandidateSlots(state, seat);
    if (slots.empty()) return vesrin::ChooseCard(state, seat, trickPos, observer).Slot;
    if (slots.size() == 1) return slots.front();

    const int best = BestOnSeenDeals(state, seat, options_, static_cast<int>(slots.size()),
                                     [&](PlayoutTable& table, std::size_t candidate) {
                                         return table.PlayFrom(slots[candidate]);
                                     });
    return slots[static_cast<std::size_t>(best)];
}

} // namespace vesrin
