#include "media/TFormRadio.h"

#include "base/Cp1251.h"
#include "media/InternetRadio.h"
#include "media/PlayerButtons.h"
#include "media/RadioPictures.h"
#include "table/QorCardsButton.h"
#include "table/ResourceLibrary.h"
#include "table/WordText.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <array>

namespace vesrin {

namespace {

constexpr std::array<Word, kRadioCountryCount> kCountryWords = {
    Word::RadioCountryRUS, Word::RadioCountryUA0, Word::RadioCountryBEL, Word::RadioCountryMOL,
    Word::RadioCountryEST, Word::RadioCountryLAT, Word::RadioCountryLIT, Word::RadioCountryARM,
    Word::RadioCountryGEO, Word::RadioCountryAZE, Word::RadioCountryKZ0, Word::RadioCountryUZ0,
    Word::RadioCountryUSA, Word::RadioCountryCAN, Word::RadioCountryUK0, Word::RadioCountryAUS,
    Word::RadioCountryDE0, Word::RadioCountryFRA, Word::RadioCountryITA, Word::RadioCountryNED,
    Word::RadioCountrySWE, Word::RadioCountryCZ0, Word::RadioCountryESP, Word::RadioCountryBRA,
    Word::RadioCountryIND, Word::RadioCountryCHI, Word::RadioCountryJAP, Word::RadioCountrySK0,
};

QString Text(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

QLabel* Caption(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFormRadio::TFormRadio(InternetRadio& radio, const LibraryPlaces& places, Language language,
                       std::function<void()> toggle, QWidget* parent)
    : QDialog(parent), radio_(radio), language_(language), toggle_(std::move(toggle)) {
    setObjectName(QStringLiteral("TFormRadio"));
    setWindowTitle(WordText(Word::MiscRadioCaption, language));
    setFixedSize(540, 340);
    setStyleSheet(QStringLiteral("QDialog#TFormRadio { background-color: rgb(28, 38, 60); } "
                                 "QDialog#TFormRadio > QLabel { color: rgb(240, 240, 240); }"));
    if (auto opened = ResourceLibrary::Open(QStringLiteral("QorRadio02.dll"), places))
        library_ = std::make_unique<ResourceLibrary>(std::move(*opened));

    Caption(WordText(Word::RadioCountryLabel, language), QRect(15, 8, 250, 20), this);
    CountryList = new QComboBox(this);
    CountryList->setObjectName(QStringLiteral("CountryList"));
    CountryList->setGeometry(15, 30, 250, 26);
    for (std::size_t i = 0; i < kCountryWords.size(); ++i) {
        const QImage flag = library_ ? RadioFlag(*library_, int(i)) : QImage();
        CountryList->addItem(QIcon(QPixmap::fromImage(flag)), WordText(kCountryWords[i], language));
    }
    Caption(WordText(Word::RadioStationsLabel, language), QRect(15, 64, 250, 20), this);
    StationList = new QListWidget(this);
    StationList->setObjectName(QStringLiteral("StationList"));
    StationList->setGeometry(15, 86, 250, 238);
    LabelEmpty = new QLabel(WordText(Word::RadioNoStations, language), StationList);
    LabelEmpty->setGeometry(10, 90, 230, 50);
    LabelEmpty->setWordWrap(true);
    LabelEmpty->setAlignment(Qt::AlignCenter);
    LabelEmpty->setStyleSheet(QStringLiteral("color: rgb(110, 110, 110);"));
    LabelEmpty->hide();

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(290, 24, 136, 96);
    ImageSwitch = new PlayerButton(this);
    ImageSwitch->setObjectName(QStringLiteral("ImageSwitch"));
    ImageSwitch->setFixedSize(66, 66);
    ImageSwitch->move(448, 38);
    ImageSwitch->setToolTip(WordText(Word::RadioSwitchHint, language));
    ImageSwitch->show();
    ImageSwitch->Clicked = [this](int) {
        if (toggle_) toggle_();
    };

    Caption(WordText(Word::RadioVolumeLabel, language), QRect(290, 140, 230, 20), this);
    ButtonMinus = new TQorCardsButton(QStringLiteral("-"), this);
    ButtonMinus->setObjectName(QStringLiteral("ButtonMinus"));
    ButtonMinus->setGeometry(290, 170, 44, 30);
    ButtonMinus->setToolTip(WordText(Word::RadioQuieter, language));
    ImageVolume = new QLabel(this);
    ImageVolume->setObjectName(QStringLiteral("ImageVolume"));
    ImageVolume->setGeometry(342, 165, 120, 40);
    ButtonPlus = new TQorCardsButton(QStringLiteral("+"), this);
    ButtonPlus->setObjectName(QStringLiteral("ButtonPlus"));
    ButtonPlus->setGeometry(470, 170, 44, 30);
    ButtonPlus->setToolTip(WordText(Word::RadioLouder, language));
    ButtonOk = new TQorCardsButton(WordText(Word::RadioOk, language), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(394, 290, 120, 34);
    for (TQorCardsButton* button : {ButtonMinus, ButtonPlus, ButtonOk}) {
        button->FontColor = Qt::white;
        button->ColorMouse = QColor(255, 255, 0);
        QFont font = button->font();
        font.setBold(true);
        font.setPixelSize(button == ButtonOk ? 16 : 20);
        button->setFont(font);
    }
    connect(ButtonMinus, &QPushButton::clicked, this, [this] { radio_.VolumeDown(); });
    connect(ButtonPlus, &QPushButton::clicked, this, [this] { radio_.VolumeUp(); });
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    // The window redraws with every change of the radio; the table's picture keeps
    // redrawing too.
    formerChanged_ = radio_.Changed;
    radio_.Changed = [this] {
        if (formerChanged_) formerChanged_();
        Redraw();
    };

    CountryList->setCurrentIndex(radio_.State().KakStations);
    FillStations();
    connect(CountryList, &QComboBox::currentIndexChanged, this, &TFormRadio::CountryListChange);
    connect(StationList, &QListWidget::currentRowChanged, this, &TFormRadio::StationListClick);
    Redraw();
}

TFormRadio::~TFormRadio() { radio_.Changed = formerChanged_; }

void TFormRadio::FillStations() {
    const std::optional<vesrin::StationList> list = radio_.ListStations(CountryList->currentIndex());
    // A catalogue that cannot be read leaves the list as it was.
    if (!list) return;
    filling_ = true;
    StationList->clear();
    ids_.clear();
    const QImage flag = library_ ? RadioFlag(*library_, CountryList->currentIndex()) : QImage();
    for (const RadioStation& station : list->Stations) {
        StationList->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(flag)), Text(station.Name)));
        ids_.push_back(station.Id);
    }
    if (list->Selected >= 0) StationList->setCurrentRow(list->Selected);
    LabelEmpty->setVisible(list->Stations.empty());
    filling_ = false;
    Redraw();
}

void TFormRadio::CountryListChange(int index) {
    radio_.SetFilter(index);
    FillStations();
}

void TFormRadio::StationListClick(int row) {
    if (filling_ || row < 0 || std::size_t(row) >= ids_.size()) return;
    radio_.TuneStation(ids_[std::size_t(row)]);
}

void TFormRadio::Redraw() {
    const TRadio& state = radio_.State();
    StationList->setToolTip(Text(state.Name));
    if (!library_) return;
    ImageSwitch->SetPicture(RadioLibraryPicture(*library_, state.Enabled ? QStringLiteral("RRADIO_MAING")
                                                                         : QStringLiteral("RRADIO_MAINR")));
    ImageVolume->setPixmap(
        QPixmap::fromImage(RadioLibraryPicture(*library_, QString::fromStdString(RadioVolumePicture(state.Volume)))));
    ImageLogo->setPixmap(QPixmap::fromImage(FramedLogo(*library_, state.Resurs)));
}

} // namespace vesrin
