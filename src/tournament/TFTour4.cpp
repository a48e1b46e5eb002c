#include "tournament/TFTour4.h"

#include "records/AuxWindowDesign.h"
#include "table/QorCardsButton.h"
#include "tournament/TourGround.h"
#include "records/WindowWords.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace vesrin {

namespace {

constexpr int kRowTop = 150;
constexpr int kRowStep = 35;
constexpr std::array<int, kTourSeats> kSeatLeft = {95, 220, 345, 470};
constexpr int kBottomTop = 500;
constexpr std::array<int, 3> kBottomLeft = {8, 333, 655};

TQorCardsButton* MakeButton(QWidget* parent, QRect geometry, THeightSB height) {
    auto* button = new TQorCardsButton(parent);
    button->setGeometry(geometry);
    button->SetHeightSB(height);
    button->FontColor = QColor(255, 255, 255);
    button->ColorMouse = QColor(255, 255, 0);
    button->LightFont = true;
    button->GrayDis = true;
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

TFTour4::TFTour4(const Settings& options, TourLobby& lobby, TourWindowHooks hooks, QWidget* parent)
    : QDialog(parent), options_(options), lobby_(lobby), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TFTour4"));
    setFixedSize(ClientWidth, ClientHeight);
    setAttribute(Qt::WA_DeleteOnClose, false);

    const QFont tableFont = ScaledKindFont(options_, FontKind::Decor, 15, true);
    const QFont seatFont = ScaledKindFont(options_, FontKind::Decor, 13, false);
    for (int t = 1; t <= kTourTables; ++t) {
        const int top = kRowTop + kRowStep * (t - 1);
        auto*& table = ButtonT[static_cast<std::size_t>(t - 1)];
        table = MakeButton(this, QRect(5, top, 85, 30), THeightSB::D30);
        table->SetColorSB(TColorSB::DNavy);
        table->setObjectName(QStringLiteral("ButtonT%1").arg(t, 2, 10, QLatin1Char('0')));
        table->setFont(tableFont);
        table->setFocusPolicy(Qt::NoFocus);
        for (int k = 1; k <= kTourSeats; ++k) {
            auto*& seat = ButtonSeat[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
            seat = MakeButton(this, QRect(kSeatLeft[static_cast<std::size_t>(k - 1)], top, 120, 30), THeightSB::D30);
            seat->setObjectName(QStringLiteral("ButtonT%1%2").arg(t, 2, 10, QLatin1Char('0')).arg(QChar('a' + k - 1)));
            seat->setFont(seatFont);
            connect(seat, &QPushButton::clicked, this, [this, t, k] { SeatClick(t, k); });
            connect(seat, &TQorCardsButton::MouseEntered, this, [this, seat, t] {
                BalloonStyle style;
                style.Arrow = BalloonArrow::TopLeft;
                balloons_.Show(seat, Text(Word::RuleRules), RulesText(t), style);
            });
            connect(seat, &TQorCardsButton::MouseLeft, this, [this] { balloons_.CloseAll(); });
        }
    }

    LabelWe = new QLabel(this);
    LabelWe->setObjectName(QStringLiteral("LabelWe"));
    LabelWe->setGeometry(325 - 315, 65, 580, 60);
    LabelWe->setAlignment(Qt::AlignCenter);
    LabelWe->setWordWrap(true);
    LabelPl = new QLabel(this);
    LabelPl->setObjectName(QStringLiteral("LabelPl"));
    LabelPl->setGeometry(650, 62, 268, 30);
    LabelPl->setFont(ScaledKindFont(options_, FontKind::Decor, 20, true));
    LabelPl->setStyleSheet(QStringLiteral("color: rgb(255, 255, 128);"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(600, 100, 318, 360);
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(885, 5, 48, 48);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->installEventFilter(this);

    const QFont bottomFont = ScaledKindFont(options_, FontKind::Decor, 20, true);
    ButtonUp = MakeButton(this, QRect(kBottomLeft[0], kBottomTop, 280, 45), THeightSB::D45);
    ButtonOk = MakeButton(this, QRect(kBottomLeft[1], kBottomTop, 280, 45), THeightSB::D45);
    ButtonTop = MakeButton(this, QRect(kBottomLeft[2], kBottomTop, 280, 45), THeightSB::D45);
    ButtonUp->setObjectName(QStringLiteral("ButtonUp"));
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonTop->setObjectName(QStringLiteral("ButtonTop"));
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop}) b->setFont(bottomFont);
    ButtonOk->SetColorSB(TColorSB::DGreen);
    ButtonTop->SetColorSB(TColorSB::DBlue);
    connect(ButtonUp, &QPushButton::clicked, this, &TFTour4::ButtonUpClick);
    connect(ButtonOk, &QPushButton::clicked, this, [this] { close(); });
    connect(ButtonTop, &QPushButton::clicked, this, &TFTour4::ButtonTopClick);

    RefreshTimer.setInterval(10000);
    ConnTimer.setInterval(1000);
    connect(&RefreshTimer, &QTimer::timeout, this, &TFTour4::RefreshTimerTimer);
    connect(&ConnTimer, &QTimer::timeout, this, &TFTour4::ConnTimerTimer);

    setWindowTitle(Text(Word::TourOnlineTournament));
    ButtonUp->setText(Text(Word::TourRefresh));
    ButtonOk->setText(Text(Word::TourClose));
    ButtonTop->setText(Text(Word::TourTopTen));
    for (int t = 1; t <= kTourTables; ++t)
        ButtonT[static_cast<std::size_t>(t - 1)]->setText(Text(Word::TourTable) + QStringLiteral(" № ") +
                                                           QString::number(t));
}

QString TFTour4::Text(Word row) const { return WordText(options_, row); }

void TFTour4::Sound(std::string_view name) const {
    if (hooks_.PlaySound) hooks_.PlaySound(name);
}

void TFTour4::OpenLobby(const QorUser& account, const std::string& publicAddress) {
    connFailed_ = false;
    lobby_.Open(account, publicAddress);
    RefreshTimer.start();
    ConnTimer.start();
    LabelPl->setText(FileText(account.Nick));
    ShowCard();
    RefreshTables();
}

QStringList TFTour4::CardLines() const {
    const ClientValues& p = lobby_.Player();
    const QString place = lobby_.Place() ? QString::number(*lobby_.Place()) : Text(Word::TourNoConnect);
    return {Text(Word::TourNick) + QStringLiteral(": ") + FileText(p.Nick),
            Text(Word::TourYourScore) + QStringLiteral(": ") + QString::number(p.Score),
            Text(Word::TourYourPlace) + QStringLiteral(": ") + place,
            Text(Word::TourRating) + QStringLiteral(": ") + QString::number(p.Rating),
            Text(Word::TourGame) + QStringLiteral(": ") + QString::number(p.Kon),
            Text(Word::TourCity) + QStringLiteral(": ") + FileText(p.City)};
}

void TFTour4::ShowCard() {
    QImage card(Image1->size(), QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, card.height());
    ground.setColorAt(0, QColor(250, 246, 228));
    ground.setColorAt(1, QColor(222, 210, 170));
    p.setBrush(ground);
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.drawRoundedRect(QRectF(card.rect()).adjusted(2, 2, -2, -2), 14, 14);
    const QImage cup = BuiltInPicture(QStringLiteral("GTour48"));
    if (!cup.isNull()) p.drawImage(card.width() - cup.width() - 14, 14, cup);
    p.setFont(ScaledKindFont(options_, FontKind::Decor, 18, true));
    const QStringList lines = CardLines();
    for (int i = 0; i < lines.size(); ++i) {
        p.setPen(i == 0 ? QColor(128, 0, 0) : QColor(0, 0, 96));
        p.drawText(QRect(18, 80 + 44 * i, card.width() - 36, 40), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(card));
}

QString TFTour4::RulesText(int table) const {
    const QString yes = Text(Word::RuleYes);
    return Text(Word::RuleShootMoon) + QStringLiteral(": ") + (kTourShootMoon ? yes : Text(Word::RuleNo)) +
           QStringLiteral("\n") + Text(Word::RuleShortGame) + QStringLiteral(": ") +
           (TableShortGame(table) ? yes : Text(Word::RuleNo));
}

QString TFTour4::ServerBalloonText() const { return Text(lobby_.ServerUsable() ? Word::TourOn : Word::TourOff); }

void TFTour4::RefreshTables() {
    lobby_.Refresh();
    // The welcome text: a smaller font for a longer text, and smaller again.
    QString welcome = lobby_.InfoRead() ? FileText(WelcomeShown(lobby_.Info().Welcome)) : Text(Word::TourNoConnect);
    const int height = welcome.size() > 54 ? 16 : welcome.size() > 39 ? 20 : 26;
    LabelWe->setFont(ScaledKindFont(options_, FontKind::Decor, height, true));
    LabelWe->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    LabelWe->setText(welcome);

    const bool on = lobby_.ServerUsable();
    const QImage state = BuiltInPicture(on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff"));
    Image3->setPixmap(QPixmap::fromImage(state));
    Image3->setToolTip(Text(on ? Word::TourServerOn : Word::TourServerOff));
    ShowSeats();
}

void TFTour4::ShowSeats() {
    const LobbyLook& look = lobby_.Look();
    const bool usable = lobby_.ServerUsable();
    for (int t = 1; t <= kTourTables; ++t)
        for (int k = 1; k <= kTourSeats; ++k) {
            TQorCardsButton* button = ButtonSeat[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
            const SeatButton& b = look.Seats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
            QString caption;
            TColorSB colour = TColorSB::DRed;
            switch (usable ? b.Look : SeatLook::ServerOff) {
            case SeatLook::LogOff: caption = Text(Word::TourLogOff); colour = TColorSB::DOrang; break;
            case SeatLook::Player:
                caption = FileText(b.Nick) + QStringLiteral(" : ") + QString::number(b.Rating);
                colour = TColorSB::DViolet;
                break;
            case SeatLook::TakeSeat: caption = Text(Word::TourTakeSeat); colour = TColorSB::DGreen; break;
            case SeatLook::Free: caption = Text(Word::TourFree); break;
            case SeatLook::ServerOff: caption = Text(Word::TourServerOff); break;
            }
            button->setText(caption);
            button->SetColorSB(colour);
            button->setEnabled(usable && b.Enabled);
        }
    const bool navigation = look.NavigationEnabled;
    for (TQorCardsButton* b : {ButtonUp, ButtonOk, ButtonTop}) b->setEnabled(navigation);
}

bool TFTour4::MayClose() const { return !(lobby_.Seat().Held() && lobby_.ServerUsable()); }

void TFTour4::ButtonUpClick() { RefreshTables(); }

void TFTour4::ButtonTopClick() {
    if (hooks_.ShowTopTen) hooks_.ShowTopTen();
}

void TFTour4::SeatClick(int table, int seat) {
    const SeatButton& b = lobby_.Look().Seats[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
    if (b.Look == SeatLook::LogOff) {
        if (!lobby_.Leave(table, seat)) {
            Sound("WWrongs");
            return;
        }
        RefreshTables();
        return;
    }
    switch (lobby_.TakeSeat(table, seat)) {
    case TakeSeatResult::SameAddress:
        if (hooks_.ShowAttention) hooks_.ShowAttention(Text(Word::TourSameIp), QString());
        return;
    case TakeSeatResult::Refused: Sound("WWrongs"); return;
    case TakeSeatResult::Seated: break;
    }
    RefreshTables();
}

void TFTour4::RefreshTimerTimer() { RefreshTables(); }

void TFTour4::ConnTimerTimer() {
    if (!connFailed_) return;
    connFailed_ = false;
    if (hooks_.ShowMessage) hooks_.ShowMessage(Text(Word::TourServerConnectionError));
    lobby_.ConnectionFailed();
    RefreshTables();
}

void TFTour4::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    RefreshTimer.stop();
    ConnTimer.stop();
    balloons_.CloseAll();
    QDialog::closeEvent(event);
}

void TFTour4::reject() {
    if (MayClose()) QDialog::reject();
}

bool TFTour4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3) {
        if (event->type() == QEvent::Enter) {
            BalloonStyle style;
            style.Arrow = BalloonArrow::Right;
            balloons_.Show(Image3, Text(Word::TourServer), ServerBalloonText(), style);
        } else if (event->type() == QEvent::Leave) {
            balloons_.CloseAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFTour4::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    PaintTourGround(p, rect());
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.drawLine(5, 140, 590, 140);
    p.drawLine(5, 490, 930, 490);
}

} // namespace vesrin
