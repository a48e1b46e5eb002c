#pragma once

#include "online/ServiceRequests.h"
#include "online/WorldLists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vesrin {

// The web chat and the news notice, the parts that are plain bytes: the two small state
// files, the news page's marker, the characters a message may hold, the stamp and the
// board as the world top ten service returns it.
//
// The chat board is an ordinary world list of the service under its own game
// identifier: each message is one entry whose score is its number, newest first.

inline constexpr int kChatGameId = 100;
inline constexpr std::string_view kChatFileName = "QorChatQor.ini";
inline constexpr std::string_view kNewsFileName = "QorNewsQor.ini";
inline constexpr std::string_view kNewsMarker = "QorNews";
inline constexpr std::size_t kNewsDigits = 5;
// The board shows this many messages, one band each.
inline constexpr int kChatBoardSize = 10;
// The longest message the input line takes.
inline constexpr int kChatMessageLength = 80;

// What the chat file keeps across runs: the number taken as seen and the two options.
struct ChatFileState {
    std::int32_t SeenNumber = 1;
    bool LastAtBottom = false;
    bool OpenOnNew = false;
    bool operator==(const ChatFileState&) const = default;
};

// Line 1 as a decimal number (0 when it is not one), line 2 and 3 "1" for on. Missing
// lines read as "0"; nothing in the bytes can fail the read.
ChatFileState ParseChatFile(std::string_view bytes);
// The three lines, each ended by CR LF.
std::string FormatChatFile(const ChatFileState& state);
// What a missing chat file is created with: "1", "0", "0".
inline constexpr ChatFileState kNewChatFile{};

// The first line of the news file as a decimal number; 0 when it is not one.
std::int32_t ParseNewsFile(std::string_view bytes);
std::string FormatNewsFile(std::int32_t number);

// A whole line that is a decimal number (an optional "-" and digits) within 32 bits;
// anything else (blanks, signs, a number too large) is not one.
std::optional<std::int32_t> DecimalLine(std::string_view line);

// The news number of a news page: the five characters after the first "QorNews" read as
// a decimal number; 0 without the marker or when the five characters are not a number.
std::int32_t NewsNumberFromPage(std::string_view page);

// The bytes a message (and the title in its stamp) may hold: those `CheckTopTenName` takes
// in a name, Latin letters, digits, "!", "(", ")", ",", "-", ".", "@", "_" and the Cyrillic
// letters of code page 1251.
bool ChatAllowedByte(unsigned char byte);
// Every byte outside that set, the blank included, becomes "_" (code page 1251 bytes).
std::string ChatSendText(std::string_view cp1251);
// What is shown of a message: every "_" as a blank again.
std::string ChatShownText(std::string_view sent);

// The stamp sent with a message: the time, "_", the date, "_" and the program's title;
// only the title is filtered (the time and date formats are the system's).
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title);

// A passport that may post: a nick and a city that `CheckTopTenName` takes (Cyrillic
// letters allowed), as the send dialog asks of them when it opens.
bool ChatPassportUsable(std::string_view nick, std::string_view city);

// The board is a world list: one `TQorRecord` a message, its score the message number,
// read by the world lists' own reader (`ReadWorldRecords`), newest first. An entry whose
// nick is unread (`IsShownNick`) is an empty band.
using ChatMessage = QorRecord;
using ChatBoard = QorRecords;
static_assert(std::tuple_size_v<ChatBoard> == kChatBoardSize);

// The newest number of a board: entry 1's number (0 on an empty board).
inline std::int64_t NewestChatNumber(const ChatBoard& board) { return board[0].Score; }

// The band (1..10) that entry i (1..10) is drawn in: newest first, or newest last.
inline int ChatBand(int entry, bool lastAtBottom) { return lastAtBottom ? kChatBoardSize + 1 - entry : entry; }

// The post of a message: the passport's fields, the next number, the stamp and the text
// (both already filtered).
struct ChatPost {
    std::string Nick, City, Country;
    char Sex = 'M';
    std::int64_t Number = 1;
    std::string Stamp, Text;
};
WorldResultValues ChatPostValues(const ChatPost& post);

} // namespace vesrin
