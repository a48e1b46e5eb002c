#include "online/ChatWindow.h"
#include "online/ViewerWindow.h"
#include "online/WorldPictures.h"
#include "records/AuxWindowDesign.h"
#include "tournament/TFormTourTop10.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string_view>

namespace vesrin {
namespace {

// Glyph n of a continent's list, cut by hand from the list picture.
QImage ListGlyph(int continent, int n) {
    const char* lists[] = {"ILEuro", "ILAsia", "ILNAme", "ILSAme", "ILOcea", "ILAfri"};
    return BuiltInPicture(QString::fromLatin1(lists[continent - 1])).copy(n * kFlagWidth, 0, kFlagWidth, kFlagHeight);
}

TEST(Flags, EveryWindowCutsTheSameGlyphAndShowsItsOwnChoiceForACodeInNoList) {
    ASSERT_NE(ListGlyph(1, 15), ListGlyph(1, 0)) << "the glyphs of a list differ, so a wrong cut shows";
    ASSERT_NE(ListGlyph(2, 10), ListGlyph(1, 10)) << "and so do the lists";

    struct Window {
        const char* name;
        QImage (*flag)(std::string_view);
        bool unknownShowsFirstGlyph;
    };
    const Window windows[] = {
        {"world lists", &ViewerFlag, true},
        {"chat", &TFormChat::Flag, false},
        {"tournament top ten", &CountryFlag, false},
    };
    struct Code {
        const char* code;
        int continent; // the list a known code is cut from, or whose "Unknown" glyph stands in
        int glyph;     // -1: the code is in no list
    };
    const Code codes[] = {
        {"1-015", 1, 15},  // France
        {"2-010", 2, 10},  // China
        {"6-054", 6, 54},  // the last of the longest list
        {"1-000", 1, 0},   // "Unknown" is a country of every list
        {"3-000", 3, 0},
        {"5-024", 5, -1},  // one past Oceania's 23
        {"4-999", 4, -1},
        {"7-001", 1, -1},  // no continent 7: Europe's glyph stands in
        {"0-001", 1, -1},
        {"#", 1, -1},      // an entry the reply left unfilled
        {"", 1, -1},
        {"1-01x", 1, -1},
        {"1015", 1, -1},
        {"1-0150", 1, -1},
    };
    for (const Window& w : windows) {
        for (const Code& c : codes) {
            SCOPED_TRACE(std::string(w.name) + " " + c.code);
            const QImage shown = w.flag(c.code);
            if (c.glyph >= 0) {
                EXPECT_EQ(shown, ListGlyph(c.continent, c.glyph));
            } else if (w.unknownShowsFirstGlyph) {
                EXPECT_EQ(shown, ListGlyph(c.continent, 0));
            } else {
                EXPECT_TRUE(shown.isNull());
            }
        }
    }
}

} // namespace
} // namespace vesrin
