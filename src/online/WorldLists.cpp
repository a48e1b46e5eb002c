#include "online/WorldLists.h"

#include "online/ClubReplies.h"
#include "online/ServiceReplies.h"
#include "online/ServiceRequests.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vesrin {
namespace {

bool IsCyrillicLetter(unsigned char b) {
    // "А".."я" are one run in code page 1251; "Ё" and "ё" stand apart.
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

bool IsLatinOrSign(unsigned char b) {
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) return true;
    switch (b) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
    }
}

// A place or score field: the whole field is the number, so "7x" is not 7 but 0, like
// any other field that is not a number (the chat's message numbers come this way too).
long long NumberOf(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

// Field i of a record, or nothing when the record is shorter.
const std::string* Field(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? &fields[i] : nullptr;
}

} // namespace

NameCheck CheckTopTenName(std::string_view text, NameKind kind) {
    if (text.empty()) return NameCheck::Invalid;
    if (kind == NameKind::Nick && text.size() > kTopTenNickMax) return NameCheck::Invalid;
    if (kind == NameKind::City && text.size() > kTopTenCityMax) return NameCheck::Invalid;
    if (kind != NameKind::Character && text.size() == 1) return NameCheck::Invalid;
    NameCheck result = NameCheck::Latin;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (IsCyrillicLetter(b)) result = NameCheck::Cyrillic;
        else if (!IsLatinOrSign(b)) return NameCheck::Invalid;
    }
    return result;
}

std::optional<CountryCode> ParseCountryCode(std::string_view code) {
    if (code.size() != 5 || code[1] != '-' || code[0] < '1' || code[0] > '6') return std::nullopt;
    int number = 0;
    for (char c : code.substr(2)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return CountryCode{code[0] - '0', number};
}

std::string WriteCountryCode(CountryCode code) {
    const int continent = code.Continent < 1 ? 1 : code.Continent > 6 ? 6 : code.Continent;
    const int number = code.Number < 0 ? 0 : code.Number > 999 ? 999 : code.Number;
    char text[8];
    std::snprintf(text, sizeof text, "%d-%03d", continent, number);
    return text;
}

int TopTenGameId(int gameId) { return gameId > 80 ? gameId + 720 : gameId; }

bool IsCycleList(ListKind kind) {
    return kind == ListKind::AccountCycle || kind == ListKind::WindowsCycle || kind == ListKind::AndroidCycle;
}

int CycleListGameId(ListKind kind) {
    const int gid = TopTenGameId(kServiceGameId);
    switch (kind) {
    case ListKind::AccountCycle: return gid + 300;
    case ListKind::WindowsCycle: return gid;
    case ListKind::AndroidCycle: return gid + 100;
    default: return 0;
    }
}

ListKind MenuViewerKind(ListKind lastShown) { return IsCycleList(lastShown) ? lastShown : ListKind::WindowsCycle; }

QorRecords ReadWorldRecords(std::string_view reply) {
    QorRecords records{};
    std::size_t n = 0;
    for (std::string_view record : RecordsDollarStar(reply, records.size())) {
        const std::vector<std::string> fields = RecordFields(record);
        QorRecord& r = records[n++];
        if (const auto* f = Field(fields, 1)) r.Place = NumberOf(*f);
        if (const auto* f = Field(fields, 3)) r.Score = NumberOf(*f);
        std::string* texts[] = {&r.Nick, &r.Country, &r.City, &r.R07, &r.R08, &r.R09, &r.R10};
        for (std::size_t i = 0; i < std::size(texts); ++i)
            if (const auto* f = Field(fields, 4 + i)) *texts[i] = *f;
    }
    return records;
}

QorTop10s ReadAccountTopTenRows(std::string_view reply) {
    QorTop10s rows{};
    const std::vector<QorTop10> entries = ReadAccountTopTen(reply);
    for (std::size_t i = 0; i < entries.size() && i < rows.size(); ++i) rows[i] = entries[i];
    return rows;
}

bool IsShownNick(std::string_view nick) { return !nick.empty() && nick != "#"; }

std::string ShowRating(double rating) {
    if (!std::isfinite(rating)) rating = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rating);
    std::string shown = text;
    if (shown == "-0.000") shown = "0.000";
    for (char& c : shown)
        if (c == '.') c = ',';
    return shown;
}

bool SendEnabledOnOpen(std::string_view nick, std::string_view city) {
    return CheckTopTenName(nick, NameKind::Nick) != NameCheck::Invalid &&
           CheckTopTenName(city, NameKind::City) != NameCheck::Invalid;
}

bool SendEnabledAfterPassport(std::string_view nick, std::string_view city, bool sent) {
    return !sent && CheckTopTenName(nick, NameKind::Nick) == NameCheck::Latin &&
           CheckTopTenName(city, NameKind::City) != NameCheck::Invalid;
}

bool PassportComplete(std::string_view nick, std::string_view city) { return SendEnabledOnOpen(nick, city); }

} // namespace vesrin
