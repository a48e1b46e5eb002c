#include "online/ClubReplies.h"

#include "online/ServiceReplies.h"

#include <charconv>

namespace vesrin {

std::vector<AccountTopEntry> ReadAccountTopTen(std::string_view reply) {
    std::vector<AccountTopEntry> entries;
    for (const std::string_view record : RecordsDollarStar(reply, 10)) {
        const std::vector<std::string> f = RecordFields(record);
        const auto at = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        AccountTopEntry e;
        e.Nick = at(2);
        e.City = at(3);
        e.Country = at(4);
        if (!at(5).empty()) e.Country = at(5);
        if (!at(6).empty()) e.Sex = at(6)[0];
        e.Rating = ReadRating(at(7));
        entries.push_back(std::move(e));
    }
    return entries;
}

std::optional<InfoValues> ReadInfoReply(std::string_view reply) {
    if (HasMarker(reply, kMarkerNo)) return std::nullopt;
    InfoValues info;
    if (reply.find('$') == std::string_view::npos) return info;
    const std::vector<std::string> f = RecordFields(RecordAfterDollar(reply), '~');
    for (std::size_t i = 0; i < info.size(); ++i)
        if (i + 1 < f.size()) info[i] = f[i + 1];
    return info;
}

std::optional<long long> ReadPointsReply(std::string_view reply) {
    if (HasMarker(reply, kMarkerNo) || reply.find('$') == std::string_view::npos) return std::nullopt;
    const std::string_view record = RecordAfterDollar(reply);
    std::size_t start = 0;
    while (start < record.size() && record[start] == ' ') ++start;
    long long value = 0;
    const char* begin = record.data() + start;
    const auto [end, error] = std::from_chars(begin, record.data() + record.size(), value);
    if (error != std::errc() || end == begin) return std::nullopt;
    return value;
}

long long PointsForAccountPlace(long long place) {
    if (place == 1) return 25;
    return place >= 2 && place <= 10 ? 10 : 0;
}

std::string BodyValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (c == '%')
            value += "%25";
        else if (c == '+')
            value += "%2B";
        else
            value += c;
    }
    return value;
}

std::string CleanInfoText(std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (c == '$' || c == '~' || c == '&' || c == '=') c = ' ';
    return clean;
}

} // namespace vesrin
