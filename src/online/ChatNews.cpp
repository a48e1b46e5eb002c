#include "online/ChatNews.h"

#include "base/FileBytes.h"
#include "online/ServiceReplies.h"

#include <charconv>
#include <vector>

namespace vesrin {

namespace {

bool OnLine(const std::vector<std::string_view>& lines, std::size_t index) {
    return index < lines.size() && lines[index] == "1";
}

} // namespace

std::optional<std::int32_t> DecimalLine(std::string_view line) {
    std::int32_t value = 0;
    const char* end = line.data() + line.size();
    const auto [at, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

ChatFileState ParseChatFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    ChatFileState state;
    state.SeenNumber = lines.empty() ? 0 : DecimalLine(lines[0]).value_or(0);
    state.LastAtBottom = OnLine(lines, 1);
    state.OpenOnNew = OnLine(lines, 2);
    return state;
}

std::string FormatChatFile(const ChatFileState& state) {
    return JoinCrLfLines(
        {std::to_string(state.SeenNumber), state.LastAtBottom ? "1" : "0", state.OpenOnNew ? "1" : "0"});
}

std::int32_t ParseNewsFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    return lines.empty() ? 0 : DecimalLine(lines[0]).value_or(0);
}

std::string FormatNewsFile(std::int32_t number) { return JoinCrLfLines({std::to_string(number)}); }

std::int32_t NewsNumberFromPage(std::string_view page) {
    const std::size_t at = page.find(kNewsMarker);
    if (at == std::string_view::npos) return 0;
    const std::string_view digits = page.substr(at + kNewsMarker.size(), kNewsDigits);
    return DecimalLine(digits).value_or(0);
}

bool ChatAllowedByte(unsigned char byte) {
    const char typed = static_cast<char>(byte);
    return CheckTopTenName(std::string_view(&typed, 1), NameKind::Character) != NameCheck::Invalid;
}

std::string ChatSendText(std::string_view cp1251) {
    std::string sent(cp1251);
    for (char& c : sent)
        if (!ChatAllowedByte(static_cast<unsigned char>(c))) c = '_';
    return sent;
}

std::string ChatShownText(std::string_view sent) {
    std::string shown(sent);
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title) {
    return std::string(time) + "_" + std::string(date) + "_" + ChatSendText(title);
}

bool ChatPassportUsable(std::string_view nick, std::string_view city) {
    return CheckTopTenName(nick, NameKind::Nick) != NameCheck::Invalid &&
           CheckTopTenName(city, NameKind::City) != NameCheck::Invalid;
}

WorldResultValues ChatPostValues(const ChatPost& post) {
    WorldResultValues values;
    values.Gid = kChatGameId;
    values.Nick = post.Nick;
    values.City = post.City;
    values.Country = post.Country;
    values.Score = post.Number;
    values.R7 = std::string(1, post.Sex);
    values.R9 = post.Stamp;
    values.R10 = post.Text;
    return values;
}

} // namespace vesrin
