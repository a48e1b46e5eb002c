#pragma once

#include <string>
#include <string_view>

namespace vesrin {

// The account window's field check and the way it writes ratings. Texts are code page
// 1251 bytes, as the requests carry them.

enum class AccountFieldKind {
    Character = 0, // one typed character
    Nick = 1,      // at most 12, Latin only
    City = 2,      // at most 15, Cyrillic allowed (acceptable)
    Password = 3,  // 4 to 12, Latin only
    EMail = 4,     // at most 30, Latin only, an "@" inside
};

// 1 invalid, 2 acceptable, 3 good: the field lamps red, yellow, green.
enum class FieldGrade { Invalid = 1, Acceptable = 2, Good = 3 };

// The characters every field may hold: Latin letters, digits, the eight signs
// ! ( ) , - . @ _ and the Cyrillic letters. Nothing else reaches a request, so a value
// never carries a blank, "&", "=", "$", "~" or "#" that would break the request or the
// reply it is read back from.
FieldGrade ValidateAccountField(std::string_view text, AccountFieldKind kind);

// A rating as the account windows show it: three decimals and a decimal comma.
std::string AccountRatingText(double rating);

} // namespace vesrin
