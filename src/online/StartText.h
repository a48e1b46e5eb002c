#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesrin {

// The second configuration text the program fetches as its main window is made: the
// start announcement of this game and the addresses of its download pages. Entries are
// key "=" value "#" like the remote configuration; the announcement's value is itself
// five fields, each ended by "#": a flag ("Y" shows it), three lines and a number.

inline constexpr std::string_view kStartNewsKey = "NewsVesrin5.3";
inline constexpr std::string_view kDownloadLinkKey = "DownLoad_Link_Vesrin";
inline constexpr std::string_view kGooglePlayLinkKey = "Google_Play_Link_Vesrin";

struct StartText {
    bool AnnouncementOn = false;
    std::array<std::string, 3> Lines; // the three lines of the attention box
    long long Number = 0;
    std::string DownloadLink;   // empty without the entry
    std::string GooglePlayLink; // empty without the entry
    bool operator==(const StartText&) const = default;
};

// Reads the text (UTF-8 bytes, kept as they are). A missing or cut entry leaves the
// announcement off and the address empty; nothing in the text can fail the reading.
StartText ParseStartText(std::string_view text);

} // namespace vesrin
