#include "media/PlayerButtons.h"

#include "media/MusicPlayer.h"
#include "resources/BuiltInResources.h"

#include <QMouseEvent>
#include <QPainter>

namespace vesrin {

namespace {

QImage ButtonPicture(const char* name) { return QImage(BuiltInResourcePath(QString::fromLatin1(name))); }

} // namespace

PlayerButton::PlayerButton(QWidget* parent) : QWidget(parent) {
    setFixedSize(PlayerButtons::kSide, PlayerButtons::kSide);
    setMouseTracking(true);
    hide();
}

void PlayerButton::SetPicture(const QImage& picture, const QString& number) {
    picture_ = picture;
    number_ = number;
    update();
}

void PlayerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int shift = pressed_ ? 2 : hovered_ ? 1 : 0;
    p.drawImage(QPoint(shift, shift), picture_);
    if (number_.isEmpty()) return;
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(shift, shift, width(), height()), Qt::AlignCenter, number_);
}

void PlayerButton::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void PlayerButton::leaveEvent(QEvent*) {
    hovered_ = false;
    pressed_ = false;
    update();
}

void PlayerButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void PlayerButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()) && Clicked) Clicked(int(event->position().x()));
}

PlayerButtons::PlayerButtons(QWidget& table, MusicPlayer& player) : player_(player) {
    ImagePlay = new PlayerButton(&table);
    ImageNext = new PlayerButton(&table);
    ImageVol = new PlayerButton(&table);
    ImagePlay->Clicked = [this](int) { player_.PlayPause(); };
    ImageNext->Clicked = [this](int) { player_.NextSong(); };
    ImageVol->Clicked = [this](int x) { player_.ChangeVolume(x); };
    player_.Changed = [this] { Draw(scale_, tableHeight_, startPicture_); };
}

// The player outlives the table's buttons: it stops asking them to redraw.
PlayerButtons::~PlayerButtons() { player_.Changed = nullptr; }

void PlayerButtons::Draw(double tableScale, int tableHeight, bool startPictureShown) {
    scale_ = tableScale;
    tableHeight_ = tableHeight;
    startPicture_ = startPictureShown;
    const TMyMediaPL& pl = player_.State();
    const bool shown = pl.Create && tableScale >= 1.5 && !startPictureShown;
    for (PlayerButton* button : {ImagePlay, ImageNext, ImageVol}) button->setVisible(shown);
    if (!shown) return;
    const int top = tableHeight - 70;
    ImagePlay->move(10, top);
    ImageNext->move(75, top);
    ImageVol->move(140, top);
    ImagePlay->SetPicture(ButtonPicture(pl.Play ? "MP_Pause" : "MP_Play"));
    ImagePlay->setToolTip(player_.SongHint());
    ImageNext->SetPicture(ButtonPicture("MP_Next"));
    ImageVol->SetPicture(ButtonPicture("MP_Volume"), QString::number(pl.Volume));
    for (PlayerButton* button : {ImagePlay, ImageNext, ImageVol}) button->raise();
}

} // namespace vesrin
