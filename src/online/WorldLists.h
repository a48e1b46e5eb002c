#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vesrin {

// The world lists and the player's public identity: the name rule of nicks and cities,
// the country codes, the records of the lists as the service sends them, the game
// identifiers that tell the lists apart and the way the windows write ratings. Texts
// are code page 1251 bytes, as the settings and the service keep them.

// What `CheckTopTenName` says of a text.
enum class NameCheck {
    Invalid = 1,  // empty, too short or long, or a character outside the allowed set
    Cyrillic = 2, // valid, with at least one Cyrillic letter
    Latin = 3,    // valid, Latin letters, digits and the eight signs only
};

// What the text is: a whole nick (at most 12 characters), a whole city (at most 15), or
// one typed character, which may be alone.
enum class NameKind { Character = 0, Nick = 1, City = 2 };

inline constexpr std::size_t kTopTenNickMax = 12;
inline constexpr std::size_t kTopTenCityMax = 15;

NameCheck CheckTopTenName(std::string_view cp1251, NameKind kind);

// A country code "C-NNN": the continent digit 1..6 and the country's number in its
// continent's list (0 "Unknown").
struct CountryCode {
    int Continent = 1;
    int Number = 1;
};

// The code's continent and number; nothing for a text that is not of the form.
std::optional<CountryCode> ParseCountryCode(std::string_view code);
// "C-NNN" with leading zeros; numbers outside 0..999 are clamped.
std::string WriteCountryCode(CountryCode code);

// The four lists of the service's world top ten, told apart by the game identifier.
enum class ListKind {
    AccountRating = 1,
    AccountCycle = 2,
    WindowsCycle = 3,
    AndroidCycle = 4,
    Tournament = 5,
    LocalGames = 6,
    NetGames = 7,
};
inline constexpr int kListKinds = 7;

// The identifier a game sends for its lists: identifiers above 80 are sent plus 720.
int TopTenGameId(int gameId);
// The identifier of a cycle-score list of this game (kinds 2 to 4), 0 for the others.
int CycleListGameId(ListKind kind);
// Whether the kind is one of the cycle-score lists.
bool IsCycleList(ListKind kind);
// The kind the viewer opens on from the menu: the last one shown when that was a
// cycle-score list, otherwise the Windows list.
ListKind MenuViewerKind(ListKind lastShown);

// `TQorRecord`: an entry of a cycle-score list or of the tournament ranking.
struct QorRecord {
    long long Place = 0;
    long long Score = 0;
    std::string Nick = "#", Country = "#", City = "#";
    std::string R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
    bool operator==(const QorRecord&) const = default;
};
using QorRecords = std::array<QorRecord, 10>;

// `TQorTop10`: an entry of the account rating list.
struct QorTop10 {
    std::string Nick, City, Country;
    char Sex = 'M';
    double Rating = 0;
    bool operator==(const QorTop10&) const = default;
};
using QorTop10s = std::array<QorTop10, 10>;

// Up to ten records of a world list reply (`WorldTopTenRead`, `WorldNearRead`, the
// tournament ranking): field 1 the place, 3 the score, 4 the nick, 5 the country, 6 the
// city, 7 to 10 the further words; entries the reply does not carry keep their initial
// values, and a place or score that is not a whole number reads as 0. The chat's board
// is read by it as well.
QorRecords ReadWorldRecords(std::string_view reply);

// The entries of an `AccountTopTenRead` reply (the account reader's) in the viewer's ten
// rows; rows past the entries stay unread.
QorTop10s ReadAccountTopTenRows(std::string_view reply);

// Whether a row of a list is drawn: a nick still "#" (or empty) is an unread entry.
bool IsShownNick(std::string_view nick);

// A rating as the windows show it: three decimals and a decimal comma ("2,500").
std::string ShowRating(double rating);

// The send button of the send dialog: when the dialog opens, a nick that passes the
// rule (Cyrillic allowed) and a valid city are enough; after My Passport the nick
// must be Latin only, and a dialog that has sent keeps the button off.
bool SendEnabledOnOpen(std::string_view nick, std::string_view city);
bool SendEnabledAfterPassport(std::string_view nick, std::string_view city, bool sent);

// My Passport may close (and store the nick) only while nick and city both pass.
bool PassportComplete(std::string_view nick, std::string_view city);

} // namespace vesrin
