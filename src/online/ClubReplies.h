#pragma once

#include "online/ServiceRequests.h"
#include "online/WorldLists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin {

// Readers of the club's replies that the account window shows: the account top ten,
// a member's contact details and the points balance.

// `TQorTop10`: one entry of the account top ten.
// One entry of the account top ten: the world lists' top-ten row.
using AccountTopEntry = QorTop10;

// Up to ten entries: field 2 the nick, 3 the city, 4 and 5 the country (the later one
// stands when given), 6 the sex, 7 the rating.
std::vector<AccountTopEntry> ReadAccountTopTen(std::string_view reply);

// The contact details in `InfoSave` order; nullopt when the reply refuses ("no").
std::optional<InfoValues> ReadInfoReply(std::string_view reply);

// The balance at the start of the record; nullopt when the reply refuses or carries none.
std::optional<long long> ReadPointsReply(std::string_view reply);

// The game identifier of the account list of the world top ten.
inline constexpr int kAccountListGid = kServiceGameId + 300;

// Points a place in the account list earns: 25 for the first, 10 for the rest of the ten.
long long PointsForAccountPlace(long long place);

// A value of a body-style request as the service's form reading gives it back: "%" and
// "+" would otherwise be read as an escape and a blank ("+420" would lose its sign).
std::string BodyValue(std::string_view text);

// What a profile text becomes before it is saved: "$" and "~" would cut the record it
// is read back from, "&" and "=" the request, so each becomes a blank.
std::string CleanInfoText(std::string_view text);

} // namespace vesrin
