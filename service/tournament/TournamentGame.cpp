// The referee of a tournament game: every frame is checked against the sender's seat,
// the state of the hand and the rules before the engine sees it.

#include "tournament/TournamentGame.h"

#include "engine/Rules.h"
#include "engine/Seats.h"
#include "net/TableFrames.h"
#include "net/TableMessages.h"

namespace vesrin::service {

// Pauses, sounds, pictures and announcements do not exist for the referee.
class TournamentGame::Silent : public EngineObserver {};

// The referee never lets the engine choose: every seat is a remote player. The engine
// still asks for a pass choice it then replaces by the player's own.
class TournamentGame::NoChoice : public ComputerPlayers {
public:
    OneBased<int, 3> ChoosePass(const GameState&, int) override { return {0, 1, 2, 3}; }
    int ChooseCard(const GameState&, int, int, EngineObserver&) override { return 0; }
};

TournamentGame::TournamentGame(int tableNumber)
    : limit_(tableNumber <= 5 ? 50 : 100), observer_(std::make_unique<Silent>()), players_(std::make_unique<NoChoice>()) {
    state_.TourMode = true;
    state_.TourSeat = 1;
    state_.ProfileSlot = 8;
    state_.CardFlight = false;
    state_.ShootMoon = true;
    state_.Limit50 = limit_ == 50;
    flow_ = std::make_unique<GameFlow>(state_, *observer_, *players_, 1);
}

TournamentGame::~TournamentGame() = default;

int TournamentGame::SeatOf(int tourSeat) { return LocalSeatOfNetSeat(1, tourSeat); }

bool TournamentGame::DealDue() const { return dealDue_ && !Over(); }

bool TournamentGame::Over() const { return state_.Phase == PhaseOf::GameFinished; }

std::string TournamentGame::Deal(const std::array<int, 52>& deckNumbers) {
    if (!DealDue()) return {};
    bool seen[53] = {};
    DealData deal;
    for (int pos = 1; pos <= 52; ++pos) {
        const int n = deckNumbers[static_cast<std::size_t>(pos - 1)];
        if (n < 1 || n > 52 || seen[n]) return {};
        seen[n] = true;
        deal.Deck[pos] = CardOfDeckNumber(n);
        deal.DeckRank[pos] = static_cast<std::uint8_t>(RankValue(deal.Deck[pos]));
    }
    deal.ShootMoon = true;
    deal.Limit50 = limit_ == 50;
    if (!flow_->FillTournamentHands(deal)) return {};
    flow_->StartHand(hands_ > 0);
    ++hands_;
    dealDue_ = false;
    return EncodeDeal(deal);
}

std::vector<int> TournamentGame::Awaited() const {
    const GameState& s = state_;
    if (Over() || dealDue_ || hands_ == 0) return {};
    if (s.StartState == 1) return {1};
    if (s.Phase == PhaseOf::Passing) {
        std::vector<int> owing;
        for (int tourSeat = 2; tourSeat <= 4; ++tourSeat)
            if (s.PassPicks[SeatOf(tourSeat)][1] == 0) owing.push_back(tourSeat);
        if (owing.empty()) owing.push_back(1);
        return owing;
    }
    if (s.Phase >= 1 && s.Phase <= 4) return {NetSeatOfLocalSeat(1, s.Phase)};
    if (s.Phase == PhaseOf::TrickFull || s.Phase == PhaseOf::HandOver || s.Phase == PhaseOf::HandAccounted) return {1};
    return {};
}

std::array<int, 4> TournamentGame::Totals() const {
    if (Over()) return finalTotals_;
    std::array<int, 4> totals{};
    for (int tourSeat = 1; tourSeat <= 4; ++tourSeat)
        totals[static_cast<std::size_t>(tourSeat - 1)] = state_.Totals[SeatOf(tourSeat)];
    return totals;
}

std::array<int, 4> TournamentGame::Results() const {
    std::array<int, 4> results{};
    if (!Over()) return results;
    // After the summing up the engine's totals are the relative results.
    for (int tourSeat = 1; tourSeat <= 4; ++tourSeat)
        results[static_cast<std::size_t>(tourSeat - 1)] = state_.Totals[SeatOf(tourSeat)];
    return results;
}

FrameVerdict TournamentGame::Take(int tourSeat, std::string_view bytes) {
    FrameVerdict verdict;
    if (tourSeat < 1 || tourSeat > 4) return verdict;
    const DecodedFrame decoded = DecodeFrame(bytes, FrameSource::Player);
    // A frame must be whole and carry the seat of the connection it came on.
    if (decoded.Status != DecodeStatus::Ok || decoded.Length != bytes.size() || decoded.Frame.Seat != tourSeat)
        return verdict;
    const TableFrame& f = decoded.Frame;
    const GameState& s = state_;
    switch (f.Kind) {
    case FrameKind::Chat:
        verdict.Accepted = verdict.Relay = true;
        return verdict;
    case FrameKind::Leave:
        verdict.Accepted = verdict.Leave = true;
        return verdict;
    case FrameKind::TimeOut:
        verdict.Accepted = verdict.TimeOut = !Over();
        return verdict;
    case FrameKind::GameOver:
        if (tourSeat == 1) {
            verdict.Accepted = true;
            verdict.Reported = f.Results;
        }
        return verdict;
    default:
        break;
    }
    if (Over() || hands_ == 0 || dealDue_) return verdict;
    switch (f.Kind) {
    case FrameKind::NextDeal:
        if (tourSeat != 1 || s.Phase != PhaseOf::HandAccounted) return verdict;
        dealDue_ = true;
        verdict.Accepted = verdict.DealNext = true;
        return verdict;
    case FrameKind::Start:
        if (tourSeat != 1 || s.StartState != 1 || f.WithPass != (s.Phase == PhaseOf::Passing)) return verdict;
        flow_->ReceiveStart(f.WithPass);
        verdict.Accepted = verdict.Relay = true;
        return verdict;
    case FrameKind::PassChoice:
        return TakePassChoice(tourSeat, f.Slots);
    case FrameKind::PassExchange:
        if (tourSeat != 1) return verdict;
        return TakeExchange(f.Slots);
    case FrameKind::CardPlay:
        return TakeCard(tourSeat, f.Slots[0]);
    case FrameKind::Sweep:
        if (tourSeat != 1 || s.Phase != PhaseOf::TrickFull) return verdict;
        flow_->ReceiveSweep();
        verdict.Accepted = verdict.Relay = true;
        return verdict;
    case FrameKind::HandEnd:
        if (tourSeat != 1 || s.Phase != PhaseOf::HandOver) return verdict;
        flow_->ReceiveHandEnd();
        verdict.Accepted = verdict.Relay = true;
        if (state_.Phase == PhaseOf::LimitReached) {
            // The server sums the game up itself; "o" of TourSeat 1 is only compared.
            finalTotals_ = Totals();
            flow_->FinishGame(false);
            verdict.GameOver = true;
        }
        return verdict;
    default:
        return verdict;
    }
}

namespace {

// Three distinct slots of the seat's hand that hold cards.
bool ValidPicks(const GameState& s, int seat, const OneBased<int, 3>& picks) {
    for (int r = 1; r <= 3; ++r) {
        if (picks[r] < 1 || picks[r] > CardsPerHand || s.HandCards[seat][picks[r]].IsEmpty()) return false;
        for (int other = 1; other < r; ++other)
            if (picks[other] == picks[r]) return false;
    }
    return true;
}

OneBased<int, 3> Group(const std::array<int, 12>& slots, int group) {
    OneBased<int, 3> picks{};
    for (int r = 1; r <= 3; ++r) picks[r] = slots[static_cast<std::size_t>(group * 3 + r - 1)];
    return picks;
}

} // namespace

FrameVerdict TournamentGame::TakePassChoice(int tourSeat, const std::array<int, 12>& slots) {
    FrameVerdict verdict;
    const GameState& s = state_;
    const int seat = SeatOf(tourSeat);
    // TourSeat 1 passes with the exchange; each other seat chooses once.
    if (tourSeat == 1 || s.StartState != 2 || s.Phase != PhaseOf::Passing || s.PassPicks[seat][1] != 0) return verdict;
    const OneBased<int, 3> picks = Group(slots, 0);
    if (!ValidPicks(s, seat, picks)) return verdict;
    flow_->ReceivePassPicks(seat, picks);
    verdict.Accepted = verdict.Relay = true;
    return verdict;
}

FrameVerdict TournamentGame::TakeExchange(const std::array<int, 12>& slots) {
    FrameVerdict verdict;
    GameState& s = state_;
    if (s.StartState != 2 || s.Phase != PhaseOf::Passing || !s.PassReady) return verdict;
    OneBased<OneBased<int, 3>, 3> others{};
    for (int group = 0; group < 4; ++group) {
        const int tourSeat = ExchangeOrder[group];
        const int seat = SeatOf(tourSeat);
        const OneBased<int, 3> picks = Group(slots, group);
        if (!ValidPicks(s, seat, picks)) return verdict;
        // TourSeat 1 passes its own three cards; the others' must be what they chose.
        if (tourSeat != 1 && picks != s.PassPicks[seat]) return verdict;
        if (tourSeat == 1)
            s.PassPick = picks;
        else
            others[seat] = picks;
    }
    flow_->ReceiveExchange(others);
    verdict.Accepted = verdict.Relay = true;
    return verdict;
}

FrameVerdict TournamentGame::TakeCard(int tourSeat, int slot) {
    FrameVerdict verdict;
    const GameState& s = state_;
    const int seat = SeatOf(tourSeat);
    if (s.StartState != 2 || s.Phase != seat || s.TrickPos > 4) return verdict;
    if (slot < 1 || slot > CardsPerHand || s.HandCards[seat][slot].IsEmpty() || CardError(s, seat, slot) != 0)
        return verdict;
    flow_->PlayCard(seat, slot, false);
    verdict.Accepted = verdict.Relay = true;
    return verdict;
}

} // namespace vesrin::service
