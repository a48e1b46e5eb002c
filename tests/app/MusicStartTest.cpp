#include "ProgramFixture.h"
#include "ServiceFixture.h"

#include "media/PlayerButtons.h"

#include <gtest/gtest.h>

namespace vesrin::test {
namespace {

// The start-up asks the service named by the environment for its playlist.
class MusicStartTest : public ProgramTest {
protected:
    void TearDown() override { qunsetenv("VESRIN_SERVICE"); }
    void StartWithService(const std::string& base) {
        qputenv("VESRIN_SERVICE", QByteArray::fromStdString(base));
        MakeProgram();
    }
};

TEST_F(MusicStartTest, ThePlaylistOfTheServiceGivesThePlayer) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    StartWithService("http://127.0.0.1:" + std::to_string(service.Port()));
    const TMyMediaPL& pl = context->Music->State();
    ASSERT_TRUE(pl.Create);
    EXPECT_GE(pl.Max, 6) << "the songs the service ships";
    EXPECT_FALSE(pl.Play) << "the player waits for its button";
    EXPECT_EQ(pl.Volume, 50);
    // The buttons show only on a table of one and a half times the design size or more.
    PlayerButtons& buttons = *form->Player();
    for (int size : {1, 5}) {
        SCOPED_TRACE(size);
        context->Options.WindowSize = size;
        form->ApplyWindowSize();
        form->LayoutMainMenu();
        const bool large = context->Scale.Scale >= 1.5;
        EXPECT_EQ(buttons.ImagePlay->isVisible(), large);
        EXPECT_EQ(buttons.ImageVol->isVisible(), large);
        if (large) {
            EXPECT_EQ(buttons.ImageNext->geometry(), QRect(75, context->Scale.TableHeight - 70, 61, 61));
        }
    }
}

TEST_F(MusicStartTest, WithoutTheServiceThereIsNoPlayer) {
    StartWithService("http://127.0.0.1:" + std::to_string(ClosedPort()));
    EXPECT_TRUE(form->MenuShown()) << "the start goes on to the menu";
    EXPECT_FALSE(context->Music->State().Create);
    EXPECT_FALSE(form->Player()->ImagePlay->isVisible());
}

} // namespace
} // namespace vesrin::test
