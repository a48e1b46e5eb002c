#pragma once

#include "app/MainMenuLayout.h"
#include "app/MenuCalendar.h"
#include "app/MenuPicture.h"
#include "app/ProgramContext.h"
#include "online/WorldStatistics.h"
#include "table/HintBalloon.h"
#include "table/QorCardsButton.h"

#include <QFont>
#include <QElapsedTimer>
#include <QHash>
#include <QMovie>
#include <QWidget>

#include <array>
#include <vector>

namespace vesrin {

// A line of the ranking list (Panel1..Panel3): a text over the title picture, with an
// optional medal glyph at its left.
class MenuTextPanel : public QWidget {
    Q_OBJECT
public:
    MenuTextPanel(QWidget* parent, const QString& name);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    void SetStyle(const QColor& colour, const QFont& font, const QImage& glyph);
    const QColor& TextColour() const { return colour_; }
    const QImage& Glyph() const { return glyph_; }
    // The text stands `lift` pixels above the line's middle, and the glyph `glyphLeft`
    // pixels in from the left: so both keep clear of the frame of the plaque below.
    void SetPlacement(int lift, int glyphLeft);
    // Where the glyph and the text are drawn (empty when there is none).
    QRect GlyphRect() const;
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_;
    QFont font_;
    QImage glyph_;
    int lift_ = 0;
    int glyphLeft_ = 2;
};

// The main menu over the table background: the title with the three best results of
// the local top ten, the captions, the club list of the records file in use with its
// header, the menu buttons, the two animations, the side decorations with their
// flames, the nine corner icons with their balloons, and in the larger window sizes the
// clock and the statistics panel. What the buttons and icons do is the window's part;
// this class places, fills, colours and animates them.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    MainMenu(QWidget* window, ProgramContext& context, HintBalloons& balloons);
    ~MainMenu() override;

    // --- components ---
    std::array<TQorCardsButton*, 5> ProfileButtons{}; // Button1..Button5
    TQorCardsButton* Button6 = nullptr;               // "New Player"
    TQorCardsButton* Button9 = nullptr;               // "Top Ten"
    TQorCardsButton* Button10 = nullptr;              // "Options"
    TQorCardsButton* Button11 = nullptr;              // "Exit"
    TQorCardsButton* BHistory = nullptr;
    TQorCardsButton* BMode = nullptr;
    TQorCardsButton* Panel4 = nullptr; // the club list header
    std::array<MenuTextPanel*, 3> RankingPanels{}; // Panel1..Panel3
    MenuPicture* ImTitle = nullptr;
    MenuPicture* ImCaption = nullptr;
    MenuPicture* ImElite = nullptr;
    MenuPicture* RxGIFAn1 = nullptr;
    MenuPicture* RxGIFAn2 = nullptr;
    MenuPicture* ImageSvLeft = nullptr;
    MenuPicture* ImageSvRight = nullptr;
    MenuPicture* ImClock1 = nullptr;
    MenuPicture* ImClock2 = nullptr;
    MenuPicture* ImageAdvL1 = nullptr;
    MenuPicture* ImageAdvL2 = nullptr;
    MenuPicture* ImHp = nullptr;
    MenuPicture* ImTR = nullptr;
    MenuPicture* ImageAdvL3 = nullptr;
    MenuPicture* ImageAdvR1 = nullptr;
    MenuPicture* ImageAdvR2 = nullptr;
    MenuPicture* ImageAdvR3 = nullptr;
    MenuPicture* ImAc = nullptr;

    // LayoutMainMenu: places and fills every element for the current window size.
    void LayoutMainMenu();
    // The profile rows (the account's with its star), the ranking rows and the header
    // from the records file in use.
    void FillClubList();
    // The words of the buttons and the header in the current language.
    void SetTexts();
    // The account's star on the fifth row while that row is the account's.
    void ShowAccountStar();
    // The store page (a web address) the start text named for the store icon; empty
    // when there is none.
    QString StoreAddress() const;
    // The caption pictures of the current language, network mode and colour scheme.
    void PaintCaptions();
    // Colours of the buttons and the header for the main-menu design.
    void SetDesignColours();
    // SetRankingPanelStyle: the ranking rows' and the header's text colours and glyphs.
    void SetRankingPanelStyle();
    // The fonts of the buttons (the window's button font) and of the list rows.
    void ApplyFonts(const QFont& buttonFont);
    // Runs or freezes the two animations after the "Gif-animation" option.
    void ApplyGifAnimation();
    // The menu is shown and its window not minimised: only then do its animations and
    // the calendar's cycle run.
    bool InSight() const;
    // The window was minimised or brought back.
    void WindowStateChanged();
    // The animations show their next frames once their frames' delays have passed
    // (from the menu tick).
    void AdvanceAnimations();
    // TickMainMenu: `ticks` ticks of the 20 ms timer while the menu shows, carried out
    // at once (the timer sleeps through ticks that would show nothing new); what is
    // drawn is the menu as it stands at the last of them.
    void TickMainMenu(int ticks = 1);
    // In how many ticks the menu next shows something new (a flame picture, an
    // animation frame, the clock's separator or minute, the statistics panel): the
    // timer need not wake before. At least 1.
    int TicksToNextChange() const;
    void DrawClock();
    void DrawStatsPanel(int variant);
    // The holiday calendar's two pictures beside the captions, and c of the side
    // decorations: 20 while the calendar shows.
    void ShowCalendar();
    int CalendarShift() const;
    MenuCalendar* Calendar = nullptr;

    // The flame phase of the side decorations (advances one per tick).
    int FlamePhase() const { return flamePhase_; }
    // The ticks the menu has had since the program started.
    int TickCount() const { return ticks_; }
    // Whether the moving parts are drawn again at this tick (the 1st, 2nd, ... of the
    // menu): they are every second one.
    static bool ShowsPicture(int tick);
    // The frame each animation (0 the left, 1 the right one) shows; -1 before the first.
    int AnimationFrame(std::size_t side) const { return shownAnimation_[side].Number; }
    const MainMenuPlaces& Places() const { return places_; }
    // The statistic a panel variant 1..7 shows, as its hint names it.
    static QString StatsHint(const Settings& options, int variant);
    // What the statistics panel shows since it was last drawn: its variant, its figure
    // and whether the service answered.
    int StatsVariant() const { return statsVariant_; }
    const StatsPanelFigure& StatsFigure() const { return shownStats_; }
    bool StatsRead() const { return statsRead_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QImage& Resource(const QString& name);
    QImage Sized(const QString& name, QSize size);
    void PaintSideDecoration(MenuPicture& picture, const QString& name);
    // The flames of a side decoration move on: only the spots whose frame changed are
    // drawn again, over the decoration as it is without flames.
    void MoveFlames(MenuPicture& picture);
    QRect DrawFlames(MenuPicture& picture);
    void PaintAnimation(MenuPicture& picture, QMovie& movie, const QString& underlay);
    // Whether the side decorations have flames to move.
    bool FlamesBurn() const;
    void PlaceIcons();
    void ShowIconBalloon(MenuPicture& icon);
    int RowMeasure(std::string_view text) const;

    ProgramContext& context_;
    HintBalloons& balloons_;
    MainMenuPlaces places_;
    QHash<QString, QImage> pictures_;
    QMovie gifLeft_;
    QMovie gifRight_;
    QFont measureFont_;
    int flamePhase_ = 0;
    // Per side decoration (left, right): the picture without flames and the strip frame
    // each flame spot shows (-1: none yet).
    std::array<QImage, 2> sideBase_;
    std::array<std::array<int, 3>, 2> shownFlames_{};
    // Each flame spot of each side as it looks with each frame of the strip, composed
    // with the decoration when it is laid out: a tick only copies them.
    std::array<std::array<std::array<QImage, 6>, 3>, 2> flameTiles_;
    // Per side and spot, where frame `from` differs from frame `to` (index from * 6 + to),
    // in the spot's own coordinates.
    std::array<std::array<std::array<QRect, 36>, 3>, 2> flameChanges_;
    // Per animation (left, right): the number of the frame shown, what stands under the
    // animation (composed when it is laid out), each frame laid on it (composed the first
    // time it shows), and where one frame differs from another, worked out the first
    // time the one follows the other.
    struct AnimationShown {
        int Number = -1;
        QImage Ground;
        std::vector<QImage> Composed;
        QHash<int, QRect> Changes;
    };
    std::array<AnimationShown, 2> shownAnimation_;
    bool animating_ = false;
    QElapsedTimer animationClock_;
    std::array<qint64, 2> animationDue_{};
    int ticks_ = 0;
    int clockKey_ = -1;
    // The clock's picture of the current minute without and with its separator.
    std::array<QImage, 2> clockFaces_;
    int statsMinute_ = -1;
    int statsVariant_ = 0;
    StatsPanelFigure shownStats_;
    bool statsRead_ = false;
};

} // namespace vesrin
