#include "tournament/TourRecords.h"

#include "online/ServiceReplies.h"

#include <charconv>
#include <vector>

namespace vesrin {
namespace {

long long Number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Field i of a record's fields, or nothing when the record is shorter (the last piece
// of RecordFields is the one after the separator added at the end, not a field).
const std::string* Field(const std::vector<std::string>& fields, std::size_t i) {
    return i + 1 < fields.size() ? &fields[i] : nullptr;
}

// Eight fields from `first` on: nick, score, games, rating, country, city, sex, address.
void ReadClient(const std::vector<std::string>& f, std::size_t first, ClientValues& c) {
    if (const auto* v = Field(f, first)) c.Nick = *v;
    if (const auto* v = Field(f, first + 1)) c.Score = Number(*v);
    if (const auto* v = Field(f, first + 2)) c.Kon = Number(*v);
    if (const auto* v = Field(f, first + 3)) c.Rating = Number(*v);
    if (const auto* v = Field(f, first + 4)) c.Country = *v;
    if (const auto* v = Field(f, first + 5)) c.City = *v;
    if (const auto* v = Field(f, first + 6); v != nullptr && !v->empty()) c.Sex = v->front();
    if (const auto* v = Field(f, first + 7)) c.IP = *v;
}

} // namespace

TableList ReadTableList(std::string_view reply) {
    TableList tables{};
    const auto records = RecordsDollarStar(reply, kTourTables);
    for (std::size_t r = 0; r < records.size(); ++r) {
        TQorTable_4& t = tables[static_cast<std::size_t>(kTourTables) - 1 - r];
        const std::vector<std::string> f = RecordFields(records[r]);
        if (const auto* v = Field(f, 2)) t.IP = *v;
        if (const auto* v = Field(f, 3)) t.Port = Number(*v);
        if (const auto* v = Field(f, 4)) t.Free = *v;
        if (const auto* v = Field(f, 5)) t.R1 = Number(*v);
        if (const auto* v = Field(f, 6)) t.R2 = *v;
        for (std::size_t seat = 0; seat < t.Seats.size(); ++seat) ReadClient(f, 7 + 8 * seat, t.Seats[seat]);
    }
    return tables;
}

ServerInfo ReadServerInfo(std::string_view reply) {
    ServerInfo info;
    const std::vector<std::string> f = RecordFields(RecordAfterDollar(reply));
    if (const auto* v = Field(f, 1); v != nullptr && !v->empty()) info.Flag = v->front();
    if (const auto* v = Field(f, 2)) info.Welcome = *v;
    return info;
}

std::string WelcomeShown(std::string_view welcome) {
    std::string shown(welcome);
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}

SeatWriteResult ReadSeatWrite(std::string_view reply) {
    if (HasMarker(reply, kMarkerIs)) return SeatWriteResult::Taken;
    if (HasMarker(reply, kMarkerOk)) return SeatWriteResult::Done;
    return SeatWriteResult::Failed;
}

ClientValues ReadSeat(std::string_view reply) {
    ClientValues client;
    const std::string_view record = RecordAfterDollar(reply);
    if (record.empty()) return client;
    ReadClient(RecordFields(record), 1, client);
    return client;
}

std::optional<Standing> ReadStanding(std::string_view reply) {
    if (reply.find('$') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> f = RecordFields(RecordAfterDollar(reply));
    Standing s;
    if (const auto* v = Field(f, 1)) s.Score = Number(*v);
    if (const auto* v = Field(f, 2)) s.Kon = Number(*v);
    if (const auto* v = Field(f, 3)) s.Rating = Number(*v);
    return s;
}

TourTopTen ReadTourTopTen(std::string_view reply) {
    TourTopTen top{};
    const auto records = RecordsDollarStar(reply, top.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        TourTopEntry& e = top[r];
        const std::vector<std::string> f = RecordFields(records[r]);
        if (const auto* v = Field(f, 1)) e.Place = Number(*v);
        if (const auto* v = Field(f, 3)) e.Score = Number(*v);
        std::string* texts[] = {&e.Nick, &e.Country, &e.City, &e.R07, &e.R08, &e.R09, &e.R10};
        for (std::size_t i = 0; i < std::size(texts); ++i)
            if (const auto* v = Field(f, 4 + i)) *texts[i] = *v;
    }
    return top;
}

std::optional<long long> ReadTourPlace(std::string_view reply) { return NumberAfterLastDollar(reply); }

ClientValues FreeSeatRecord(char sex) {
    ClientValues free;
    free.Sex = sex;
    return free;
}

} // namespace vesrin
