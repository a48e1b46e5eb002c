#include "online/StartText.h"

#include "online/RemoteConfig.h"

#include <charconv>
#include <optional>

namespace vesrin {

namespace {

// The text right after the first "key=" of the text; nullopt without one.
std::optional<std::string_view> AfterKey(std::string_view text, std::string_view key) {
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string_view::npos) {
        const std::size_t equals = at + key.size();
        if (equals < text.size() && text[equals] == '=') return text.substr(equals + 1);
        at += 1;
    }
    return std::nullopt;
}

} // namespace

StartText ParseStartText(std::string_view text) {
    StartText start;
    if (const auto rest = AfterKey(text, kStartNewsKey)) {
        // Five fields, each up to its "#"; an entry that is cut short announces nothing,
        // since a half-sent announcement would show a wrong box at every start.
        std::array<std::string_view, 5> fields{};
        std::string_view left = *rest;
        bool complete = true;
        for (std::string_view& field : fields) {
            const std::size_t hash = left.find('#');
            if (hash == std::string_view::npos) {
                complete = false;
                break;
            }
            field = left.substr(0, hash);
            left.remove_prefix(hash + 1);
        }
        if (complete) {
            start.AnnouncementOn = fields[0] == "Y";
            for (std::size_t i = 0; i < 3; ++i) start.Lines[i] = std::string(fields[i + 1]);
            long long number = 0;
            const auto [end, error] = std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), number);
            if (error == std::errc() && end == fields[4].data() + fields[4].size()) start.Number = number;
        }
    }
    start.DownloadLink = ConfigValue(text, kDownloadLinkKey).value_or(std::string());
    start.GooglePlayLink = ConfigValue(text, kGooglePlayLinkKey).value_or(std::string());
    return start;
}

} // namespace vesrin
