/*
 * Builds and lays out the program's nine-page options dialog. The constructor creates the header,
 * the red bar, the flag, the animation label and the page control, has one Build*Page method fill
 * each page, and then connects the handlers, applies the texts and shows the values. Retranslate
 * is the main refresh: ApplyDesign first sets size, colours, geometry, animation and button looks
 * for the chosen secondary-window design, then every caption is set, the lists are rebuilt and the
 * pages are fitted to their texts. The purple design differs throughout: a black window, page
 * gradients, no header or red bar, and a running animation.
 */
#include "settings/OptionsDialog.h"

#include "settings/DialogHeader.h"
#include "settings/DialogTexts.h"
#include "settings/LanguageSwitch.h"
#include "settings/OptionRules.h"
#include "settings/OptionsLists.h"
#include "table/ResourceNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vesrin {

namespace {

constexpr int kTabLeft = 10;
constexpr int kTabWidth = 360;
constexpr int kTabHeight = 270;
// The side column of flag, animation and OK button starts 20 pixels to the right of the page
// control, whose right edge is at 10 + 360 = 370.
constexpr int kSideLeft = 390;
constexpr int kOkWidth = 100;
constexpr int kOkHeight = 30;
constexpr int kDialogFontHeight = 16; // character cell of the dialog's texts

// Indexed by library kind minus one; LibraryFile maps kinds 1 to LibraryCount onto it.
constexpr const char* kLibraryFiles[TFormOptions::LibraryCount] = {
    FacesLibraryA, FacesLibraryB, BackgroundsLibrary, "QorCalendar01.dll", "QorRadio.rad",
    "QorRadio02.dll", "QorCVoice3.dll", FacesLibraryC, GraphicsLibrary};

// The kinds of the three face library buttons of the "Cards" page.
constexpr int kCardLibraryKinds[3] = {1, 2, 8};

// The layout installs itself on the page, so each page can have only one.
QVBoxLayout* PageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    return layout;
}

// The window colour of designs 1 to 3: the button face of the platform.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// Each new check box is stored through the caller's pointer and laid out in the order of the list.
QGroupBox* CheckGroup(QWidget* parent, std::initializer_list<QCheckBox**> boxes,
                      Qt::Orientation orientation = Qt::Vertical) {
    auto* group = new QGroupBox(parent);
    // The casts give both branches of the conditional the same type.
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                                     : static_cast<QBoxLayout*>(new QHBoxLayout(group));
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(1);
    for (QCheckBox** box : boxes) {
        *box = new QCheckBox(group);
        layout->addWidget(*box);
    }
    return group;
}

} // namespace

const char* TFormOptions::LibraryFile(int kind) {
    // Kinds outside 1 to LibraryCount give an empty name.
    return kind >= 1 && kind <= LibraryCount ? kLibraryFiles[kind - 1] : "";
}

TFormOptions::TFormOptions(Settings& settings, OptionsHost& host, LibraryPlaces places, QSize availableScreen,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host), places_(std::move(places)),
      availableScreen_(availableScreen) {
    setModal(true);
    // The dialog font is set before any widget is made, so the children take it over.
    setFont(KindFont(settings_, FontKind::Decor, kDialogFontHeight, false));

    ImHeader = new QLabel(this);
    RedBar = new QFrame(this);
    RedBar->setAutoFillBackground(true);
    QPalette bar = RedBar->palette();
    // The bar is pure red and fills its own background.
    bar.setColor(QPalette::Window, QColor(255, 0, 0));
    RedBar->setPalette(bar);
    ImFlag = new QLabel(this);
    ImFlag->resize(100, 68);
    ImAnimation = new QLabel(this);
    // 48 by 48 is also the size of one frame of the animation strip that TickAnimation cuts.
    ImAnimation->resize(48, 48);
    // Pages 0 to 8 are filled below; the design page must be page 8, because ArrangeDesignPage and
    // FitPages reach it by that index.
    PageControl1 = new PageControl(9, this);

    BuildGeneralPage(PageControl1->Page(0));
    BuildCardsPage(PageControl1->Page(1));
    BuildDecksPage(PageControl1->Page(2));
    BuildGamePage(PageControl1->Page(3));
    BuildFontsPage(PageControl1->Page(4));
    BuildBackgroundPage(PageControl1->Page(5));
    BuildSaveGamesPage(PageControl1->Page(6));
    BuildLibraryPage(PageControl1->Page(7));
    BuildDesignPage(PageControl1->Page(8));

    ButtonOk = MakeDialogButton(this, QStringLiteral("Ok"));
    ButtonOk->setDefault(true);

    // 100 ms a frame; the timer is only started in ApplyDesign, and only for the purple design.
    animationTimer_.setInterval(100);
    connect(&animationTimer_, &QTimer::timeout, this, &TFormOptions::TickAnimation);

    ConnectHandlers();
    // Retranslate needs every widget built above; ShowValues comes last and fills them from the
    // settings.
    Retranslate();
    ShowValues();
}

TFormOptions::~TFormOptions() = default;

void TFormOptions::BuildGeneralPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    auto* lists = new QHBoxLayout;
    ComboBoxLan = new QComboBox(page);
    // The combo box is the parent of the delegate, so it owns it.
    ComboBoxLan->setItemDelegate(new LanguageItemDelegate(ComboBoxLan));
    ComboBoxLan->setMaxVisibleItems(LanguageListVisibleItems);
    // Items are added in language index order, so a combo index is the language index that
    // SelectLanguage stores.
    for (int i = 0; i < LanguageCount; ++i) {
        const std::string_view name = LanguageListName(*LanguageFromIndex(i));
        ComboBoxLan->addItem(QIcon(QPixmap::fromImage(LanguageFlagPicture(*LanguageFromIndex(i)))),
                             QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    ComboBoxSize = new QComboBox(page);
    lists->addWidget(ComboBoxLan, 1);
    lists->addWidget(ComboBoxSize, 1);
    layout->addLayout(lists);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Sound and music share one framed group; network mode stands on its own below it.
    GroupMultimedia = CheckGroup(page, {&CheckSound, &CheckMusic});
    left->addWidget(GroupMultimedia);
    CheckNetMode = new QCheckBox(page);
    left->addWidget(CheckNetMode);
    // The stretch keeps the button at the bottom of the column.
    left->addStretch(1);
    ButtonPassport = MakeDialogButton(page);
    ButtonPassport->setFixedHeight(kOkHeight);
    left->addWidget(ButtonPassport);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    CheckGif = new QCheckBox(page);
    CheckFly = new QCheckBox(page);
    CheckCursor = new QCheckBox(page);
    CheckNewButtons = new QCheckBox(page);
    for (QCheckBox* box : {CheckGif, CheckFly, CheckCursor, CheckNewButtons}) right->addWidget(box);
    right->addStretch(1);
    ButtonSpeed = MakeDialogButton(page);
    ButtonSpeed->setFixedHeight(kOkHeight);
    right->addWidget(ButtonSpeed);

    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);
}

void TFormOptions::BuildCardsPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    ComboBoxFaces = new QComboBox(page);
    ComboBoxFaces->setMaxVisibleItems(16);
    layout->addWidget(ComboBoxFaces);
    ImPreview = new QLabel(page);
    ImPreview->setFixedSize(189 + 71, 96);
    layout->addWidget(ImPreview, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    const char* captions[3] = {"06A", "06B", "06C"};
    for (int i = 0; i < 3; ++i) {
        // The captions stand as given; Retranslate does not change them.
        ButtonCards[std::size_t(i)] = MakeDialogButton(page, QString::fromLatin1(captions[i]));
        ButtonCards[std::size_t(i)]->setFixedHeight(kOkHeight);
        buttons->addWidget(ButtonCards[std::size_t(i)]);
    }
    layout->addLayout(buttons);
}

void TFormOptions::BuildDecksPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    ComboBoxBacks = new QComboBox(page);
    layout->addWidget(ComboBoxBacks);
    // Three choices, matching the three texts Retranslate sets.
    RadioModification = new RadioGroup(3, page);
    layout->addWidget(RadioModification);
    layout->addStretch(1);
}

void TFormOptions::BuildGamePage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    GroupMinor = CheckGroup(page, {&CheckShootMoon, &CheckLimit50, &CheckShowHands});
    layout->addWidget(GroupMinor);
    // Two levels, the decision list and the Master, in the order of the texts Retranslate sets.
    RadioLevel = new RadioGroup(2, page);
    layout->addWidget(RadioLevel);
    layout->addStretch(1);
}

void TFormOptions::BuildFontsPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    ComboBoxFontKind = new QComboBox(page);
    ComboBoxFontKind->addItems(FontKindTexts(settings_));
    layout->addWidget(ComboBoxFontKind);
    ComboBoxFont = new QComboBox(page);
    ComboBoxFont->setMaxVisibleItems(16);
    layout->addWidget(ComboBoxFont);
    auto* scale = new QHBoxLayout;
    LabelScale = new QLabel(page);
    SpinScale = new QSpinBox(page);
    // The spin box keeps the scale between FontPercentMin and FontPercentMax.
    SpinScale->setRange(FontPercentMin, FontPercentMax);
    ButtonFontDefault = MakeDialogButton(page);
    ButtonFontDefault->setFixedHeight(kOkHeight);
    scale->addWidget(LabelScale);
    scale->addWidget(SpinScale);
    scale->addStretch(1);
    scale->addWidget(ButtonFontDefault);
    layout->addLayout(scale);
    LabelFontWarning = new QLabel(page);
    LabelFontWarning->setWordWrap(true);
    LabelFontWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = LabelFontWarning->palette();
    // The warning is drawn in dark red.
    warning.setColor(QPalette::WindowText, QColor(192, 0, 0));
    LabelFontWarning->setPalette(warning);
    layout->addWidget(LabelFontWarning, 1);
}

void TFormOptions::BuildBackgroundPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    LabelBackground = new QLabel(page);
    layout->addWidget(LabelBackground);
    ComboBoxBackground = new QComboBox(page);
    // The list opens showing every background at once.
    ComboBoxBackground->setMaxVisibleItems(BackgroundCount);
    layout->addWidget(ComboBoxBackground);
    ComboBoxTint = new QComboBox(page);
    layout->addWidget(ComboBoxTint);
    layout->addStretch(1);
}

void TFormOptions::BuildSaveGamesPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    CheckSaveGif = new QCheckBox(page);
    layout->addWidget(CheckSaveGif);
    RadioGifArea = new RadioGroup(2, page);
    layout->addWidget(RadioGifArea);
    auto* delay = new QHBoxLayout;
    LabelGifDelay = new QLabel(page);
    LabelGifDelay->setWordWrap(true);
    SpinGifDelay = new QSpinBox(page);
    SpinGifDelay->setRange(GifDelayMin, GifDelayMax);
    // The arrows change the delay in steps of 10.
    SpinGifDelay->setSingleStep(10);
    delay->addWidget(LabelGifDelay, 1);
    delay->addWidget(SpinGifDelay);
    layout->addLayout(delay);
    layout->addStretch(1);
}

void TFormOptions::BuildLibraryPage(OptionsPage* page) {
    auto* layout = PageLayout(page);
    RadioRadioList = new RadioGroup(2, page);
    layout->addWidget(RadioRadioList);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int kind = 1; kind <= LibraryCount; ++kind) {
        QString name = QString::fromLatin1(LibraryFile(kind));
        DialogButton* button = MakeDialogButton(page, name);
        button->setFixedHeight(24);
        ButtonLibrary[std::size_t(kind - 1)] = button;
        // Two buttons a row: kind 1 at row 0 column 0, kind 2 at row 0 column 1, kind 3 at row 1
        // column 0.
        grid->addWidget(button, (kind - 1) / 2, (kind - 1) % 2);
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

void TFormOptions::BuildDesignPage(OptionsPage* page) {
    // This page gets a grid instead of PageLayout, because ArrangeDesignPage casts the page's
    // layout to QGridLayout.
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    RadioMenuDesign = new RadioGroup(2, page, 2);
    RadioTableDesign = new RadioGroup(2, page, 2);
    RadioAuxDesign = new RadioGroup(4, page, 2);
    GroupSalute = CheckGroup(page, {&CheckSaluteButtons, &CheckSaluteCards}, Qt::Horizontal);
    // The page starts out stacked; FitPages then chooses between the two arrangements.
    ArrangeDesignPage(false);
}

// The two designs of the main window stand side by side when their titles are short
// enough, one under the other when not; the secondary windows and the salute below.
void TFormOptions::ArrangeDesignPage(bool sideBySide) {
    // The cast relies on the grid that BuildDesignPage set up.
    auto* layout = static_cast<QGridLayout*>(PageControl1->Page(8)->layout());
    for (QWidget* group : {static_cast<QWidget*>(RadioMenuDesign), static_cast<QWidget*>(RadioTableDesign),
                           static_cast<QWidget*>(RadioAuxDesign), static_cast<QWidget*>(GroupSalute)})
        layout->removeWidget(group);
    // Side by side each design group gets one column of choices; stacked, they get two.
    for (RadioGroup* group : {RadioMenuDesign, RadioTableDesign}) group->SetColumns(sideBySide ? 1 : 2);
    if (sideBySide) {
        layout->addWidget(RadioMenuDesign, 0, 0);
        layout->addWidget(RadioTableDesign, 0, 1);
    } else {
        // Stacked, each main-window group spans both grid columns on its own row.
        layout->addWidget(RadioMenuDesign, 0, 0, 1, 2);
        layout->addWidget(RadioTableDesign, 1, 0, 1, 2);
    }
    layout->addWidget(RadioAuxDesign, 2, 0, 1, 2);
    layout->addWidget(GroupSalute, 3, 0, 1, 2);
    // Row 4 stays empty and takes the spare height, keeping the groups at the top.
    layout->setRowStretch(4, 1);
}

void TFormOptions::FitPages() {
    // Every page is fitted first; page 8 is then fitted again for each arrangement.
    PageControl1->FitPageFonts(font());
    // The arrangement of the design page that lets its texts stay larger wins.
    ArrangeDesignPage(true);
    const int sideBySide = PageControl1->FitPageFont(8, font());
    ArrangeDesignPage(false);
    const int stacked = PageControl1->FitPageFont(8, font());
    // FitPageFont's result is compared for each arrangement and the larger one wins; on a tie the
    // page stays stacked, as it was last fitted.
    if (sideBySide > stacked) {
        ArrangeDesignPage(true);
        // The page was last fitted stacked, so it is fitted again after switching back to side by
        // side.
        PageControl1->FitPageFont(8, font());
    }
}

bool TFormOptions::GraphicsLibraryOpens() const {
    // Opening the library means more than finding it, which GraphicsLibraryExists checks.
    return ResourceLibrary::Open(QString::fromLatin1(GraphicsLibrary), places_).has_value();
}

bool TFormOptions::GraphicsLibraryExists() const {
    // True as soon as a place holds a file of that name, even one that cannot be opened.
    return !places_.Find(QString::fromLatin1(GraphicsLibrary)).isEmpty();
}

void TFormOptions::MissingGraphics() {
    host_.ShowAttention(DialogText(Word::FileCantFind, settings_) + QStringLiteral(" ") +
                        QString::fromLatin1(GraphicsLibrary));
}

void TFormOptions::ApplyDesign() {
    const AuxLook wanted = AuxLookOf(settings_);
    // Every design but Design2 needs the graphics library; when it will not open, the settings
    // fall back to design index 0 and a warning is shown.
    if (wanted != AuxLook::Design2 && !GraphicsLibraryOpens()) {
        // Only the gray aristocratic design is built from the program's own pictures.
        SetAuxDesignIndex(settings_, 0);
        MissingGraphics();
    }
    // The look is read again from the settings, so it reflects the fallback above.
    look_ = AuxLookOf(settings_);
    const OptionsLayout layout = OptionsLayoutFor(look_);
    const bool purple = look_ == AuxLook::Purple;
    setFixedSize(OptionsClientWidth, layout.ClientHeight);

    QPalette window = palette();
    // The purple design uses a black window, the others the platform's button face.
    const QColor face = purple ? QColor(0, 0, 0) : ButtonFace();
    window.setColor(QPalette::Window, face);
    setPalette(window);
    setAutoFillBackground(true);

    const HeaderSpec spec = OptionsHeader();
    ImHeader->setVisible(!purple);
    RedBar->setVisible(!purple);
    if (!purple) {
        ImHeader->setGeometry(5, 0, spec.Width, layout.HeaderHeight);
        // The header is painted against the same face colour as the window.
        ImHeader->setPixmap(QPixmap::fromImage(PaintSecondaryHeader(spec, look_, settings_, places_, face)));
        RedBar->setGeometry(5, layout.RedBarTop, 490, 6);
    }
    PageControl1->setGeometry(kTabLeft, layout.TabTop, kTabWidth, kTabHeight);
    // Every page follows the design: gradient when purple, plain otherwise.
    for (int i = 0; i < PageControl1->Count(); ++i) PageControl1->Page(i)->SetGradient(purple);
    ImFlag->move(kSideLeft, layout.TabTop);
    // The icon is centred in the 100-pixel side column: (100 - 48) / 2 = 26, so x = 416.
    ImAnimation->move(kSideLeft + (100 - ImAnimation->width()) / 2, layout.AnimationTop);
    ButtonOk->setGeometry(kSideLeft, layout.OkTop, kOkWidth, kOkHeight);

    // The animated icon comes from the graphics library; the decoration timer runs
    // only in the purple design.
    animationStrip_ = QImage();
    LoadPngFromLibrary(QStringLiteral("GIcon48Opt"), QString::fromLatin1(GraphicsLibrary), animationStrip_, places_);
    ImAnimation->setVisible(!animationStrip_.isNull());
    animationFrame_ = 0;
    // The first frame is shown at once instead of waiting 100 ms for the timer.
    TickAnimation();
    if (purple && !animationStrip_.isNull())
        animationTimer_.start();
    else
        animationTimer_.stop();
    ApplyButtonLooks();
}

void TFormOptions::TickAnimation() {
    if (animationStrip_.isNull()) return;
    // The strip holds frames 48 pixels wide side by side; for example 480 pixels give 10 frames,
    // and a strip narrower than 48 counts as one frame.
    const int frames = std::max(1, animationStrip_.width() / 48);
    ImAnimation->setPixmap(QPixmap::fromImage(animationStrip_.copy(animationFrame_ * 48, 0, 48, 48)));
    // The frame index wraps to 0 after the last frame.
    animationFrame_ = (animationFrame_ + 1) % frames;
}

void TFormOptions::ApplyButtonLooks() {
    const bool purple = look_ == AuxLook::Purple;
    const QColor gold(200, 175, 50);
    const QColor yellow(255, 255, 0);
    const QColor white(255, 255, 255);
    ButtonLook red{ButtonScheme::DRed, white, {}, 0, settings_.NewButtons};
    // The purple design uses gold on DCards for the main buttons; the other designs use white on
    // red.
    ButtonLook main = purple ? ButtonLook{ButtonScheme::DCards, gold, {}, 0, settings_.NewButtons} : red;
    ButtonLook library = purple ? ButtonLook{ButtonScheme::DCards, yellow, {}, 0, settings_.NewButtons} : red;
    ButtonLook ok = main;
    // Outside the purple design only the OK button gets a yellow mouse colour.
    if (!purple) ok.Mouse = yellow;
    SetButtonLook(*ButtonOk, ok);
    for (DialogButton* button : {ButtonSpeed, ButtonPassport, ButtonFontDefault}) SetButtonLook(*button, main);
    auto shaded = [&](DialogButton* button) {
        ButtonLook look = library;
        // Disabled buttons get a KLight of 50 instead of 0.
        look.KLight = button->isEnabled() ? 0 : 50;
        SetButtonLook(*button, look);
    };
    for (DialogButton* button : ButtonLibrary) shaded(button);
    for (DialogButton* button : ButtonCards) shaded(button);
}

void TFormOptions::Retranslate() {
    // The design comes first because it sets the dialog's size, geometry and fonts' background
    // before any text is measured.
    ApplyDesign();
    auto text = [this](Word row) { return DialogText(row, settings_); };
    setWindowTitle(text(Word::MainOptions));
    // The titles are given in page order 0 to 8.
    PageControl1->SetTitles({text(Word::OptPageGeneral), text(Word::OptPageCards), text(Word::OptPageDecks),
                             text(Word::OptPageGame), text(Word::OptPageFonts), text(Word::BgPage),
                             text(Word::OptSaveGames), text(Word::OptPageDll), text(Word::DesignPage)});

    GroupMultimedia->setTitle(text(Word::OptMultimedia));
    CheckSound->setText(text(Word::OptSound));
    CheckMusic->setText(text(Word::OptMusic));
    CheckGif->setText(text(Word::OptGifAnimation));
    CheckFly->setText(text(Word::OptFlyCards));
    CheckCursor->setText(text(Word::OptRedCursor));
    CheckNewButtons->setText(text(Word::OptNewButtons));
    CheckNetMode->setText(text(Word::NetMultiplayer));
    ButtonPassport->setText(text(Word::WorldPassport));
    ShowSpeedCaption();

    RadioModification->SetTexts(text(Word::OptModification),
                                {text(Word::OptChangeDecks), text(Word::OptAlwaysOne), text(Word::OptRandom)});
    GroupMinor->setTitle(text(Word::OptMinor));
    CheckShootMoon->setText(text(Word::RuleShootMoon));
    CheckLimit50->setText(text(Word::RuleShortGame));
    CheckShowHands->setText(text(Word::RuleShowCardsAtEnd));
    RadioLevel->SetTexts(text(Word::OptLevel), {text(Word::OptLevelList), text(Word::OptLevelMaster)});

    LabelScale->setText(text(Word::OptFontScale));
    ButtonFontDefault->setText(text(Word::OptFontDefault));
    LabelFontWarning->setText(text(Word::OptFontWarning));
    LabelBackground->setText(text(Word::BgBackground));

    CheckSaveGif->setText(text(Word::OptSaveGif));
    // An empty title gives this group no caption.
    RadioGifArea->SetTexts(QString(), {text(Word::OptSaveMainWindow), text(Word::OptSaveScreen)});
    LabelGifDelay->setText(text(Word::OptFrameDelay));

    RadioRadioList->SetTexts(text(Word::OptRadioList),
                             {text(Word::OptRadioFromServer), text(Word::OptRadioFromDisk)});
    // The main menu and the game table share the same two designs.
    const QStringList designs = {text(Word::DesignCustomizable), text(Word::DesignPurple)};
    RadioMenuDesign->SetTexts(text(Word::DesignMainMenu), designs);
    RadioTableDesign->SetTexts(text(Word::DesignGameTable), designs);
    RadioAuxDesign->SetTexts(text(Word::DesignAuxWindows),
                             {text(Word::DesignGrayAristocratic), text(Word::DesignGrayConcise),
                              text(Word::DesignGrayRedRibbons), text(Word::DesignPurple)});
    GroupSalute->setTitle(text(Word::DesignSalute));
    CheckSaluteButtons->setText(text(Word::DesignSaluteButtons));
    CheckSaluteCards->setText(text(Word::DesignSaluteCards));

    RebuildLists();
    RefreshLibraryButtons();
    // The pages are fitted only after every text is set, since fitting depends on the length of
    // the texts.
    FitPages();
    ShowLanguageFlag();
}

void TFormOptions::ShowSpeedCaption() {
    // The caption carries the current speed, for example the speed text followed by " = 3".
    ButtonSpeed->setText(DialogText(Word::OptSpeed, settings_) + QStringLiteral(" = ") +
                         QString::number(settings_.Speed));
}

} // namespace vesrin
