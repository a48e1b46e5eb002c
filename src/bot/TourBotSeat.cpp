#include "bot/TourBotSeat.h"

#include "bot/BotSteps.h"

#include "engine/Rules.h"
#include "engine/Seats.h"
#include "online/ServiceClient.h"
#include "online/ServiceReplies.h"

#include <QTimer>

#include <charconv>
#include <chrono>
#include <iostream>

namespace vesrin {

namespace {

// A table record of the registry: field 2 the server's address, 3 the port of table 1,
// then eight fields for each seat starting with its nick.
constexpr std::size_t NickField(int seat) { return 7 + 8 * static_cast<std::size_t>(seat - 1); }

std::string Field(const std::vector<std::string>& fields, std::size_t n) { return n < fields.size() ? fields[n] : std::string(); }

// Microseconds of the wall clock, cut to twelve digits so that they fit a chat line.
long long NowMicros() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1'000'000'000'000LL;
}

long long NumberOr(std::string_view text, long long fallback) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

} // namespace

// The engine's moments for a headless tournament seat: the moves go to the server, the
// tricks are counted for the misbehaviour flags. Pauses, sounds and pictures do not exist.
class TourBotSeat::Observer : public EngineObserver {
public:
    explicit Observer(TourBotSeat& bot) : bot_(bot) {}
    ProfileFigures LoadProfileFigures(int) override { return {bot_.options_.Nick, 0, 0, 0.0}; }
    void Announce(std::string_view payload) override {
        bot_.link_->SendFrame(payload);
        if (bot_.options_.ProbeLatency && payload.substr(0, 2) == "h9") bot_.link_->SendChat(std::to_string(NowMicros()));
    }
    void TrickResolved(int, int, int) override { bot_.TrickDone(); }

private:
    TourBotSeat& bot_;
};

TourBotSeat::TourBotSeat(TourBotOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    observer_ = std::make_unique<Observer>(*this);
    flow_ = std::make_unique<GameFlow>(state_, *observer_, players_, options_.Seed);
    link_ = std::make_unique<TableServerLink>(*flow_);
    state_.CardFlight = false;

    TableServerLinkHooks& hooks = link_->Hooks;
    hooks.MessageHandled = [this] { Drive(); };
    hooks.ChatReceived = [this](int, const std::string& text) {
        const long long sent = NumberOr(text, -1);
        if (!options_.ProbeLatency || sent < 0) return;
        long long delay = NowMicros() - sent;
        if (delay < 0) delay += 1'000'000'000'000LL;
        std::cout << "latency_us " << delay << '\n';
    };
    hooks.TableFinished = [this] {
        tableFinished_ = true;
        Drive();
    };
    const auto brokenOff = [this](const char* why) {
        return [this, why](int tourSeat) {
            const std::string name = state_.SeatNames[LocalSeatOfNetSeat(link_->TourSeat(), tourSeat)];
            std::cerr << "Player " << name << " (seat " << tourSeat << ") " << why << "\n";
            End(TourBotBrokenOff);
        };
    };
    hooks.PlayerLeft = brokenOff("interrupted the game!");
    hooks.TimeRanOut = brokenOff("time is up!");
    hooks.ConnectionLost = [this] {
        std::cerr << "Lost connection with the server!\n";
        End(TourBotBrokenOff);
    };
    hooks.ConnectionFailed = [this] {
        std::cerr << "Server connection error!\n";
        End(TourBotNoConnect);
    };
}

TourBotSeat::~TourBotSeat() { link_.reset(); }

std::optional<int> TourBotSeat::Start() {
    ServiceClient client;
    const std::string base = options_.Service.toStdString();
    const ServiceReply account = client.Send(base + "/account", AccountRead(options_.Nick, options_.Password));
    if (!account.Connected) return TourBotNoConnect;
    if (!HasMarker(account.Body, kMarkerOk)) return TourBotSignInFailed;
    const std::vector<std::string> user = RecordFields(RecordAfterDollar(account.Body));

    ClientValues me;
    me.Nick = options_.Nick;
    me.City = Field(user, 1).empty() ? "X" : Field(user, 1);
    me.Country = Field(user, 2).empty() ? "X" : Field(user, 2);
    me.Sex = Field(user, 4).empty() ? 'M' : Field(user, 4)[0];
    const std::vector<std::string> standing =
        RecordFields(RecordAfterDollar(client.Send(base + "/tour", StandingRead(kServiceGameId, me.Nick)).Body));
    me.Score = NumberOr(Field(standing, 1), 0);
    me.Kon = NumberOr(Field(standing, 2), 0);
    me.Rating = NumberOr(Field(standing, 3), 0);
    const ServiceReply ip = client.ServiceGet(base + "/get_ip.php");
    me.IP = ip.Connected && !ip.Body.empty() ? ip.Body : "X";

    // Several players may reach for the same seat at once: the registry gives it to one,
    // the others read the table again and take the next.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const ServiceReply list = client.Send(base + "/tour", TableListRead(kServiceGameId));
        if (!list.Connected) return TourBotNoConnect;
        const auto records = RecordsDollarStar(list.Body, 10);
        if (records.size() != 10) return TourBotNoConnect;
        const std::vector<std::string> first = RecordFields(records.front());
        const QString address = QString::fromStdString(Field(first, 2));
        const long long basePort = NumberOr(Field(first, 3), 0) - 1;
        int table = 0;
        int seat = 0;
        for (int t = 1; t <= 10 && seat == 0; ++t) {
            if (options_.Table != 0 && t != options_.Table) continue;
            const std::vector<std::string> record = RecordFields(records[static_cast<std::size_t>(10 - t)]);
            for (int k = 1; k <= 4 && seat == 0; ++k)
                if (Field(record, NickField(k)) == "X") {
                    table = t;
                    seat = k;
                }
        }
        if (seat == 0 || basePort <= 0) return TourBotNoSeat;
        const std::string reply =
            client.Send(base + "/tour", SeatWrite(kServiceGameId, table, seat, SeatAction::Take, me, options_.Password)).Body;
        if (HasMarker(reply, kMarkerIs)) continue;
        if (!HasMarker(reply, kMarkerOk)) return TourBotNoSeat;
        std::cout << "seat " << seat << " table " << table << std::endl;
        link_->Open(address, static_cast<quint16>(basePort + table), seat, table);
        if (options_.StopAfter == 0) stopped_ = true;
        return std::nullopt;
    }
    return TourBotNoSeat;
}

void TourBotSeat::TrickDone() {
    ++tricks_;
    if (tricks_ == options_.StopAfter) stopped_ = true;
    if (tricks_ == options_.LeaveAfter || tricks_ == options_.DropAfter) {
        // Not inside the engine's step: the link goes after it.
        const bool leave = tricks_ == options_.LeaveAfter;
        stopped_ = true;
        QTimer::singleShot(0, this, [this, leave] {
            if (leave)
                link_->Leave();
            else
                link_->Close();
            End(TourBotBrokenOff);
        });
    }
}

void TourBotSeat::Drive() {
    if (driving_ || ended_) return;
    driving_ = true;
    while (!ended_ && Step()) {
    }
    driving_ = false;
}

bool TourBotSeat::Step() {
    GameState& s = state_;
    GameFlow& flow = *flow_;
    if (!s.InGame() || !s.TourMode || stopped_) return false;
    if (s.Phase == PhaseOf::GameFinished) {
        if (!resultsPrinted_ && s.ResultsShown) {
            resultsPrinted_ = true;
            PrintTotals("results");
        }
        if (tableFinished_) End(TourBotFinished);
        return false;
    }
    if (s.Phase == PhaseOf::LimitReached && !totalsPrinted_) {
        totalsPrinted_ = true;
        PrintTotals("totals");
    }
    if (s.Phase == LocalSeat && s.StartState == 2) {
        const int trickPos = s.TrickPos;
        PlayOwnCard();
        return s.TrickPos != trickPos || s.Phase != LocalSeat;
    }
    return ClickThroughStep(s, flow, players_).value_or(false);
}

void TourBotSeat::PrintTotals(const char* word) const {
    std::cout << word;
    for (int tourSeat = 1; tourSeat <= 4; ++tourSeat)
        std::cout << ' ' << state_.Totals[LocalSeatOfNetSeat(link_->TourSeat(), tourSeat)];
    std::cout << std::endl;
}

void TourBotSeat::PlayOwnCard() {
    GameState& s = state_;
    if (options_.SendIllegal && !illegalSent_) {
        // A card the rules forbid now, when the hand has one: the server must ignore it.
        for (int slot = 1; slot <= CardsPerHand; ++slot)
            if (!s.HandCards[LocalSeat][slot].IsEmpty() && CardError(s, LocalSeat, slot) != 0) {
                illegalSent_ = true;
                link_->SendFrame("h9" + std::string(1, static_cast<char>('0' + slot / 10)) +
                                 std::string(1, static_cast<char>('0' + slot % 10)));
                break;
            }
    }
    flow_->BottomHandClick(players_.ChooseCard(s, LocalSeat, s.TrickPos, *observer_), MouseButton::Left);
    if (options_.SendIllegal && !outOfTurnSent_ && s.Phase >= 1 && s.Phase <= 3 && !s.HandCards[LocalSeat][1].IsEmpty()) {
        // Right after the own card the next seat is to play: a second card of this seat
        // now is out of turn, and the server must neither take nor relay it.
        outOfTurnSent_ = true;
        link_->SendFrame("h901");
    }
}

void TourBotSeat::End(int exitCode) {
    if (ended_) return;
    ended_ = true;
    link_->Close();
    QTimer::singleShot(0, this, [this, exitCode] { emit Finished(exitCode); });
}

} // namespace vesrin
