#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace vesrin {

// The small pictures of the world lists, the chat and the tournament top ten: a country's
// flag (14 x 12, cut from the glyph list of its continent, glyph 0 "Unknown") and the face
// of a row (16 x 16). Every window that shows a flag cuts it here.

inline constexpr int kFlagWidth = 14;
inline constexpr int kFlagHeight = 12;

// What a window shows for a code outside the continents' lists (a damaged record, or a
// country of a list newer than this program's): the world lists and My Passport keep the
// row's look with the "Unknown" glyph of the code's continent (Europe's when the continent
// is not one either); the chat and the tournament top ten leave the place empty.
enum class UnknownFlag { FirstGlyph, None };

// The flag of a country code "C-NNN". A null picture for an unknown code under
// UnknownFlag::None, and whenever the glyph lists are missing.
QImage FlagPicture(std::string_view countryCode, UnknownFlag unknown);
QImage FlagPicture(int continent, int number, UnknownFlag unknown);

// "FaceMan16" for "M", "FaceWoman16" for anything else.
QImage FacePicture(char sex);

} // namespace vesrin
