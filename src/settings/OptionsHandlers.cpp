/*
 * Wires the options dialog's controls to the settings and the host, and fills the controls back
 * from the settings. Each handler writes its setting, asks the host to apply the effect, and
 * usually ends with ShowValues, so the controls show any fallback the host or a rule forced. While
 * the code fills controls itself it sets showing_ through the Showing guard, and every connected
 * handler checks that flag and returns. This keeps programmatic changes from writing back into the
 * settings. RebuildLists refills every list in the current language and then calls ShowValues to
 * choose the current items again; UpdatePreview redraws the face preview only when the face set
 * has changed.
 */
#include "settings/OptionsDialog.h"

#include "base/Cp1251.h"
#include "table/WordText.h"
#include "engine/CardCode.h"
#include "settings/DialogTexts.h"
#include "settings/LanguageSwitch.h"
#include "settings/OptionRules.h"
#include "settings/OptionsLists.h"
#include "settings/SpeedDialog.h"
#include "table/CardPainter.h"
#include "table/ResourceNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <memory>
#include <string>

namespace vesrin {

namespace {

// Marks the controls as being filled from the settings for the guard's lifetime.
class Showing {
public:
    // The guard saves the flag's earlier value and restores it instead of clearing it, so guards
    // can nest. ShowValues calls ShowGifControls and ShowFontKind, which hold guards of their own.
    // When those inner guards end, showing_ stays true until the outer fill is finished.
    explicit Showing(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Showing() { flag_ = old_; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    bool& flag_;
    bool old_;
};

// The small icon before a face set's name: a card when its pictures are at hand, a
// gray card when its library still has to be fetched.
QIcon FaceSetIcon(bool available) {
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(available ? QColor(255, 255, 255) : QColor(190, 190, 190));
    // The half-pixel offsets put the one-pixel outline on pixel centres, so antialiasing draws it
    // sharp; the card spans x 3.5 to 13.5 of the 16-pixel icon.
    painter.drawRoundedRect(QRectF(3.5, 0.5, 10, 15), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(available ? QColor(210, 0, 0) : QColor(130, 130, 130));
    painter.drawEllipse(QRectF(6, 5, 5, 5));
    return QIcon(icon);
}

// The rank byte comes first and the suit byte second; this is the two-character code DrawCard
// takes in UpdatePreview.
std::string CodeOf(unsigned char rank, unsigned char suit) { return std::string{char(rank), char(suit)}; }

// Clearing first makes a rebuild replace the items instead of appending a second language's texts;
// it also resets the current index, which the callers set again afterwards.
void Fill(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
}

} // namespace

void TFormOptions::ConnectHandlers() {
    // Wraps a member handler so a signal is dropped while showing_ is set; the variadic arguments
    // let one wrapper serve both the int-index and the int-value signals.
    auto guarded = [this](auto handler) {
        return [this, handler](auto... args) {
            if (!showing_) (this->*handler)(args...);
        };
    };
    // Ties a check box to one bool member of Settings through a pointer to member; the optional
    // host effect runs after the store, and nullptr means only the setting changes.
    auto flag = [this](QCheckBox* box, bool Settings::*value, void (OptionsHost::*effect)()) {
        connect(box, &QCheckBox::toggled, this, [this, value, effect](bool on) {
            if (showing_) return;
            settings_.*value = on;
            if (effect) (host_.*effect)();
        });
    };
    connect(ComboBoxLan, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!showing_) SelectLanguage();
    });
    connect(ComboBoxSize, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxSizeChange));
    flag(CheckSound, &Settings::SoundOn, nullptr);
    flag(CheckMusic, &Settings::MusicOn, &OptionsHost::ApplyMusic);
    flag(CheckGif, &Settings::GifAnimation, &OptionsHost::ApplyGifAnimation);
    flag(CheckFly, &Settings::CardFlight, nullptr);
    flag(CheckNetMode, &Settings::NetMode, &OptionsHost::ApplyNetMode);
    // The cursor handler passes the dialog itself to ApplyCursors; ShowOptionsDialog makes the
    // same call when the dialog opens.
    connect(CheckCursor, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_) return;
        settings_.OwnCursor = on;
        host_.ApplyCursors(*this);
    });
    // The dialog's own buttons change their look first, and then the host restyles its own.
    connect(CheckNewButtons, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_) return;
        settings_.NewButtons = on;
        ApplyButtonLooks();
        host_.ApplyButtonLook();
    });
    // Button clicks are not guarded, because filling values never emits clicked.
    connect(ButtonSpeed, &QPushButton::clicked, this, &TFormOptions::ButtonSpeedClick);
    connect(ButtonPassport, &QPushButton::clicked, this, [this] { host_.OpenPassport(*this); });

    connect(ComboBoxFaces, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxFacesChange));
    // The three buttons on the Cards page fetch library kinds 1, 2 and 8. These are the same kinds
    // RefreshLibraryButtons checks for them, and the buttons share ButtonLibraryClick with the
    // library page.
    for (int i = 0; i < 3; ++i) {
        static constexpr int kinds[3] = {1, 2, 8};
        const int kind = kinds[i];
        connect(ButtonCards[std::size_t(i)], &QPushButton::clicked, this, [this, kind] { ButtonLibraryClick(kind); });
    }
    connect(ComboBoxBacks, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxBacksChange));
    connect(RadioModification, &RadioGroup::ItemClicked, this, guarded(&TFormOptions::RadioModificationClick));

    flag(CheckShootMoon, &Settings::ShootMoon, nullptr);
    flag(CheckLimit50, &Settings::Limit50, nullptr);
    flag(CheckShowHands, &Settings::ShowHandsAtEnd, nullptr);

    connect(ComboBoxFontKind, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxFontKindChange));
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxFontChange));
    connect(SpinScale, &QSpinBox::valueChanged, this, guarded(&TFormOptions::SpinScaleChange));
    connect(ButtonFontDefault, &QPushButton::clicked, this, &TFormOptions::ButtonFontDefaultClick);

    connect(ComboBoxBackground, &QComboBox::currentIndexChanged, this,
            guarded(&TFormOptions::ComboBoxBackgroundChange));
    connect(ComboBoxTint, &QComboBox::currentIndexChanged, this, guarded(&TFormOptions::ComboBoxTintChange));

    connect(CheckSaveGif, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_) return;
        settings_.SaveGif = on;
        ShowGifControls();
    });
    connect(RadioLevel, &RadioGroup::ItemClicked, this, [this](int index) {
        if (showing_) return;
        // Only the second item stores level 1, and any other index stores 0; ShowValues maps the
        // level back the same way.
        settings_.ComputerLevel = index == 1 ? 1 : 0;
        host_.ApplyComputerLevel();
    });
    connect(RadioGifArea, &RadioGroup::ItemClicked, this, [this](int index) {
        // Item 0 stores area 1 and item 1 stores area 2; ShowGifControls shows area 2 as the
        // second item and any other value as the first.
        if (!showing_) settings_.SaveGifArea = index + 1;
    });
    connect(SpinGifDelay, &QSpinBox::valueChanged, this, [this](int value) {
        // A value outside GifDelayMin..GifDelayMax is not stored; ShowGifControls clamps the
        // stored value into that range when it shows it.
        if (!showing_ && value >= GifDelayMin && value <= GifDelayMax) settings_.SaveGifDelay = value;
    });

    connect(RadioRadioList, &RadioGroup::ItemClicked, this, [this](int index) {
        // The first item means the radio list comes from the server.
        if (!showing_) settings_.RadioListFromServer = index == 0;
    });
    // Kind k uses ButtonLibrary[k - 1], so kind 9 is element 8.
    for (int kind = 1; kind <= LibraryCount; ++kind)
        connect(ButtonLibrary[std::size_t(kind - 1)], &QPushButton::clicked, this,
                [this, kind] { ButtonLibraryClick(kind); });

    connect(RadioMenuDesign, &RadioGroup::ItemClicked, this, guarded(&TFormOptions::RadioMenuDesignClick));
    connect(RadioTableDesign, &RadioGroup::ItemClicked, this, guarded(&TFormOptions::RadioTableDesignClick));
    connect(RadioAuxDesign, &RadioGroup::ItemClicked, this, guarded(&TFormOptions::RadioAuxDesignClick));
    flag(CheckSaluteButtons, &Settings::ClickEffectButtons, nullptr);
    flag(CheckSaluteCards, &Settings::ClickEffectCards, nullptr);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormOptions::ButtonOkClick);
}

void TFormOptions::RebuildLists() {
    // The guard covers the whole rebuild, so the index changes that clear and addItem cause reach
    // no handler. The window sizes are computed again from the available screen each time.
    Showing showing(showing_);
    auto text = [this](Word row) { return DialogText(row, settings_); };

    offeredSizes_ = OfferedWindowSizes(availableScreen_.width(), availableScreen_.height());
    ComboBoxSize->clear();
    for (int size : offeredSizes_) {
        ComboBoxSize->addItem(text(WindowSizeWord(size)));
        const std::string_view hint = WindowSizeHint(size);
        // Each size item carries its hint in ToolTipRole, and ShowValues copies the chosen item's
        // hint to the list's own tooltip.
        ComboBoxSize->setItemData(ComboBoxSize->count() - 1, QString::fromLatin1(hint.data(), qsizetype(hint.size())),
                                  Qt::ToolTipRole);
    }

    ComboBoxFaces->clear();
    const QIcon available = FaceSetIcon(true);
    const QIcon missing = FaceSetIcon(false);
    for (int set = 0; set < FaceSetCount; ++set) {
        const QString library = FaceSetLibrary(set);
        // A face set counts as at hand when it needs no library (empty name) or its library is
        // found in one of the places; otherwise it gets the gray icon but stays selectable.
        const bool atHand = library.isEmpty() || !places_.Find(library).isEmpty();
        ComboBoxFaces->addItem(atHand ? available : missing, text(FaceSetWord(set)));
    }

    QStringList backs;
    for (int set = 0; set < BackSetCount; ++set) backs << text(BackSetWord(set));
    Fill(ComboBoxBacks, backs);
    QStringList backgrounds;
    for (int no = 1; no <= BackgroundCount; ++no) backgrounds << text(BackgroundWord(no));
    Fill(ComboBoxBackground, backgrounds);
    QStringList tints;
    for (int tint = 0; tint < TintCount; ++tint) tints << text(TintWord(tint));
    Fill(ComboBoxTint, tints);

    // The font kind is read before Fill clears the list and resets its index. On the first build
    // the list is empty, so the index is -1 and max turns it into kind 0.
    const int kind = std::max(0, ComboBoxFontKind->currentIndex());
    Fill(ComboBoxFontKind, FontKindTexts(settings_));
    ComboBoxFontKind->setCurrentIndex(kind);

    ShowValues();
}

void TFormOptions::ShowValues() {
    Showing showing(showing_);
    // Out-of-range settings are not written back here. The language, face and back lists fall back
    // to item 0, while the size, background and tint lists show no item.
    ComboBoxLan->setCurrentIndex(LanguageFromIndex(settings_.Language) ? settings_.Language : 0);

    const auto size = std::find(offeredSizes_.begin(), offeredSizes_.end(), settings_.WindowSize);
    // When the stored size is not among the offered ones, for example on a smaller screen, the
    // index is -1. currentData then gives no hint, so the tooltip becomes empty.
    ComboBoxSize->setCurrentIndex(size == offeredSizes_.end() ? -1 : int(size - offeredSizes_.begin()));
    ComboBoxSize->setToolTip(ComboBoxSize->currentData(Qt::ToolTipRole).toString());
    CheckSound->setChecked(settings_.SoundOn);
    CheckMusic->setChecked(settings_.MusicOn);
    CheckGif->setChecked(settings_.GifAnimation);
    CheckFly->setChecked(settings_.CardFlight);
    CheckCursor->setChecked(settings_.OwnCursor);
    CheckNewButtons->setChecked(settings_.NewButtons);
    CheckNetMode->setChecked(settings_.NetMode);
    ShowSpeedCaption();

    ComboBoxFaces->setCurrentIndex(settings_.FaceSet >= 0 && settings_.FaceSet < FaceSetCount ? settings_.FaceSet : 0);
    ComboBoxBacks->setCurrentIndex(settings_.BackSet >= 0 && settings_.BackSet < BackSetCount ? settings_.BackSet : 0);
    ShowBackModification();

    CheckShootMoon->setChecked(settings_.ShootMoon);
    CheckLimit50->setChecked(settings_.Limit50);
    CheckShowHands->setChecked(settings_.ShowHandsAtEnd);
    RadioLevel->SetItemIndex(settings_.ComputerLevel == 1 ? 1 : 0);

    ShowFontKind();

    // The background and tint lists still show their values when they are disabled.
    const bool backgrounds = BackgroundListsEnabled(settings_);
    ComboBoxBackground->setEnabled(backgrounds);
    ComboBoxTint->setEnabled(backgrounds);
    ComboBoxBackground->setCurrentIndex(settings_.BackgroundNo >= 1 && settings_.BackgroundNo <= BackgroundCount
                                            ? settings_.BackgroundNo - 1
                                            : -1);
    ComboBoxTint->setCurrentIndex(settings_.BackgroundTint >= 0 && settings_.BackgroundTint < TintCount
                                      ? settings_.BackgroundTint
                                      : -1);

    ShowGifControls();
    RadioRadioList->SetItemIndex(settings_.RadioListFromServer ? 0 : 1);
    // The design radio groups are indexed by design number minus one.
    RadioMenuDesign->SetItemIndex(settings_.MenuDesign - 1);
    RadioTableDesign->SetItemIndex(settings_.TableDesign - 1);
    RadioAuxDesign->SetItemIndex(AuxDesignIndex(settings_));
    CheckSaluteButtons->setChecked(settings_.ClickEffectButtons);
    CheckSaluteCards->setChecked(settings_.ClickEffectCards);

    // UpdatePreview returns at once when the face set is unchanged, so most ShowValues calls do
    // not repaint it.
    UpdatePreview();
}

void TFormOptions::ShowBackModification() {
    // Back sets that are always random allow only the third modification; every other set allows
    // only the first two.
    const bool random = BackSetAlwaysRandom(settings_.BackSet);
    RadioModification->Item(0)->setEnabled(!random);
    RadioModification->Item(1)->setEnabled(!random);
    RadioModification->Item(2)->setEnabled(random);
    RadioModification->SetItemIndex(BackModificationIndex(settings_));
}

void TFormOptions::ShowGifControls() {
    // This method has its own guard because the CheckSaveGif handler calls it outside ShowValues.
    // Without the guard, setValue and SetItemIndex here would run the delay and area handlers.
    Showing showing(showing_);
    CheckSaveGif->setChecked(settings_.SaveGif);
    RadioGifArea->setEnabled(settings_.SaveGif);
    LabelGifDelay->setEnabled(settings_.SaveGif);
    SpinGifDelay->setEnabled(settings_.SaveGif);
    RadioGifArea->SetItemIndex(settings_.SaveGifArea == 2 ? 1 : 0);
    SpinGifDelay->setValue(std::clamp(settings_.SaveGifDelay, GifDelayMin, GifDelayMax));
}

void TFormOptions::FillFontList() {
    // The list joins the system families with the default and stored names, converted with
    // FileText. Duplicates are dropped and the list is sorted without case, so a stored name can
    // be found in it. SelectFontName fills it lazily when the list is empty.
    QStringList families = QFontDatabase::families();
    const Settings defaults;
    for (const std::string& name : defaults.FontName) families << FileText(name);
    for (const std::string& name : settings_.FontName) families << FileText(name);
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    ComboBoxFont->clear();
    ComboBoxFont->addItems(families);
}

// A stored name the system does not know stays in the list, so the setting shows as it is.
void TFormOptions::SelectFontName(const QString& name) {
    // The first search is exact and case-sensitive. Only when it fails on an empty list is the
    // list filled and searched again.
    int index = ComboBoxFont->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        if (ComboBoxFont->count() == 0) FillFontList();
        index = ComboBoxFont->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    }
    if (index < 0) {
        index = 0;
        // This walks the sorted list to the first item not less than the name, ignoring case, to
        // keep the order. For example, "Courier" goes in at index 1 between "Arial" and "Times".
        while (index < ComboBoxFont->count() && ComboBoxFont->itemText(index).compare(name, Qt::CaseInsensitive) < 0)
            ++index;
        ComboBoxFont->insertItem(index, name);
    }
    ComboBoxFont->setCurrentIndex(index);
}

void TFormOptions::ShowFontKind() {
    Showing showing(showing_);
    // The kind is clamped to 0..3 because it indexes FontName and FontPercent directly.
    const int kind = std::clamp(ComboBoxFontKind->currentIndex(), 0, 3);
    SelectFontName(FileText(settings_.FontName[std::size_t(kind)]));
    SpinScale->setValue(settings_.FontPercent[std::size_t(kind)]);
}

void TFormOptions::UpdatePreview() {
    // previewSet_ starts at -1, so the first call always loads; the pictures go into the preview's
    // own stores, not the host's.
    if (previewSet_ == settings_.FaceSet) return;
    PictureChoice choice;
    choice.FaceSet = settings_.FaceSet;
    PictureLoader loader(previewStores_, previewGeometry_, choice, places_, MissingLibraryNotice{});
    loader.LoadFaces();
    previewSet_ = settings_.FaceSet;

    // Jack of the heart suit, queen of diamonds, king of clubs, ace of spades, overlapping.
    QImage picture(ImPreview->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const std::string cards[4] = {CodeOf(RankJack, SuitHeart), CodeOf(RankQueen, SuitDiamonds),
                                  CodeOf(RankKing, SuitClubs), CodeOf(RankAce, SuitSpades)};
    // The cards start at x = 0, 63, 126 and 189. Each later card is painted over the one before
    // it, so only a strip of the earlier cards shows.
    for (int i = 0; i < 4; ++i) DrawCard(painter, i * 63, 0, cards[i], previewStores_, previewGeometry_, 1.0);
    painter.end();
    ImPreview->setPixmap(QPixmap::fromImage(picture));
}

// Gives the picture last set by UpdatePreview, converted back to an image.
QImage TFormOptions::PreviewPicture() const { return ImPreview->pixmap().toImage(); }

// A button is enabled only while its library is found in neither place. The tooltip shows the file
// name, or the download word followed by the file name.
void TFormOptions::RefreshLibraryButtons() {
    const QString download = DialogText(Word::AdvDownload, settings_);
    auto refresh = [&](DialogButton* button, int kind) {
        const QString file = QString::fromLatin1(LibraryFile(kind));
        const bool present = !places_.Find(file).isEmpty();
        button->setEnabled(!present);
        button->setToolTip(present ? file : download + QStringLiteral(" ") + file);
    };
    for (int kind = 1; kind <= LibraryCount; ++kind) refresh(ButtonLibrary[std::size_t(kind - 1)], kind);
    static constexpr int cardKinds[3] = {1, 2, 8};
    for (int i = 0; i < 3; ++i) refresh(ButtonCards[std::size_t(i)], cardKinds[i]);

    const bool graphics = GraphicsLibraryExists();
    GroupSalute->setEnabled(graphics);
    // Without the graphics library, both click-effect settings are cleared directly. The boxes are
    // unticked under the guard so their handlers do not store the same values again.
    if (!graphics) {
        settings_.ClickEffectButtons = false;
        settings_.ClickEffectCards = false;
        Showing showing(showing_);
        CheckSaluteButtons->setChecked(false);
        CheckSaluteCards->setChecked(false);
    }
    ApplyButtonLooks();
}

void TFormOptions::ComboBoxSizeChange(int index) {
    // An index past the offered sizes, such as -1 after a clear, is ignored.
    if (index < 0 || index >= int(offeredSizes_.size())) return;
    settings_.WindowSize = offeredSizes_[std::size_t(index)];
    host_.ApplyWindowSize();
    ShowValues();
}

void TFormOptions::ComboBoxFacesChange(int index) {
    if (index < 0) return;
    settings_.FaceSet = index;
    // If the host cannot load the chosen set, face set 0 is stored. ShowValues then selects it,
    // and UpdatePreview loads it.
    if (!host_.ReloadFaces()) settings_.FaceSet = 0;
    ShowValues();
}

void TFormOptions::ComboBoxBacksChange(int index) {
    if (index < 0) return;
    settings_.BackSet = index;
    if (!host_.ReloadBacks()) settings_.BackSet = 0;
    ShowValues();
}

// This handler stores only the modification and does not refresh the other controls.
void TFormOptions::RadioModificationClick(int index) { SetBackModification(settings_, index); }

void TFormOptions::ComboBoxFontKindChange(int) { ShowFontKind(); }

// An empty or unconvertible name is refused, and ShowFontKind selects the stored name again, so
// the list never shows a name the settings do not hold.
void TFormOptions::ComboBoxFontChange(int index) {
    if (index < 0) return;
    const int kind = std::clamp(ComboBoxFontKind->currentIndex(), 0, 3);
    // Names are kept in the settings file's code page; a name it cannot hold is refused.
    const std::optional<std::string> name = Utf8ToCp1251(ComboBoxFont->itemText(index).toStdString());
    if (!name || name->empty()) {
        ShowFontKind();
        return;
    }
    settings_.FontName[std::size_t(kind)] = *name;
    host_.ApplyFonts();
}

void TFormOptions::SpinScaleChange(int value) {
    // Values outside FontPercentMin..FontPercentMax are ignored, and the stored percentage stays
    // as it was.
    if (value < FontPercentMin || value > FontPercentMax) return;
    const int kind = std::clamp(ComboBoxFontKind->currentIndex(), 0, 3);
    settings_.FontPercent[std::size_t(kind)] = value;
    host_.ApplyFonts();
}

void TFormOptions::ButtonFontDefaultClick() {
    // The settings are reset before ShowFontKind so the list and spin box show the defaults before
    // the host applies them.
    ResetFonts(settings_);
    ShowFontKind();
    host_.ApplyFonts();
}

void TFormOptions::ComboBoxBackgroundChange(int index) {
    if (index < 0) return;
    settings_.BackgroundNo = index + 1;
    // The main-menu design 2 shows its own picture; the choice waits for design 1.
    if (settings_.MenuDesign != 2 && !host_.ReloadBackground()) {
        // If the host fails to load the background, it falls back to background 2 with tint 0, and
        // ShowValues shows that pair.
        settings_.BackgroundNo = 2;
        settings_.BackgroundTint = 0;
    }
    ShowValues();
}

void TFormOptions::ComboBoxTintChange(int index) {
    if (index < 0) return;
    settings_.BackgroundTint = index;
    if (settings_.MenuDesign != 2 && !host_.ReloadBackground()) {
        settings_.BackgroundNo = 2;
        settings_.BackgroundTint = 0;
    }
    ShowValues();
}

void TFormOptions::RadioMenuDesignClick(int index) {
    // Retranslate runs only when the secondary-window look changes, because the dialog follows
    // that look. ShowValues runs after it either way.
    const AuxLook before = AuxLookOf(settings_);
    settings_.MenuDesign = index + 1;
    if (!host_.ApplyMenuDesign()) ResetDesigns(settings_);
    if (AuxLookOf(settings_) != before) Retranslate();
    ShowValues();
}

void TFormOptions::RadioTableDesignClick(int index) {
    const AuxLook before = AuxLookOf(settings_);
    settings_.TableDesign = index + 1;
    // Table design 2 needs the graphics library to open. Otherwise the designs are reset and the
    // user is told. The host gets the menu design again only when it was design 2 before the
    // reset.
    if (settings_.TableDesign == 2 && !GraphicsLibraryOpens()) {
        const bool menuWasPurple = settings_.MenuDesign == 2;
        ResetDesigns(settings_);
        MissingGraphics();
        if (menuWasPurple) host_.ApplyMenuDesign();
    }
    host_.ApplyTableDesign();
    if (AuxLookOf(settings_) != before) Retranslate();
    ShowValues();
}

void TFormOptions::RadioAuxDesignClick(int index) {
    // A design that needs graphics falls back to index 0 when the library does not open, before it
    // is stored.
    if (AuxDesignNeedsGraphics(index) && !GraphicsLibraryOpens()) {
        MissingGraphics();
        index = 0;
    }
    SetAuxDesignIndex(settings_, index);
    // The dialog itself follows the secondary-window design.
    Retranslate();
    ShowValues();
}

void TFormOptions::ButtonSpeedClick() {
    ShowSpeedDialog(settings_, host_, places_, this);
    // A library without the speed dialog's picture switches the purple design off.
    if (AuxLookOf(settings_) != look_) Retranslate();
    ShowSpeedCaption();
}

void TFormOptions::ButtonLibraryClick(int kind) {
    // After a download, the buttons are refreshed and the lists rebuilt so the face-set icons show
    // the new library.
    host_.DownloadLibrary(kind);
    RefreshLibraryButtons();
    RebuildLists();
}

void TFormOptions::ButtonOkClick() {
    // The click effect is shown at the cursor before the dialog closes, and only when button
    // effects are on.
    if (settings_.ClickEffectButtons) host_.ShowClickEffect(QCursor::pos());
    accept();
}

void ShowOptionsDialog(Settings& settings, OptionsHost& host, const LibraryPlaces& places, QSize availableScreen,
                       QWidget* parent) {
    // The unique_ptr frees the dialog when exec returns. It is centred over the host's main window
    // when there is one, otherwise over parent.
    auto dialog = std::make_unique<TFormOptions>(settings, host, places, availableScreen, parent);
    Retranslate(0, dialog.get(), host);
    host.ApplyCursors(*dialog);
    CentreDialog(*dialog, host.MainWindow() ? host.MainWindow() : parent);
    dialog->exec();
}

} // namespace vesrin
