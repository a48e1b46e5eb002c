#include "media/MusicPlayer.h"
#include "media/PlayerButtons.h"
#include "resources/BuiltInResources.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace vesrin::test {
namespace {

std::string FiveSongs() {
    std::string page;
    for (int i = 1; i <= 5; ++i) page += "Duo_" + std::to_string(i) + "~Tune_" + std::to_string(i) + ".mp3\n";
    return page;
}

QImage Picture(const char* name) { return QImage(BuiltInResourcePath(QString::fromLatin1(name))); }

TEST(PlayerButtons, ShowOnlyWithAPlayerOnALargeTableAfterTheStartPicture) {
    RegisterBuiltInResources();
    struct Case {
        const char* Name;
        bool Loaded;
        double Scale;
        bool StartPicture;
        bool Shown;
    };
    const Case cases[] = {
        {"large table", true, 1.5, false, true},
        {"small table", true, 1.49, false, false},
        {"start picture", true, 2.0, true, false},
        {"no playlist", false, 2.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget table;
        table.resize(1140, 750);
        MusicPlayer player;
        if (c.Loaded) {
            ASSERT_TRUE(player.Load(FiveSongs(), "http://127.0.0.1:1/musik/"));
        }
        PlayerButtons buttons(table, player);
        table.show();
        buttons.Draw(c.Scale, 750, c.StartPicture);
        for (PlayerButton* button : {buttons.ImagePlay, buttons.ImageNext, buttons.ImageVol})
            EXPECT_EQ(button->isVisible(), c.Shown);
        if (!c.Shown) continue;
        EXPECT_EQ(buttons.ImagePlay->geometry(), QRect(10, 680, 61, 61));
        EXPECT_EQ(buttons.ImageNext->geometry(), QRect(75, 680, 61, 61));
        EXPECT_EQ(buttons.ImageVol->geometry(), QRect(140, 680, 61, 61));
    }
}

TEST(PlayerButtons, ClicksDriveThePlayerAndThePicturesFollow) {
    RegisterBuiltInResources();
    QWidget table;
    table.resize(1140, 750);
    int draws = 0;
    MusicPlayer player([&](int max) { return ++draws % max + 1; });
    ASSERT_TRUE(player.Load(FiveSongs(), "http://127.0.0.1:1/musik/"));
    PlayerButtons buttons(table, player);
    table.show();
    buttons.Draw(1.5, 750, false);
    EXPECT_EQ(buttons.ImagePlay->Picture(), Picture("MP_Play"));
    EXPECT_EQ(buttons.ImageVol->Picture(), Picture("MP_Volume"));
    EXPECT_EQ(buttons.ImageVol->Number(), QStringLiteral("50"));

    QTest::mouseClick(buttons.ImagePlay, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(player.State().Play);
    EXPECT_EQ(buttons.ImagePlay->Picture(), Picture("MP_Pause"));
    QTest::mouseClick(buttons.ImageVol, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(buttons.ImageVol->Number(), QStringLiteral("55"));
    QTest::mouseClick(buttons.ImageVol, Qt::LeftButton, {}, QPoint(10, 30));
    QTest::mouseClick(buttons.ImageVol, Qt::LeftButton, {}, QPoint(10, 30));
    EXPECT_EQ(buttons.ImageVol->Number(), QStringLiteral("45"));
    QTest::mouseClick(buttons.ImageVol, Qt::RightButton, {}, QPoint(10, 30));
    EXPECT_EQ(player.State().Volume, 45) << "only the left button counts";

    const int before = player.State().N;
    QTest::mouseClick(buttons.ImageNext, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_NE(player.State().N, before);
    EXPECT_EQ(buttons.ImagePlay->toolTip(), player.SongHint());
    EXPECT_TRUE(player.SongHint().startsWith(QStringLiteral("Duo ")));
    QTest::mouseClick(buttons.ImagePlay, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_FALSE(player.State().Play);
    EXPECT_EQ(buttons.ImagePlay->Picture(), Picture("MP_Play"));
}

} // namespace
} // namespace vesrin::test
