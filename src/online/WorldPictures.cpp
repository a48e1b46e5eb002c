#include "online/WorldPictures.h"

#include "online/WorldLists.h"
#include "records/AuxWindowDesign.h"

#include <array>

namespace vesrin {

namespace {

// The glyph lists of the six continents, loaded once: every row of every list asks.
const QImage& GlyphList(int continent) {
    static const std::array<QImage, 6> lists = [] {
        std::array<QImage, 6> loaded;
        const char* names[6] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};
        for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = BuiltInPicture(QString::fromLatin1(names[i]));
        return loaded;
    }();
    return lists[std::size_t(continent < 1 || continent > 6 ? 0 : continent - 1)];
}

} // namespace

QImage FlagPicture(int continent, int number) {
    const QImage& list = GlyphList(continent);
    if (list.isNull()) return {};
    const int glyphs = list.width() / kFlagWidth;
    if (continent < 1 || continent > 6 || number < 0 || number >= glyphs) number = 0;
    return list.copy(number * kFlagWidth, 0, kFlagWidth, kFlagHeight);
}

QImage FlagPicture(std::string_view countryCode) {
    const auto code = ParseCountryCode(countryCode);
    return code ? FlagPicture(code->Continent, code->Number) : FlagPicture(1, 0);
}

QImage FacePicture(char sex) {
    static const QImage man = BuiltInPicture(QStringLiteral("FaceMan16"));
    static const QImage woman = BuiltInPicture(QStringLiteral("FaceWoman16"));
    return sex == 'M' ? man : woman;
}

} // namespace vesrin
