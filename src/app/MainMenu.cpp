#include "app/MainMenu.h"

#include "app/CaptionColours.h"
#include "app/MenuTexts.h"
#include "app/TForm1.h"
#include "base/FileBytes.h"
#include "online/ServiceAddresses.h"
#include "online/StatisticsWindow.h"
#include "records/RecordsFile.h"
#include "records/Roster.h"
#include "records/WindowWords.h"
#include "table/CardPainter.h"
#include "table/ResourceLibrary.h"
#include "table/TableFonts.h"
#include "table/WordText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace vesrin {

namespace {

// The digit colour families of the statistics panel, by variant 1..7.
constexpr std::array<const char*, 7> kStatsFamilies = {"GR", "GA", "GG", "GY", "GV", "GL", "GN"};

Language LanguageOf(const Settings& options) {
    return LanguageFromIndex(options.Language).value_or(Language::English);
}

QString CodeOf(const Settings& options) {
    const std::string_view code = LanguageCode(LanguageOf(options));
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kGold(200, 175, 50);

} // namespace

MenuTextPanel::MenuTextPanel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuTextPanel::SetText(const QString& text) {
    text_ = text;
    update();
}

void MenuTextPanel::SetStyle(const QColor& colour, const QFont& font, const QImage& glyph) {
    colour_ = colour;
    font_ = font;
    glyph_ = glyph;
    update();
}

void MenuTextPanel::SetPlacement(int lift, int glyphLeft) {
    lift_ = lift;
    glyphLeft_ = glyphLeft;
    update();
}

QRect MenuTextPanel::GlyphRect() const {
    if (glyph_.isNull()) return {};
    return QRect(QPoint(glyphLeft_, (height() - glyph_.height()) / 2 - lift_), glyph_.size());
}

QRect MenuTextPanel::TextRect() const {
    if (text_.isEmpty()) return {};
    const QRect glyph = GlyphRect();
    const int left = glyph.isEmpty() ? 0 : glyph.right() + 3;
    const QFontMetrics metrics(font_);
    const int advance = metrics.horizontalAdvance(text_);
    const int x = std::max(left, left + (width() - left - advance) / 2);
    return QRect(x, (height() - metrics.height()) / 2 - lift_, advance, metrics.height());
}

void MenuTextPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect glyph = GlyphRect();
    if (!glyph.isEmpty()) p.drawImage(glyph.topLeft(), glyph_);
    const QRect text = TextRect();
    if (!text.isEmpty()) DrawTextAt(p, font_, colour_, text.left(), text.top(), text_);
}

MainMenu::MainMenu(QWidget* window, ProgramContext& context, HintBalloons& balloons)
    : QWidget(window), context_(context), balloons_(balloons) {
    setObjectName(QStringLiteral("MainMenu"));
    // The window's background shows through everywhere the menu draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);

    // Created bottom to top: the title lies under the ranking rows.
    ImTitle = new MenuPicture(this, QStringLiteral("ImTitle"));
    ImCaption = new MenuPicture(this, QStringLiteral("ImCaption"));
    ImElite = new MenuPicture(this, QStringLiteral("ImElite"));
    RxGIFAn1 = new MenuPicture(this, QStringLiteral("RxGIFAn1"));
    RxGIFAn2 = new MenuPicture(this, QStringLiteral("RxGIFAn2"));
    ImageSvLeft = new MenuPicture(this, QStringLiteral("ImageSvLeft"));
    ImageSvRight = new MenuPicture(this, QStringLiteral("ImageSvRight"));
    ImClock1 = new MenuPicture(this, QStringLiteral("ImClock1"));
    ImClock2 = new MenuPicture(this, QStringLiteral("ImClock2"));
    for (std::size_t i = 0; i < RankingPanels.size(); ++i)
        RankingPanels[i] = new MenuTextPanel(this, QStringLiteral("Panel%1").arg(i + 1));

    const auto button = [this](const QString& name) {
        auto* b = new TQorCardsButton(this);
        b->setObjectName(name);
        b->LightFont = true;
        b->ColorMouse = kYellow;
        return b;
    };
    Panel4 = button(QStringLiteral("Panel4"));
    Panel4->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel4->setFocusPolicy(Qt::NoFocus);
    for (std::size_t i = 0; i < ProfileButtons.size(); ++i)
        ProfileButtons[i] = button(QStringLiteral("Button%1").arg(i + 1));
    Button6 = button(QStringLiteral("Button6"));
    Button9 = button(QStringLiteral("Button9"));
    Button10 = button(QStringLiteral("Button10"));
    Button11 = button(QStringLiteral("Button11"));
    BHistory = button(QStringLiteral("BHistory"));
    BMode = button(QStringLiteral("BMode"));
    // The plain hint of "Top Ten": the length of a cycle.
    Button9->setToolTip(QStringLiteral("20"));

    ImageAdvL1 = new MenuPicture(this, QStringLiteral("ImageAdvL1"));
    ImageAdvL2 = new MenuPicture(this, QStringLiteral("ImageAdvL2"));
    ImHp = new MenuPicture(this, QStringLiteral("ImHp"));
    ImTR = new MenuPicture(this, QStringLiteral("ImTR"));
    ImageAdvL3 = new MenuPicture(this, QStringLiteral("ImageAdvL3"));
    ImageAdvR1 = new MenuPicture(this, QStringLiteral("ImageAdvR1"));
    ImageAdvR2 = new MenuPicture(this, QStringLiteral("ImageAdvR2"));
    ImageAdvR3 = new MenuPicture(this, QStringLiteral("ImageAdvR3"));
    ImAc = new MenuPicture(this, QStringLiteral("ImAc"));
    for (MenuPicture* icon : {ImageAdvL1, ImageAdvL2, ImHp, ImTR, ImageAdvL3, ImageAdvR1, ImageAdvR2, ImageAdvR3, ImAc}) {
        icon->MouseEnter = [this, icon] { ShowIconBalloon(*icon); };
        icon->MouseLeave = [this] { balloons_.CloseAll(); };
    }
    // No store address is known to this program, so the store icon stays hidden.
    ImageAdvL3->hide();

    LoadGifFromLibrary(QStringLiteral("GifMenu1"), QString(), gifLeft_, LibraryPlaces{});
    LoadGifFromLibrary(QStringLiteral("GifMenu2"), QString(), gifRight_, LibraryPlaces{});
    // The frames are decoded once: every later round of the animations shows them
    // from memory.
    gifLeft_.setCacheMode(QMovie::CacheAll);
    gifRight_.setCacheMode(QMovie::CacheAll);
    connect(&gifLeft_, &QMovie::frameChanged, this,
            [this] { PaintAnimation(*RxGIFAn1, gifLeft_, QStringLiteral("PngMenu1")); });
    connect(&gifRight_, &QMovie::frameChanged, this,
            [this] { PaintAnimation(*RxGIFAn2, gifRight_, QStringLiteral("PngMenu2")); });

    ImCaption->Click = [this] {
        Settings& o = context_.Options;
        o.CaptionScheme = NextCaptionScheme(o.CaptionScheme);
        PaintCaptions();
    };
    ImElite->Click = ImCaption->Click;
    Calendar = new MenuCalendar(this, context_);
}

void MainMenu::ShowCalendar() { Calendar->ShowCalendar(); }

int MainMenu::CalendarShift() const { return Calendar->Shown() ? 20 : 0; }

MainMenu::~MainMenu() = default;

const QImage& MainMenu::Resource(const QString& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        QImage picture;
        LoadPngFromLibrary(name, QString(), picture, LibraryPlaces{});
        found = pictures_.insert(name, picture);
    }
    return found.value();
}

QImage MainMenu::Sized(const QString& name, QSize size) {
    QImage picture = Resource(name);
    if (!picture.isNull() && picture.size() != size) ResizePng(picture, size.width(), size.height());
    return picture;
}

int MainMenu::RowMeasure(std::string_view text) const {
    return QFontMetrics(measureFont_).horizontalAdvance(FileText(text));
}

void MainMenu::LayoutMainMenu() {
    const TableScale& scale = context_.Scale;
    if (parentWidget()) setGeometry(parentWidget()->rect());
    ShowCalendar();
    places_ = PlaceMainMenu(scale, CalendarShift());

    ImTitle->setGeometry(places_.ImTitle);
    ImTitle->SetPicture(Sized(QStringLiteral("GTitle"), places_.ImTitle.size()));
    // The plaque begins ScaleLen(5) above the first row and holds the three rows in its
    // three equal bands: each row's text stands in the middle of its band, clear of the
    // frame at the plaque's edges, and a medal stands inside that frame.
    for (std::size_t i = 0; i < RankingPanels.size(); ++i) {
        RankingPanels[i]->setGeometry(places_.RankingPanels[i]);
        RankingPanels[i]->SetPlacement(scale.Len(5), scale.Len(6));
    }
    Panel4->setGeometry(places_.Panel4);
    for (std::size_t i = 0; i < ProfileButtons.size(); ++i) ProfileButtons[i]->setGeometry(places_.ProfileRows[i]);
    Button6->setGeometry(places_.Button6);
    Button9->setGeometry(places_.Button9);
    BHistory->setGeometry(places_.BHistory);
    Button10->setGeometry(places_.Button10);
    BMode->setGeometry(places_.BMode);
    Button11->setGeometry(places_.Button11);
    ImCaption->setGeometry(places_.ImCaption);
    ImElite->setGeometry(places_.ImElite);
    RxGIFAn1->setGeometry(places_.RxGIFAn1);
    RxGIFAn2->setGeometry(places_.RxGIFAn2);
    ImageSvLeft->setGeometry(places_.ImageSvLeft);
    ImageSvRight->setGeometry(places_.ImageSvRight);
    ImClock1->setGeometry(places_.ImClock1);
    ImClock2->setGeometry(places_.ImClock2);
    PlaceIcons();

    SetDesignColours();
    SetRankingPanelStyle();
    SetTexts();
    FillClubList();
    PaintCaptions();
    PaintSideDecoration(*ImageSvLeft, QStringLiteral("GSvLeft"));
    PaintSideDecoration(*ImageSvRight, QStringLiteral("GSvRight"));
    for (AnimationShown& shown : shownAnimation_) shown.Number = -1;
    PaintAnimation(*RxGIFAn1, gifLeft_, QStringLiteral("PngMenu1"));
    PaintAnimation(*RxGIFAn2, gifRight_, QStringLiteral("PngMenu2"));
    ApplyGifAnimation();

    const bool panels = ShowsMenuPanels(scale);
    ImClock1->setVisible(ShowsMenuClock(scale));
    ImClock2->setVisible(panels);
    clockKey_ = -1;
    statsMinute_ = -1;
    if (ImClock1->isVisible()) DrawClock();
    if (panels) DrawStatsPanel(QTime::currentTime().minute() % 7 + 1);
    update();
}

void MainMenu::PlaceIcons() {
    const std::array<MenuPicture*, 5> left = {ImageAdvL1, ImageAdvL2, ImHp, ImTR, ImageAdvL3};
    const std::array<MenuPicture*, 4> right = {ImageAdvR1, ImageAdvR2, ImageAdvR3, ImAc};
    for (std::size_t i = 0; i < left.size(); ++i) left[i]->setGeometry(places_.LeftIcons[i]);
    for (std::size_t i = 0; i < right.size(); ++i) right[i]->setGeometry(places_.RightIcons[i]);
    ImageAdvL1->SetPicture(Resource(QStringLiteral("AdvGiftR")));
    ImageAdvL2->SetPicture(Resource(QStringLiteral("Android")));
    ImHp->SetPicture(Resource(QStringLiteral("GHelp48")));
    ImTR->SetPicture(Resource(QStringLiteral("GTour48")));
    ImageAdvL3->SetPicture(Resource(QStringLiteral("GooglePlay")));
    // The store icon needs room (the larger sizes) and an address from the start text.
    ImageAdvL3->setVisible(context_.Scale.Scale >= 1.3 && !StoreAddress().isEmpty());
    ImageAdvL3->setToolTip(QStringLiteral("\"%1\" %2")
                               .arg(WordText(Word::TitleMixed, Language::English),
                                    WordText(context_.Options, Word::AdvOnGooglePlay)));
    ImageAdvR1->SetPicture(Resource(QStringLiteral("AdvGiftG")));
    ImageAdvR2->SetPicture(Resource(QStringLiteral("Earth48")));
    ImageAdvR3->SetPicture(Resource(QStringLiteral("Stats")));
    QImage account = Resource(QStringLiteral("Account48")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!account.isNull()) {
        static const std::array<const char*, 3> lamps = {"LampR24", "LampY24", "LampG24"};
        const int state = std::clamp(context_.State.AccountState, 1, 3);
        QPainter p(&account);
        p.drawImage(24, 0, Resource(QString::fromLatin1(lamps[std::size_t(state - 1)])));
    }
    ImAc->SetPicture(account);
}

QString MainMenu::StoreAddress() const {
    const std::string& link = context_.Online.Start.GooglePlayLink;
    const QString text = QString::fromUtf8(link.data(), qsizetype(link.size())).trimmed();
    // Only a web page is offered to the system's handler, whatever the start text holds.
    const QUrl address(text);
    const bool web = address.isValid() && !address.host().isEmpty() &&
                     (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"));
    return web ? text : QString();
}

void MainMenu::ShowAccountStar() {
    // The fifth row is the account's while it is signed in outside network play: the
    // row carries the star of the account's state, yellow signed in and green while it
    // plays for the rating. A local player's row carries none; the lamp of the account
    // icon tells every state.
    const bool accountRow = context_.State.AccountState >= 2 && !context_.Options.NetMode;
    TQorCardsButton& row = *ProfileButtons[4];
    const auto state = AccountState(std::clamp(context_.State.AccountState, 2, 3));
    row.Glyph = accountRow ? Resource(QString::fromLatin1(AccountStarPicture(state))) : QImage();
    row.update();
}

void MainMenu::ShowIconBalloon(MenuPicture& icon) {
    const Settings& o = context_.Options;
    QString title, text;
    if (&icon == ImageAdvL1) {
        title = WordText(o, Word::AdvMoreGames);
        text = WordText(o, Word::AdvPlayOtherGames);
    } else if (&icon == ImageAdvL2) {
        title = WordText(o, Word::AdvDownload);
        text = QStringLiteral("\"%1.apk\"").arg(WordText(Word::TitleMixed, Language::English));
    } else if (&icon == ImHp) {
        title = WordText(o, Word::MenuHelp);
        text = WordText(o, Word::MenuOnlineHelp);
    } else if (&icon == ImTR) {
        title = WordText(o, Word::TourOnlineTournament);
        text = WordText(o, Word::TourTakeSeat);
    } else if (&icon == ImageAdvR1) {
        title = WordText(o, Word::AdvSupportUs);
        text = WordText(o, Word::SupportThanks);
    } else if (&icon == ImageAdvR2) {
        title = WordText(o, Word::WorldTopTen10);
        text = WordText(o, Word::WorldListsBalloon);
    } else if (&icon == ImageAdvR3) {
        title = WordText(o, Word::StatCaption);
        text = WordText(o, Word::StatWorldStatistics);
    } else if (&icon == ImAc) {
        switch (context_.State.AccountState) {
        case 2:
            title = WordText(o, Word::AccLoggedIn);
            text = FileText(context_.Online.Account.User.Nick);
            break;
        case 3:
            title = WordText(o, Word::AccRatingGameRunning);
            text = FileText(context_.Online.Account.User.Nick);
            break;
        default:
            title = WordText(o, Word::AccNotLoggedIn);
            text = WordText(o, Word::AccLogin) + QStringLiteral(" / ") + WordText(o, Word::AccCreateAccount);
            break;
        }
    } else {
        return;
    }
    BalloonStyle style;
    style.FontName = context_.Fonts.Name(TextKind::Decor);
    style.FontSize = 9;
    style.DurationMs = 5000;
    style.Arrow = icon.x() < width() / 2 ? BalloonArrow::Left : BalloonArrow::Right;
    balloons_.CloseAll();
    balloons_.Show(&icon, title, text, style);
}

void MainMenu::SetTexts() {
    const Settings& o = context_.Options;
    Button6->setText(WordText(o, Word::MainNewPlayer));
    Button9->setText(WordText(o, Word::MainTopTen));
    Button10->setText(WordText(o, Word::MainOptions));
    Button11->setText(WordText(o, Word::MainExit));
    BMode->setText(WordText(o, Word::MainMode));
    BHistory->setText(WordText(o, Word::MainHistory));
    Panel4->setText(WordText(o, ClubListHeader(o.RankingKind)));
}

void MainMenu::FillClubList() {
    const Settings& o = context_.Options;
    measureFont_ = FontWithHeight(context_.Fonts.Name(TextKind::Fixed), 11);
    const auto measure = [this](std::string_view text) { return RowMeasure(text); };
    const std::optional<std::string> bytes = ReadFileBytes(RecordsFilePath(context_.Files.Program, o.NetMode));
    const std::optional<RecordsFile> records = bytes ? ParseRecordsFile(*bytes) : std::nullopt;
    // Signed in, the fifth row shows the account's games, cycle score and rating as the
    // service gave them.
    const OnlineAccount& account = context_.Online.Account;
    const bool accountRow = context_.State.AccountState >= 2 && !o.NetMode;
    const std::string accountLine =
        accountRow ? MakeRosterLine(account.User.Nick, account.Game.Rating, std::int32_t(account.Game.Kon),
                                    std::int32_t(account.Game.Score), EncodePassword("-"))
                   : std::string();
    for (std::size_t i = 0; i < ProfileButtons.size(); ++i) {
        const std::string_view line = accountRow && i == 4 ? std::string_view(accountLine)
                                      : records            ? std::string_view(records->Roster[i])
                                                           : kEmptySlotLine;
        ProfileButtons[i]->setText(FileText(CutRowText(ProfileRowText(line, o.RankingKind), ProfileRowLimit, measure)));
    }
    for (std::size_t i = 0; i < RankingPanels.size(); ++i) {
        const std::string line = records ? records->TopTen[i] : std::string();
        RankingPanels[i]->SetText(line.empty() ? QString()
                                               : FileText(CutRowText(RankingRowText(line), RankingRowLimit, measure)));
    }
    Panel4->setText(WordText(o, ClubListHeader(o.RankingKind)));
    ShowAccountStar();
}

void MainMenu::PaintCaptions() {
    const Settings& o = context_.Options;
    const QString code = CodeOf(o);
    const auto paint = [&](MenuPicture& target, const QString& name) {
        QImage picture = RecolourCaption(Resource(name), o.CaptionScheme);
        if (!picture.isNull()) ResizePng(picture, target.width(), target.height());
        target.SetPicture(picture);
    };
    paint(*ImCaption, QStringLiteral("Cap") + code);
    paint(*ImElite, (o.NetMode ? QStringLiteral("Net__") : QStringLiteral("Elite")) + code);
}

void MainMenu::SetDesignColours() {
    const Settings& o = context_.Options;
    std::vector<TQorCardsButton*> all(ProfileButtons.begin(), ProfileButtons.end());
    for (TQorCardsButton* b : {Button6, Button9, Button10, Button11, BHistory, BMode, Panel4}) all.push_back(b);
    for (TQorCardsButton* b : all) {
        b->ColorMouse = kYellow;
        b->SetKLightSB(0);
        if (o.MenuDesign == 2) {
            b->SetColorSB(TColorSB::DCards);
            b->FontColor = kGold;
        }
    }
    if (o.MenuDesign == 2) {
        Panel4->FontColor = QColor(128, 50, 50);
        Panel4->SetKLightSB(50);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ProfileButtons[i]->SetColorSB(TColorSB::DNavy);
        ProfileButtons[i]->FontColor = kAqua;
    }
    // The fifth row turns red while it shows the signed-in account's line.
    const bool accountRow = context_.State.AccountState >= 2 && !o.NetMode;
    ProfileButtons[4]->SetColorSB(accountRow ? TColorSB::DRed : TColorSB::DNavy);
    ProfileButtons[4]->FontColor = kAqua;
    Button6->SetColorSB(TColorSB::DNavy);
    Button6->FontColor = kAqua;
    for (TQorCardsButton* b : {Button9, Button10, Button11, BHistory, BMode}) {
        b->SetColorSB(TColorSB::DRed);
        b->FontColor = Qt::white;
    }
    Panel4->SetColorSB(TColorSB::DBlue);
}

void MainMenu::SetRankingPanelStyle() {
    const Settings& o = context_.Options;
    const bool medals = o.NewButtons && context_.Scale.Scale >= 1.6;
    const QColor colour = o.NewButtons ? QColor(Qt::white) : QColor(255, 200, 255);
    for (std::size_t i = 0; i < RankingPanels.size(); ++i) {
        const QImage glyph = medals ? Resource(QStringLiteral("GMEDAL0%1").arg(i + 1)) : QImage();
        RankingPanels[i]->SetStyle(colour, Panel4->font(), glyph);
    }
    if (o.MenuDesign != 2) Panel4->FontColor = o.NewButtons ? QColor(0, 0, 255) : QColor(200, 255, 255);
    Panel4->update();
}

void MainMenu::ApplyFonts(const QFont& buttonFont) {
    for (TQorCardsButton* b : {Button6, Button9, Button10, Button11, BHistory, BMode}) b->setFont(buttonFont);
    const TableScale& scale = context_.Scale;
    const FontKinds& fonts = context_.Fonts;
    const QFont rows = scale.WindowSize == 1
                           ? fonts.Font(TextKind::Fixed, fonts.ScaleFontSize(11, TextKind::Fixed))
                           : fonts.Font(TextKind::Conew, fonts.ScaleFontSize(scale.Len(16), TextKind::Conew));
    for (TQorCardsButton* b : ProfileButtons) b->setFont(rows);
    Panel4->setFont(rows);
    SetRankingPanelStyle();
}

QString MainMenu::StatsHint(const Settings& options, int variant) {
    // The statistics themselves come from the game web service; the words name them.
    static constexpr std::array<Word, 7> words = {Word::StatDynamicIq,    Word::StatGamesWithPc1, Word::StatGamesNet,
                                                  Word::StatGamesOnline,  Word::StatCyclesWithPc, Word::StatPeopleWins,
                                                  Word::StatPeopleLosses};
    return WordText(options, words[std::size_t(std::clamp(variant, 1, 7) - 1)]);
}

void MainMenu::DrawStatsPanel(int variant) {
    variant = std::clamp(variant, 1, 7);
    statsMinute_ = QTime::currentTime().minute();
    statsVariant_ = variant;
    // The figure is read from the service when it is shown (the tick that shows it waits
    // for the reply, at most the short read time-out); without an answer the panel
    // shows "00" and its hint says so.
    std::optional<QorStat> stat;
    {
        // No tick or periodic check may run inside the wait.
        BlockingSteps::Scope scope(context_.Blocking);
        stat = ReadWorldStatistics(SharedServiceClient(), PlainAddress(context_.Online.Addresses.Stats));
    }
    shownStats_ = stat ? StatsPanelFigureOf(*stat, variant) : StatsPanelFigure{};
    statsRead_ = stat.has_value();
    QImage panel = Resource(QStringLiteral("GClockBG")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (panel.isNull()) return;
    const QString family = QString::fromLatin1(kStatsFamilies[std::size_t(variant - 1)]) + QStringLiteral("Clock");
    QPainter p(&panel);
    for (std::size_t i = 0; i < shownStats_.Places.size(); ++i) {
        const char c = shownStats_.Places[i];
        const QPoint at(ClockDigitX[i], ClockDigitY);
        if (c >= '0' && c <= '9') {
            p.drawImage(at, Resource(family + QChar(c)));
        } else if (c != ' ') {
            // The size letter has no picture of its own: it is written in the colour the
            // family's digits are lit with.
            const QImage& eight = Resource(family + QStringLiteral("8"));
            const QColor lit = eight.isNull() ? QColor(Qt::white) : eight.pixelColor(9, 20);
            QFont font(context_.Fonts.Name(TextKind::Decor));
            font.setBold(true);
            font.setPixelSize(30);
            p.setFont(font);
            p.setPen(QColor(lit.red(), lit.green(), lit.blue()));
            p.drawText(QRect(at, QSize(18, 40)), Qt::AlignCenter, QString(QChar(c)));
        }
    }
    if (shownStats_.Point) p.drawImage(ClockSeparator, Resource(family + QStringLiteral("M")));
    if (variant <= 2) p.drawImage(10, 10, Resource(QStringLiteral("Windows")));
    p.end();
    ImClock2->SetPicture(panel);
    ImClock2->setToolTip(StatsHint(context_.Options, variant) + (statsRead_ ? QString() : QStringLiteral(": NO CONNECT")));
}

} // namespace vesrin
