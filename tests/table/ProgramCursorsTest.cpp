#include "table/ProgramCursors.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vesrin {
namespace {

QImage PictureOf(const QCursor& cursor) { return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

// Ticks of the animation clock until a role's frame has moved on once.
void AdvanceOneFrame(ProgramCursors& cursors, CursorRole role) {
    for (int t = 0; t < ProgramCursors::FrameMs(role) / ProgramCursors::TickMs; ++t) cursors.Advance();
}

TEST(ProgramCursors, TheOwnCursorsComeWithTheirFramesAndHotSpots) {
    ProgramCursors cursors;
    cursors.Load(true);
    struct Case {
        const char* Name;
        CursorRole Role;
        int Frames;
        QPoint HotSpot;
    };
    const Case cases[] = {{"arrow", CursorRole::Arrow, 1, {1, 1}},
                          {"hand", CursorRole::Hand, 4, {11, 2}},
                          {"busy", CursorRole::Wait, 8, {16, 16}},
                          {"edit", CursorRole::Edit, 2, {16, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(cursors.FrameCount(c.Role), c.Frames);
        EXPECT_EQ(cursors.Cursor(c.Role).shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursors.Cursor(c.Role).hotSpot(), c.HotSpot);
        EXPECT_EQ(cursors.Cursor(c.Role).pixmap().size(), QSize(32, 32));
    }
}

// The mouse moves onto a control (or off it), as the window system tells it.
void MouseOver(QWidget* control, bool over) {
    if (over) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
    }
}

TEST(ProgramCursors, AnAnimatedCursorStepsThroughItsFramesUnderTheMouse) {
    ProgramCursors cursors;
    cursors.Load(true);
    QWidget window;
    QWidget* field = new QWidget(&window);
    QWidget* picture = new QWidget(&window);
    cursors.Assign(&window, CursorRole::Arrow);
    cursors.Assign(field, CursorRole::Edit);
    cursors.Assign(picture, CursorRole::Hand);
    EXPECT_FALSE(cursors.Animating()) << "no animated cursor shows while the mouse is over none of them";

    MouseOver(field, true);
    EXPECT_TRUE(cursors.Animating());
    const QImage firstEdit = PictureOf(field->cursor());
    const QImage firstHand = PictureOf(picture->cursor());
    AdvanceOneFrame(cursors, CursorRole::Edit);
    EXPECT_EQ(cursors.Frame(CursorRole::Edit), 1);
    EXPECT_NE(PictureOf(field->cursor()), firstEdit) << "the second frame shows";
    EXPECT_NE(cursors.Frame(CursorRole::Hand), 0) << "the hand has tapped meanwhile";
    EXPECT_EQ(PictureOf(picture->cursor()), firstHand) << "where no one sees it, nothing is sent";

    // The mouse goes over to the picture: it shows the hand's frame of the moment.
    MouseOver(field, false);
    MouseOver(picture, true);
    EXPECT_EQ(PictureOf(picture->cursor()), PictureOf(cursors.Cursor(CursorRole::Hand)));
    EXPECT_NE(PictureOf(picture->cursor()), firstHand);
    EXPECT_TRUE(cursors.Animating());
    AdvanceOneFrame(cursors, CursorRole::Edit);
    EXPECT_EQ(cursors.Frame(CursorRole::Edit), 0) << "and round again";
    MouseOver(picture, false);
    EXPECT_FALSE(cursors.Animating()) << "the clock rests once the mouse has left";
    MouseOver(field, true);
    EXPECT_EQ(PictureOf(field->cursor()), firstEdit);
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);

    // A control that changes its role takes the other cursor's frames.
    cursors.Assign(picture, CursorRole::Arrow);
    EXPECT_EQ(PictureOf(picture->cursor()), PictureOf(cursors.Cursor(CursorRole::Arrow)));
}

TEST(ProgramCursors, EveryDialogTakesTheCursorsAsItShows) {
    ProgramCursors cursors;
    cursors.Load(true);
    cursors.Install();
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    auto* button = new QPushButton(QStringLiteral("Ok"), &dialog);
    auto* plain = new QLabel(QStringLiteral("text"), &dialog);
    dialog.show();
    EXPECT_EQ(PictureOf(dialog.cursor()), PictureOf(cursors.Cursor(CursorRole::Arrow)));
    EXPECT_EQ(PictureOf(field->cursor()), PictureOf(cursors.Cursor(CursorRole::Edit)));
    EXPECT_EQ(PictureOf(button->cursor()), PictureOf(cursors.Cursor(CursorRole::Hand)));
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetCursor)) << "a plain text keeps its window's arrow";
}

TEST(ProgramCursors, ThePlatformsShapesWhenTheSettingIsOffAndNoClockRuns) {
    ProgramCursors cursors;
    QWidget window;
    QWidget* field = new QWidget(&window);
    cursors.Load(true);
    cursors.Assign(field, CursorRole::Edit);
    cursors.Load(false);
    EXPECT_EQ(field->cursor().shape(), Qt::IBeamCursor) << "switching the setting re-assigns at once";
    EXPECT_EQ(cursors.Cursor(CursorRole::Hand).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(cursors.Cursor(CursorRole::Wait).shape(), Qt::WaitCursor);
    EXPECT_EQ(cursors.Cursor(CursorRole::Arrow).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(cursors.Animating());
}

TEST(ProgramCursors, TheBusyCursorCoversTheProgramWhileAStepRunsAndAnimates) {
    ProgramCursors cursors;
    cursors.Load(true);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        ProgramCursors::BusyScope outer(cursors);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        const QImage first = PictureOf(*QGuiApplication::overrideCursor());
        EXPECT_EQ(first, PictureOf(cursors.Cursor(CursorRole::Wait)));
        AdvanceOneFrame(cursors, CursorRole::Wait);
        EXPECT_NE(PictureOf(*QGuiApplication::overrideCursor()), first);
        {
            ProgramCursors::BusyScope inner(cursors);
            EXPECT_TRUE(cursors.Busy());
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the outer step still runs";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(cursors.Animating());
}

} // namespace
} // namespace vesrin
