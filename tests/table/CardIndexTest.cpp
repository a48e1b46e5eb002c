#include "table/CardPainter.h"
#include "table/PictureStores.h"
#include "table/TableGeometry.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace vesrin {
namespace {

// The corner index of every rank stays inside the strip that a face-up side hand leaves
// of each card, so a ten never reads as a one: the side hands at the end of a hand are
// the narrowest spread of the table (13 cards over 190 design pixels).
class CardIndexTest : public ::testing::Test {
protected:
    void Load(double scale, int windowSize) {
        ASSERT_TRUE(folder.isValid());
        choice.Scale = scale;
        choice.WindowSize = windowSize;
        SetCardCells(geometry, scale);
        PictureLoader loader(stores, geometry, choice, LibraryPlaces::Beside(folder.path()), {});
        ASSERT_TRUE(loader.LoadFaces());
    }
    // One heart of rank 2..14 alone on white.
    QImage Heart(int rank, double scale) const {
        static const unsigned char ranks[] = {'2', '3', '4', '5', '6', '7', '8', '9', '1', 0xC2, 0xC4, 0xCA, 0xD2};
        const std::string code{char(ranks[rank - 2]), char(0xF7)};
        QImage card(geometry.CardWidth, geometry.CardHeight, QImage::Format_RGB32);
        card.fill(Qt::white);
        QPainter p(&card);
        DrawCard(p, 0, 0, code, stores, geometry, scale);
        return card;
    }
    static bool Ink(QRgb c) { return qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120; }
    // Columns of the index rows that hold red ink.
    static std::vector<bool> InkColumns(const QImage& card, int rows) {
        std::vector<bool> ink(std::size_t(card.width()), false);
        for (int x = 0; x < card.width(); ++x)
            for (int y = 0; y < rows; ++y)
                if (Ink(card.pixel(x, y))) ink[std::size_t(x)] = true;
        return ink;
    }

    QTemporaryDir folder;
    PictureStores stores;
    CardGeometry geometry;
    PictureChoice choice;
};

TEST_F(CardIndexTest, EveryRankReadsInTheStripASideHandLeavesOfIt) {
    struct Case {
        const char* Name;
        int WindowSize;
        double Scale;
    };
    const Case cases[] = {{"small window", 1, 1.0}, {"average window 1", 3, 1.3}, {"average window 2", 4, 1.7},
                          {"large window", 5, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Scale, c.WindowSize);
        TableScale table;
        table.Scale = table.ScaleX = table.ScaleY = c.Scale;
        const HandXList x = SpreadHand(0, table.Len(190), 13, geometry.CardWidth);
        const int strip = x[2] - x[1];
        ASSERT_LT(strip, geometry.CardWidth / 4) << "the side hand overlaps";
        // The index: the rank and the suit sign under it, in the top quarter of the card;
        // the court cards' frame begins right of it.
        const int rows = geometry.CardHeight / 4;
        const int courtLeft = geometry.CardWidth * 17 / 100;
        for (int rank = 2; rank <= 14; ++rank) {
            SCOPED_TRACE(rank);
            const QImage card = Heart(rank, c.Scale);
            const std::vector<bool> ink = InkColumns(card, rows);
            // The last column of the strip touches the next card's edge: it stays clear too.
            for (int column = strip - 1; column < courtLeft; ++column)
                EXPECT_FALSE(ink[std::size_t(column)]) << "ink under the next card at column " << column;
            // The rank alone, above its suit sign.
            const std::vector<bool> rankInk = InkColumns(card, geometry.CardHeight * 15 / 100);
            int runs = 0;
            for (int column = 0; column < strip - 1; ++column)
                if (rankInk[std::size_t(column)] && (column == 0 || !rankInk[std::size_t(column - 1)])) ++runs;
            EXPECT_GE(runs, 1) << "the index is in the strip";
            // The ten's two figures stand apart, so it never reads as one broad mark.
            if (rank == 10) {
                EXPECT_EQ(runs, 2);
            }
        }
    }
}

} // namespace
} // namespace vesrin
