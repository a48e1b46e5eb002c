#include "online/WorldPictures.h"

#include "online/WorldLists.h"
#include "table/ResourceLibrary.h"
#include "words/Countries.h"

#include <array>

namespace vesrin {

namespace {

QImage BuiltIn(const char* name) {
    QImage picture;
    LoadPngFromLibrary(QString::fromLatin1(name), QString(), picture, LibraryPlaces{});
    return picture;
}

// The glyph lists of the six continents, loaded once: every row of every list asks.
const QImage& GlyphList(Continent continent) {
    static const std::array<QImage, ContinentCount> lists = {BuiltIn("ILEuro"), BuiltIn("ILAsia"),
                                                             BuiltIn("ILNAme"), BuiltIn("ILSAme"),
                                                             BuiltIn("ILOcea"), BuiltIn("ILAfri")};
    return lists[std::size_t(continent) - 1];
}

QImage Glyph(Continent continent, int number) {
    const QImage& list = GlyphList(continent);
    const QRect cell(number * kFlagWidth, 0, kFlagWidth, kFlagHeight);
    return list.rect().contains(cell) ? list.copy(cell) : QImage();
}

} // namespace

QImage FlagPicture(int continent, int number, UnknownFlag unknown) {
    const std::optional<Continent> known = ContinentFromDigit(continent);
    if (known && FindCountry(*known, number)) return Glyph(*known, number);
    if (unknown == UnknownFlag::None) return {};
    return Glyph(known.value_or(Continent::Europe), 0);
}

QImage FlagPicture(std::string_view countryCode, UnknownFlag unknown) {
    const std::optional<CountryCode> code = ParseCountryCode(countryCode);
    return code ? FlagPicture(code->Continent, code->Number, unknown) : FlagPicture(0, 0, unknown);
}

QImage FacePicture(char sex) {
    static const QImage man = BuiltIn("FaceMan16");
    static const QImage woman = BuiltIn("FaceWoman16");
    return sex == 'M' ? man : woman;
}

} // namespace vesrin
