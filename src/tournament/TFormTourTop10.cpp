#include "tournament/TFormTourTop10.h"

#include "online/WorldPictures.h"
#include "records/AuxWindowDesign.h"
#include "records/WindowWords.h"
#include "table/QorCardsButton.h"
#include "table/ResourceLibrary.h"
#include "table/WordText.h"
#include "tournament/TourGround.h"
#include "words/Countries.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>

namespace vesrin {

namespace {

constexpr int kListTop = 70;
constexpr int kRowHeight = 30;
// The value an order ranks by.
long long ValueOf(const ClientValues& player, char key) {
    return key == 'r' ? player.Rating : key == 'k' ? player.Kon : player.Score;
}

} // namespace

QImage CountryFlag(std::string_view code) {
    // An entry whose code is in no list shows no flag, only its place and sex sign.
    return FlagPicture(code, UnknownFlag::None);
}

TFormTourTop10::TFormTourTop10(const Settings& options, ServiceClient& client, std::string tourAddress,
                               ClientValues player, QWidget* parent)
    : QDialog(parent), options_(options), client_(client), address_(std::move(tourAddress)),
      player_(std::move(player)) {
    setObjectName(QStringLiteral("TFormTourTop10"));
    setFixedSize(ClientWidth, ClientHeight);
    setWindowTitle(Text(Word::TourTopTenCaption));

    auto* group = new QButtonGroup(this);
    const std::array<Word, 3> words = {Word::TourScore, Word::TourRating, Word::TourGames};
    const std::array<char, 3> keys = {'s', 'r', 'k'};
    for (std::size_t i = 0; i < RadioKey.size(); ++i) {
        RadioKey[i] = new QRadioButton(Text(words[i]), this);
        RadioKey[i]->setGeometry(30 + 170 * static_cast<int>(i), 20, 160, 30);
        RadioKey[i]->setFont(ScaledKindFont(options_, FontKind::Decor, 18, true));
        RadioKey[i]->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
        group->addButton(RadioKey[i]);
        const char key = keys[i];
        connect(RadioKey[i], &QRadioButton::toggled, this, [this, key](bool on) {
            if (on && key != key_) ShowKey(key);
        });
    }
    RadioKey[0]->setChecked(true);

    List = new QLabel(this);
    List->setGeometry(20, kListTop, ClientWidth - 40, kRowHeight * 10 + 10);
    ImageMedal = new QLabel(this);
    ImageMedal->setGeometry(30, 385, 105, 120);
    LabelPlace = new QLabel(this);
    LabelPlace->setGeometry(150, 420, 380, 40);
    LabelPlace->setFont(ScaledKindFont(options_, FontKind::Decor, 22, true));
    LabelPlace->setStyleSheet(QStringLiteral("color: rgb(255, 255, 128);"));
    ButtonOk = new TQorCardsButton(this);
    ButtonOk->setGeometry(140, ClientHeight - 45, 280, 40);
    ButtonOk->FontColor = QColor(255, 255, 255);
    ButtonOk->ColorMouse = QColor(255, 255, 0);
    ButtonOk->LightFont = true;
    ButtonOk->setFont(ScaledKindFont(options_, FontKind::Decor, 18, true));
    ButtonOk->setText(Text(Word::TourClose));
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    ShowKey('s');
}

void TFormTourTop10::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    PaintTourGround(p, rect());
}

QString TFormTourTop10::Text(Word row) const { return WordText(options_, row); }

void TFormTourTop10::ShowKey(char key) {
    key_ = key;
    const ServiceReply list = client_.Send(address_, TourTopTenRead(key, kServiceGameId));
    listRead_ = list.Connected;
    entries_ = listRead_ ? ReadTourTopTen(list.Body) : TourTopTen{};
    ownPlace_.reset();
    const ServiceReply place = client_.Send(address_, TourPlaceRead(key, kServiceGameId, ValueOf(player_, key)));
    if (place.Connected) ownPlace_ = ReadTourPlace(place.Body);
    DrawList();
}

QString TFormTourTop10::RowText(int place) const {
    const TourTopEntry& e = entries_[static_cast<std::size_t>(place - 1)];
    if (!listRead_ || e.Empty()) return {};
    return QStringLiteral("%1. %2 %3 %4").arg(e.Place).arg(FileText(e.Nick), FileText(e.City)).arg(e.Score);
}

QString TFormTourTop10::OwnPlaceText() const {
    return Text(Word::TourYourPlace) + QStringLiteral(": ") +
           (ownPlace_ ? QString::number(*ownPlace_) : Text(Word::TourNoConnect));
}

bool TFormTourTop10::MedalShown() const { return ownPlace_ && *ownPlace_ >= 1 && *ownPlace_ <= 10; }

void TFormTourTop10::DrawList() {
    QImage sheet(List->size(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(250, 246, 228));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawRect(QRectF(sheet.rect()).adjusted(1, 1, -1, -1));
    const QFont font = ScaledKindFont(options_, FontKind::Decor, 17, true);
    p.setFont(font);
    if (!listRead_) {
        p.setPen(QColor(200, 0, 0));
        p.drawText(sheet.rect(), Qt::AlignCenter, Text(Word::TourNoConnect));
    }
    for (int i = 0; listRead_ && i < 10; ++i) {
        const TourTopEntry& e = entries_[static_cast<std::size_t>(i)];
        if (e.Empty()) continue;
        const int top = 5 + kRowHeight * i;
        p.setPen(i < 3 ? QColor(200, 0, 0) : QColor(0, 0, 96));
        p.drawText(QRect(8, top, 44, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, QString::number(e.Place) + ".");
        const QImage flag = CountryFlag(e.Country);
        if (!flag.isNull()) p.drawImage(60, top + (kRowHeight - kFlagHeight) / 2, flag);
        // The sex sign: the service sends "M" or "W" (anything else shows none).
        const QString sex = e.R07 == "M" ? QStringLiteral("♂") : e.R07 == "W" ? QStringLiteral("♀") : QString();
        p.drawText(QRect(80, top, 20, kRowHeight), Qt::AlignCenter, sex);
        p.drawText(QRect(104, top, 180, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, FileText(e.Nick));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(290, top, 140, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, FileText(e.City));
        p.setPen(QColor(0, 100, 0));
        p.drawText(QRect(430, top, sheet.width() - 440, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(e.Score));
    }
    p.end();
    List->setPixmap(QPixmap::fromImage(sheet));

    LabelPlace->setText(OwnPlaceText());
    if (MedalShown()) {
        QImage medal = BuiltInPicture(QStringLiteral("GMedal"));
        const QImage number = BuiltInPicture(QStringLiteral("GPlace%1").arg(*ownPlace_, 2, 10, QLatin1Char('0')));
        if (!medal.isNull() && !number.isNull()) {
            QPainter m(&medal);
            m.drawImage(0, 0, number);
        }
        ImageMedal->setPixmap(QPixmap::fromImage(medal));
    } else {
        ImageMedal->clear();
    }
    update();
}

} // namespace vesrin
