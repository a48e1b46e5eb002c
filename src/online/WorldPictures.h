#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace vesrin {

// The small pictures of the world lists: a country's flag (14 x 12, from the glyph list
// of its continent, glyph 0 for an unknown country) and the face of a row (16 x 16).

inline constexpr int kFlagWidth = 14;
inline constexpr int kFlagHeight = 12;

// The flag of a country code "C-NNN"; the unknown flag of Europe's list for a code that
// is not one, and a null picture only when the glyph lists are missing.
QImage FlagPicture(std::string_view countryCode);
QImage FlagPicture(int continent, int number);

// "FaceMan16" for "M", "FaceWoman16" for anything else.
QImage FacePicture(char sex);

} // namespace vesrin
