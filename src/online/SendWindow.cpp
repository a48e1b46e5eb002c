#include "online/SendWindow.h"

#include "online/PassportWindow.h"
#include "online/WorldPictures.h"
#include "online/WorldService.h"
#include "records/WindowWords.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace vesrin {

namespace {

constexpr int kWidth = 460;
constexpr int kLabelWidth = 170;
constexpr int kValueLeft = 190;
constexpr int kRowHeight = 30;
constexpr std::string_view kDefaultNick = "Incognito";

} // namespace

TFormServerWrite::TFormServerWrite(WorldWindowContext& world, std::int32_t score, QWidget* parent)
    : AuxWindow(world.Records, {}, parent), world_(world), score_(score) {
    setObjectName(QStringLiteral("TFormServerWrite"));
    QWidget* page = Content();
    for (QLabel** label : {&nickLabel_, &nick_, &cityLabel_, &city_, &scoreLabel_, &score_Text, &placeLabel_, &place_,
                           &latinOnly_, &face_, &flag_})
        *label = new QLabel(page);
    latinOnly_->setWordWrap(true);
    latinOnly_->setAlignment(Qt::AlignCenter);
    Button1 = MakeWindowButton(page);
    Button2 = MakeWindowButton(page);
    Button3 = MakeWindowButton(page);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    const Settings& s = world_.Values();
    Button1->setEnabled(SendEnabledOnOpen(s.TopTenNick, s.TopTenCity));
}

QString TFormServerWrite::HeaderWord() const { return WordText(settings(), Word::WorldTopTen); }

QString TFormServerWrite::NickText() const { return nick_->text(); }
QString TFormServerWrite::CityText() const { return city_->text(); }
QString TFormServerWrite::ScoreText() const { return score_Text->text(); }
QString TFormServerWrite::PlaceText() const {
    return sent_ ? placeLabel_->text() + QLatin1Char(' ') + place_->text() : QString();
}

void TFormServerWrite::ShowIdentity() {
    const Settings& s = settings();
    nick_->setText(FileText(s.TopTenNick));
    city_->setText(FileText(s.TopTenCity));
    face_->setPixmap(QPixmap::fromImage(FacePicture(s.TopTenSex)));
    flag_->setPixmap(QPixmap::fromImage(FlagPicture(s.TopTenCountry, UnknownFlag::FirstGlyph)));
}

bool TFormServerWrite::LatinHintShown() const {
    return passportSeen_ && !sent_ && CheckTopTenName(settings().TopTenNick, NameKind::Nick) == NameCheck::Cyrillic;
}

void TFormServerWrite::SetTexts() {
    const Settings& s = settings();
    setWindowTitle(WordText(s, Word::WorldTopTen));
    const auto colon = [&](Word word) { return WordText(s, word) + QLatin1Char(':'); };
    nickLabel_->setText(colon(Word::WorldNick));
    cityLabel_->setText(WordText(s, Word::WorldCountry) + QStringLiteral(" & ") + colon(Word::WorldCity));
    scoreLabel_->setText(colon(Word::WorldYourScore));
    placeLabel_->setText(colon(Word::WorldYourPlace));
    score_Text->setText(QString::number(score_));
    latinOnly_->setText(WordText(s, Word::WorldLatinOnly));

    const QColor value(0, 0, 160);
    int top = 10;
    const std::pair<QLabel*, QLabel*> rows[] = {
        {nickLabel_, nick_}, {cityLabel_, city_}, {scoreLabel_, score_Text}, {placeLabel_, place_}};
    for (const auto& [label, shown] : rows) {
        StyleLabel(*label, 17, true);
        label->setGeometry(10, top, kLabelWidth, kRowHeight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StyleLabel(*shown, 18, true, shown == score_Text || shown == place_ ? QColor(200, 0, 0) : value);
        // The face stands before the nick and the flag before the city.
        const int indent = shown == nick_ ? 22 : shown == city_ ? 20 : 0;
        shown->setGeometry(kValueLeft + indent, top, kWidth - kValueLeft - indent - 10, kRowHeight);
        top += kRowHeight + 6;
    }
    face_->setGeometry(kValueLeft, 10 + (kRowHeight - 16) / 2, 16, 16);
    flag_->setGeometry(kValueLeft, 10 + kRowHeight + 6 + (kRowHeight - kFlagHeight) / 2, kFlagWidth, kFlagHeight);
    placeLabel_->setVisible(sent_);
    place_->setVisible(sent_);
    ShowIdentity();

    StyleLabel(*latinOnly_, 14, false, QColor(128, 0, 0));
    latinOnly_->setGeometry(10, top, kWidth - 20, 36);
    latinOnly_->setVisible(LatinHintShown());
    top += 40;

    Button1->setText(WordText(s, Word::AdvSend));
    Button2->setText(WordText(s, Word::WorldPassport));
    Button3->setText(WordText(s, Word::AdvClose));
    const int buttonWidth = (kWidth - 40) / 3;
    int left = 10;
    for (QPushButton* button : {Button1, Button2, Button3}) {
        StyleButton(*button);
        button->setGeometry(left, top, buttonWidth, button->height());
        left += buttonWidth + 10;
    }
    SetContentSize(kWidth, top + Button1->height() + 10);
}

void TFormServerWrite::Button1Click() {
    if (sent_ || !Button1->isEnabled()) return;
    const Settings& s = settings();
    WorldResultValues result;
    result.Gid = TopTenGameId(kServiceGameId);
    result.Nick = s.TopTenNick;
    result.City = s.TopTenCity;
    result.Country = s.TopTenCountry;
    result.Score = score_;
    result.R7 = std::string(1, s.TopTenSex == 'W' ? 'W' : 'M');
    WorldService service(world_.Client, world_.Addresses);
    const auto place = service.SendResult(result);
    if (!place) {
        world_.ShowAttention(this, WordText(s, Word::AdvCantWriteResult));
        return;
    }
    sent_ = true;
    place_->setText(QString::number(*place));
    placeLabel_->setVisible(true);
    place_->setVisible(true);
    latinOnly_->setVisible(false);
    Button1->setEnabled(false);
}

void TFormServerWrite::Button2Click() {
    ShowPassport(this, world_);
    passportSeen_ = true;
    const Settings& s = settings();
    Button1->setEnabled(SendEnabledAfterPassport(s.TopTenNick, s.TopTenCity, sent_));
    ShowIdentity();
    latinOnly_->setVisible(LatinHintShown());
}

void ShowSendDialog(QWidget* parent, WorldWindowContext& world, std::int32_t score) {
    TFormServerWrite window(world, score, parent);
    if (world.Values().TopTenNick == kDefaultNick)
        QTimer::singleShot(0, &window, [&window] { window.Button2Click(); });
    window.exec();
}

} // namespace vesrin
