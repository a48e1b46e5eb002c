#include "ProgramFixture.h"

#include "table/ResourceLibrary.h"

#include <QApplication>
#include <QMovie>
#include <QPainter>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace vesrin::test {
namespace {

// Writes down the paint events of the widgets it watches.
class PaintLog : public QObject {
public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<std::pair<QObject*, QRegion>> Paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Paints.emplace_back(watched, static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class MenuAtRestTest : public ProgramTest {
protected:
    // Repaints come a moment after the change that asks for them.
    static bool WaitFor(const std::function<bool()>& condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > 10000) return false;
            QTest::qWait(5);
        }
        return true;
    }

    // The program as it runs (the first paint runs the start-up), left for its menu.
    void ShowMenuAsItRuns() {
        MakeProgram(false);
        form->show();
        ASSERT_TRUE(WaitFor([this] { return form->Image1->isVisible() && form->Image1->Composed(); }));
        PressKeyOnStartPicture();
        ASSERT_TRUE(form->MenuShown());
    }
};

TEST_F(MenuAtRestTest, TheHeartbeatRestsWhileTheStartPictureOrTheMenuIsMinimised) {
    struct Case {
        const char* Name;
        bool Menu;
        bool Game;
        bool RunsMinimised;
    };
    const Case cases[] = {
        {"start picture", false, false, false},
        {"main menu", true, false, false},
        {"a game: the computer seats play on", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeProgram(false);
        RunStartUp();
        if (c.Menu) PressKeyOnStartPicture();
        if (c.Game) {
            form->StartGame(6);
            form->Button7Click();
        }
        const int interval = form->Timer1.interval();
        ASSERT_TRUE(form->Timer1.isActive());

        form->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(form->isMinimized());
        EXPECT_EQ(form->Timer1.isActive(), c.RunsMinimised);
        EXPECT_TRUE(State().Timer1.Running) << "the heartbeat only rests; it is not switched off";

        form->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(form->Timer1.isActive());
        EXPECT_EQ(form->Timer1.interval(), interval);

        form->hide();
        EXPECT_EQ(form->Timer1.isActive(), c.RunsMinimised);
        form->show();
        EXPECT_TRUE(form->Timer1.isActive());
        form.reset();
        context.reset();
    }
}

TEST_F(MenuAtRestTest, AMenuTickRepaintsOnlyTheFlamesThatMoved) {
    ASSERT_NO_FATAL_FAILURE(ShowMenuAsItRuns());
    // The animations keep still, so only the tick's own work shows.
    context->Options.GifAnimation = false;
    Menu().ApplyGifAnimation();
    form->Timer1.stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    PaintLog log;
    // Everything in the window (hint balloons are windows of their own).
    log.Watch(form.get());
    for (QWidget* child : form->findChildren<QWidget*>())
        if (child->window() == form.get()) log.Watch(child);
    const auto painted = [&log](QWidget* widget) {
        return std::any_of(log.Paints.begin(), log.Paints.end(), [widget](const auto& p) { return p.first == widget; });
    };
    // Whatever was still to be painted is painted first.
    for (int pass = 0; pass < 2; ++pass) {
        form->update();
        ASSERT_TRUE(WaitFor([&] { return painted(form.get()); }));
        log.Paints.clear();
    }

    // The flames move on with every tick, but only every second tick draws them: the
    // ticks in between paint nothing at all.
    int quiet = 0;
    while (!MainMenu::ShowsPicture(Menu().TickCount() + 1)) {
        const int phase = Menu().FlamePhase();
        form->Timer1Timer();
        EXPECT_EQ(Menu().FlamePhase(), (phase + 1) % 6);
        ++quiet;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.Paints.empty()) << quiet << " ticks without a picture painted something";

    const int phase = Menu().FlamePhase();
    form->Timer1Timer();
    // One repaint pass paints the window before its children: once both decorations
    // are painted, everything this tick asked for is.
    ASSERT_TRUE(WaitFor([&] { return painted(Menu().ImageSvLeft) && painted(Menu().ImageSvRight); }));
    EXPECT_EQ(Menu().FlamePhase(), (phase + 1) % 6);

    // The box around the three flames at (16, 15), (41, 1) and (66, 15), 20 x 30 each.
    const QRegion spots(QRect(QPoint(16, 1), QPoint(85, 44)));
    int decorationPaints = 0;
    for (const auto& [widget, region] : log.Paints) {
        const bool decoration = widget == Menu().ImageSvLeft || widget == Menu().ImageSvRight;
        EXPECT_TRUE(decoration) << "painted: " << qPrintable(widget->objectName());
        if (!decoration) continue;
        ++decorationPaints;
        EXPECT_EQ(region.subtracted(spots), QRegion()) << "only the flame spots are painted again";
    }
    EXPECT_EQ(decorationPaints, 2);

    // Over a number of ticks every second one shows a picture, and the flames shown are
    // those of their tick: as the decoration composed whole at that phase.
    log.Paints.clear();
    const int first = Menu().TickCount();
    for (int tick = 0; tick < 12; ++tick) {
        form->Timer1Timer();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(Menu().TickCount() - first, 12);
    ASSERT_TRUE(WaitFor([&] { return painted(Menu().ImageSvLeft); }));
    const auto leftPaints = std::count_if(log.Paints.begin(), log.Paints.end(),
                                          [this](const auto& p) { return p.first == Menu().ImageSvLeft; });
    EXPECT_EQ(leftPaints, 6);
    ASSERT_TRUE(MainMenu::ShowsPicture(Menu().TickCount()));
    const QImage left = Menu().ImageSvLeft->Picture();
    const QImage right = Menu().ImageSvRight->Picture();
    Menu().LayoutMainMenu();
    EXPECT_EQ(Menu().ImageSvLeft->Picture(), left);
    EXPECT_EQ(Menu().ImageSvRight->Picture(), right);
}

TEST_F(MenuAtRestTest, AFlamePictureRepaintsEveryPixelItChanged) {
    ASSERT_NO_FATAL_FAILURE(ShowMenuAsItRuns());
    context->Options.GifAnimation = false;
    Menu().ApplyGifAnimation();
    form->Timer1.stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    std::array<MenuPicture*, 2> sides = {Menu().ImageSvLeft, Menu().ImageSvRight};
    PaintLog log;
    for (MenuPicture* side : sides) log.Watch(side);

    // A screen picture is only right when each pixel that changed lies in what was
    // painted again; a round of the flames and more shows every pair of frames that
    // follow each other.
    int pictures = 0;
    for (int tick = 0; tick < 16; ++tick) {
        SCOPED_TRACE(tick);
        const std::array<QImage, 2> before = {sides[0]->Picture().copy(), sides[1]->Picture().copy()};
        log.Paints.clear();
        form->Timer1Timer();
        if (!MainMenu::ShowsPicture(Menu().TickCount())) continue;
        ++pictures;
        ASSERT_TRUE(WaitFor([&] { return log.Paints.size() >= 2; }));
        for (std::size_t i = 0; i < sides.size(); ++i) {
            QRegion painted;
            for (const auto& [widget, region] : log.Paints)
                if (widget == sides[i]) painted += region;
            const QImage& after = sides[i]->Picture();
            ASSERT_EQ(after.size(), before[i].size());
            int changed = 0;
            int missed = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    if (after.pixel(x, y) == before[i].pixel(x, y)) continue;
                    ++changed;
                    if (!painted.contains(QPoint(x, y))) ++missed;
                }
            EXPECT_GT(changed, 0) << "side " << i;
            EXPECT_EQ(missed, 0) << "side " << i << ": changed pixels left unpainted";
        }
    }
    EXPECT_EQ(pictures, 8);
}

TEST_F(MenuAtRestTest, TheMenusTimerWakesOnlyForANewPicture) {
    ASSERT_NO_FATAL_FAILURE(ShowMenuAsItRuns());
    ASSERT_TRUE(context->Options.GifAnimation);
    ASSERT_TRUE(form->Timer1.isActive());

    // The menu's tick count after each beat of the timer.
    std::vector<int> beats;
    QObject::connect(&form->Timer1, &QTimer::timeout, form.get(), [&beats, this] { beats.push_back(Menu().TickCount()); });
    const int first = Menu().TickCount();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitFor([&beats] { return beats.size() >= 30; }));
    const qint64 elapsed = clock.elapsed();

    // The flames show a picture every second tick, and the animations' frames fall on
    // such ticks: after the first beat (a plain one) every beat lands on a tick that
    // shows a picture, and from then on stands for the tick it slept through.
    for (std::size_t i = 1; i < beats.size(); ++i) {
        EXPECT_TRUE(MainMenu::ShowsPicture(beats[i])) << "beat " << i << " at tick " << beats[i];
        if (i >= 2) {
            EXPECT_EQ(beats[i] - beats[i - 1], 2) << "beat " << i;
        }
    }
    // The ticks keep their pace of one per 20 ms: never more of them than time allows.
    EXPECT_LE(beats.back() - first, elapsed * 11 / 10 / 20 + 3);
}

TEST_F(MenuAtRestTest, ABeatOfSeveralTicksShowsTheMenuAsItsLastTick) {
    MakeProgram(false);
    RunStartUp();
    PressKeyOnStartPicture();
    ASSERT_TRUE(form->MenuShown());
    form->Timer1.stop();
    context->Options.GifAnimation = false;
    Menu().ApplyGifAnimation();
    if (!MainMenu::ShowsPicture(Menu().TickCount())) Menu().TickMainMenu();
    for (int ticks : {2, 4, 6, 2}) {
        SCOPED_TRACE(ticks);
        const int count = Menu().TickCount();
        const int phase = Menu().FlamePhase();
        Menu().TickMainMenu(ticks);
        EXPECT_EQ(Menu().TickCount(), count + ticks);
        EXPECT_EQ(Menu().FlamePhase(), (phase + ticks) % 6);
        // The flames shown are those of the last tick: as the decorations composed whole
        // at that phase.
        const QImage left = Menu().ImageSvLeft->Picture();
        const QImage right = Menu().ImageSvRight->Picture();
        Menu().LayoutMainMenu();
        EXPECT_EQ(Menu().ImageSvLeft->Picture(), left);
        EXPECT_EQ(Menu().ImageSvRight->Picture(), right);
    }
    // Between two pictures the timer need not wake: the next change is at most two
    // ticks away, never further than the flames' next picture.
    EXPECT_EQ(Menu().TicksToNextChange(), 2);
    Menu().TickMainMenu();
    EXPECT_EQ(Menu().TicksToNextChange(), 1);
}

TEST_F(MenuAtRestTest, EveryRoundOfAnAnimationShowsTheSameFramesOverTheSameGround) {
    ASSERT_NO_FATAL_FAILURE(ShowMenuAsItRuns());
    ASSERT_TRUE(context->Options.GifAnimation);
    QMovie movie;
    ASSERT_TRUE(LoadGifFromLibrary(QStringLiteral("GifMenu1"), QString(), movie, LibraryPlaces{}));
    movie.setCacheMode(QMovie::CacheAll);
    ASSERT_GT(movie.frameCount(), 1);

    // Each frame as it first showed, and how often a frame showed again.
    std::map<int, QImage> seen;
    int again = 0;
    int last = -1;
    QElapsedTimer clock;
    clock.start();
    while (again < movie.frameCount() && clock.elapsed() < 60000) {
        QTest::qWait(5);
        const int number = Menu().AnimationFrame(0);
        if (number < 0 || number == last) continue;
        last = number;
        const QImage shown = Menu().RxGIFAn1->Picture().convertToFormat(QImage::Format_RGB32);
        const auto known = seen.find(number);
        if (known == seen.end()) {
            seen.emplace(number, shown);
            continue;
        }
        ++again;
        EXPECT_EQ(shown, known->second) << "frame " << number << " shows as it did the first time";
    }
    ASSERT_EQ(again, movie.frameCount());
    ASSERT_GT(seen.size(), std::size_t(1));

    // The frame's own pixels show as they are; where no frame draws, the ground does,
    // the same under every frame.
    QImage bare;
    for (const auto& [number, shown] : seen) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(movie.jumpToFrame(number));
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(frame.size(), shown.size());
        int wrong = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qAlpha(frame.pixel(x, y)) == 255 && (shown.pixel(x, y) & 0xffffff) != (frame.pixel(x, y) & 0xffffff))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels of the frame that do not show";
        if (bare.isNull()) {
            bare = QImage(frame.size(), QImage::Format_ARGB32);
            bare.fill(Qt::transparent);
        }
        QPainter p(&bare);
        p.drawImage(0, 0, frame);
    }
    // `bare` now holds ink wherever some frame draws.
    const QImage& firstShown = seen.begin()->second;
    for (const auto& [number, shown] : seen) {
        int differs = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                if (qAlpha(bare.pixel(x, y)) == 0 && shown.pixel(x, y) != firstShown.pixel(x, y)) ++differs;
        EXPECT_EQ(differs, 0) << "the ground under frame " << number;
    }
}

TEST(ChangedPart, IsTheSmallestRectangleAroundTheChangedPixels) {
    QImage still(40, 30, QImage::Format_ARGB32_Premultiplied);
    still.fill(Qt::transparent);
    struct Case {
        const char* Name;
        std::vector<QPoint> Changed;
        QSize Size;
        QRect Expected;
    };
    const Case cases[] = {
        {"nothing changed", {}, QSize(40, 30), QRect()},
        {"one pixel", {QPoint(7, 9)}, QSize(40, 30), QRect(7, 9, 1, 1)},
        {"two far corners", {QPoint(0, 29), QPoint(39, 0)}, QSize(40, 30), QRect(0, 0, 40, 30)},
        {"a row's ends", {QPoint(3, 4), QPoint(30, 4), QPoint(12, 20)}, QSize(40, 30), QRect(3, 4, 28, 17)},
        {"another size", {}, QSize(41, 30), QRect(0, 0, 41, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage after = still.size() == c.Size ? still.copy() : QImage(c.Size, still.format());
        if (after.size() != still.size()) after.fill(Qt::transparent);
        for (QPoint p : c.Changed) after.setPixel(p, qRgba(255, 0, 0, 255));
        EXPECT_EQ(ChangedPart(still, after), c.Expected);
    }
}

} // namespace
} // namespace vesrin::test
