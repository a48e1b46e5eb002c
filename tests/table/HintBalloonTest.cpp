#include "table/HintBalloon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

// A window with a control that has a hint, a control inside it without one, and the
// window's hint system installed.
struct HintedWindow {
    QWidget window;
    QWidget* hinted = new QWidget(&window);
    QWidget* inner = new QWidget(hinted);
    PlainHints hints;

    HintedWindow() {
        window.resize(300, 200);
        hinted->setGeometry(10, 10, 100, 60);
        inner->setGeometry(5, 5, 20, 20);
        hinted->setToolTip(QStringLiteral("20"));
        window.show();
        hints.Install();
    }
    // What the platform sends when the mouse has rested on a control.
    void RestOn(QWidget* control) {
        QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(control, &help);
    }
};

TEST(PlainHints, AHintShowsInTheProgramsOwnTipAndGoesAwayAfterFiveSeconds) {
    HintedWindow w;
    QElapsedTimer clock;
    clock.start();
    w.RestOn(w.hinted);
    QLabel* shown = w.hints.Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("20"));
    EXPECT_EQ(w.hints.Control(), w.hinted);
    EXPECT_FALSE(QToolTip::isVisible()) << "the platform's tip, which stays ten seconds, is not used";
    EXPECT_GT(w.hints.RemainingMs(), 4000);
    EXPECT_LE(w.hints.RemainingMs(), 5000);

    // Nothing hides it before its time.
    QTRY_VERIFY_WITH_TIMEOUT(w.hints.Shown() == nullptr, 60000);
    EXPECT_GE(clock.elapsed(), 4990);
}

TEST(PlainHints, TheMouseLeavingOrAClickTakesTheHintAway) {
    HintedWindow w;
    w.RestOn(w.hinted);
    ASSERT_NE(w.hints.Shown(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.hinted, &leave);
    EXPECT_EQ(w.hints.Shown(), nullptr);

    w.RestOn(w.hinted);
    ASSERT_NE(w.hints.Shown(), nullptr);
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(w.hints.Shown(), nullptr);
}

TEST(PlainHints, AControlWithoutAHintShowsItsParentsAndAWindowWithoutOneShowsNothing) {
    HintedWindow w;
    w.RestOn(w.inner);
    ASSERT_NE(w.hints.Shown(), nullptr);
    EXPECT_EQ(w.hints.Control(), w.hinted);

    w.hints.Hide();
    w.hinted->setToolTip(QString());
    w.RestOn(w.inner);
    EXPECT_EQ(w.hints.Shown(), nullptr);
}

TEST(PlainHints, AChangedHintShowsItsNewTextAndAnEmptiedOneGoesAway) {
    HintedWindow w;
    w.RestOn(w.hinted);
    w.hinted->setToolTip(QStringLiteral("Game: 3 / 20"));
    ASSERT_NE(w.hints.Shown(), nullptr);
    EXPECT_EQ(w.hints.Shown()->text(), QStringLiteral("Game: 3 / 20"));
    w.hinted->setToolTip(QString());
    EXPECT_EQ(w.hints.Shown(), nullptr);
}

} // namespace
} // namespace vesrin
