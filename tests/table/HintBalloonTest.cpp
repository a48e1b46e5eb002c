#include "table/HintBalloon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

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

// A list whose items have tips of their own, as the options' list of window sizes.
struct HintedList {
    QListWidget list;
    PlainHints hints;

    HintedList() {
        list.resize(300, 200);
        list.addItem(QStringLiteral("760 x 500"));
        list.item(0)->setToolTip(QStringLiteral("The table at its design size"));
        list.addItem(QStringLiteral("1140 x 750"));
        list.item(1)->setToolTip(QStringLiteral("One and a half times"));
        list.addItem(QStringLiteral("no tip"));
        list.show();
        hints.Install();
    }
    QPoint Centre(int row) { return list.visualItemRect(list.item(row)).center(); }
    void RestOn(int row) {
        QHelpEvent help(QEvent::ToolTip, Centre(row), list.viewport()->mapToGlobal(Centre(row)));
        QApplication::sendEvent(list.viewport(), &help);
    }
    void MoveTo(int row) {
        QMouseEvent move(QEvent::MouseMove, Centre(row), list.viewport()->mapToGlobal(Centre(row)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
    }
};

TEST(PlainHints, AnItemsTipIsTheProgramsOwnHintAndBelongsToItsItem) {
    HintedList l;
    l.RestOn(0);
    ASSERT_NE(l.hints.Shown(), nullptr);
    EXPECT_EQ(l.hints.Shown()->text(), QStringLiteral("The table at its design size"));
    EXPECT_EQ(l.hints.Control(), l.list.viewport());
    EXPECT_FALSE(QToolTip::isVisible()) << "not the platform's tip with its own time-out";
    EXPECT_GT(l.hints.RemainingMs(), 4000);
    EXPECT_LE(l.hints.RemainingMs(), 5000);

    // Resting on within the item keeps the hint; the next item brings its own.
    l.MoveTo(0);
    ASSERT_NE(l.hints.Shown(), nullptr);
    l.MoveTo(1);
    EXPECT_EQ(l.hints.Shown(), nullptr) << "the mouse has left the item";
    l.RestOn(1);
    ASSERT_NE(l.hints.Shown(), nullptr);
    EXPECT_EQ(l.hints.Shown()->text(), QStringLiteral("One and a half times"));

    // An item without a tip in a list without one shows nothing at all.
    l.hints.Hide();
    l.RestOn(2);
    EXPECT_EQ(l.hints.Shown(), nullptr);
    EXPECT_FALSE(QToolTip::isVisible());

    // The wheel, a key and the mouse leaving take it away as any other hint.
    struct Away {
        const char* name;
        std::function<void()> send;
    };
    const Away aways[] = {
        {"wheel", [&] { QWheelEvent wheel(l.Centre(0), l.list.viewport()->mapToGlobal(l.Centre(0)), {}, {0, -120},
                                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                        QApplication::sendEvent(l.list.viewport(), &wheel); }},
        {"key", [&] { QTest::keyClick(&l.list, Qt::Key_Down); }},
        {"leave", [&] { QEvent leave(QEvent::Leave);
                        QApplication::sendEvent(l.list.viewport(), &leave); }},
    };
    for (const Away& a : aways) {
        SCOPED_TRACE(a.name);
        l.RestOn(0);
        ASSERT_NE(l.hints.Shown(), nullptr);
        a.send();
        EXPECT_EQ(l.hints.Shown(), nullptr);
    }
}

} // namespace
} // namespace vesrin
