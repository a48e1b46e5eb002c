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

std::int64_t NumberOr0(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

// The length of a passport name in characters: code page 1251 has one byte each.
bool NameUsable(std::string_view name, std::size_t longest) {
    if (name.size() < 2 || name.size() > longest) return false;
    for (char c : name)
        if (!ChatAllowedByte(static_cast<unsigned char>(c))) return false;
    return true;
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
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
    switch (byte) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: break;
    }
    // The Cyrillic letters of code page 1251: А..я, Ё and ё.
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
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
    return NameUsable(nick, 12) && NameUsable(city, 15);
}

ChatBoard ReadChatBoard(std::string_view reply) {
    ChatBoard board;
    const std::vector<std::string_view> records = RecordsDollarStar(reply, kChatBoardSize);
    for (std::size_t i = 0; i < records.size() && i < board.size(); ++i) {
        const std::vector<std::string> fields = RecordFields(records[i]);
        const auto field = [&fields](std::size_t n) -> const std::string* {
            return n < fields.size() ? &fields[n] : nullptr;
        };
        ChatMessage& m = board[i];
        if (const auto* f = field(1)) m.Place = NumberOr0(*f);
        if (const auto* f = field(3)) m.Number = NumberOr0(*f);
        for (auto [n, target] : {std::pair{4u, &m.Nick}, std::pair{5u, &m.Country}, std::pair{6u, &m.City},
                                 std::pair{7u, &m.R07}, std::pair{8u, &m.R08}, std::pair{9u, &m.R09},
                                 std::pair{10u, &m.R10}})
            if (const auto* f = field(n)) *target = *f;
    }
    return board;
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
