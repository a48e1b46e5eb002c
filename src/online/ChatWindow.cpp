#include "online/ChatWindow.h"

#include "base/Cp1251.h"
#include "online/WorldPictures.h"
#include "records/WindowWords.h"
#include "table/ResourceLibrary.h"
#include "table/TableFonts.h"

#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTime>

#include <array>

namespace vesrin {

namespace {

constexpr int kContentWidth = 720;
constexpr int kListLeft = 10;
constexpr int kRefreshSize = 51;
constexpr int kIconSize = 48;

const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kLightPurple(230, 190, 250);

// Row i of h rows of a vertical gradient: each channel from its start value towards its
// end value, rounded.
QColor GradientRow(const QColor& from, const QColor& to, int i, int h) {
    const auto channel = [i, h](int a, int b) {
        return h <= 1 ? a : a - int(std::lround(double(a - b) * i / double(h - 1)));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

void FillGradient(QPainter& p, int left, int right, int top, int bottom, const QColor& from, const QColor& to) {
    const int h = bottom - top + 1;
    for (int i = 0; i < h; ++i) p.fillRect(QRect(left, top + i, right - left + 1, 1), GradientRow(from, to, i, h));
}

QImage Resource(const QString& name) {
    QImage picture;
    LoadPngFromLibrary(name, QString(), picture, LibraryPlaces{});
    return picture;
}

} // namespace

std::string ChatInputBytes(const QString& text) {
    std::string bytes;
    const QList<uint> points = text.toUcs4();
    for (uint point : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
        const auto byte = Utf8ToCp1251(one.toStdString());
        bytes += byte && byte->size() == 1 ? *byte : std::string("_");
    }
    return bytes;
}

// --- the refresh button ---

ChatRefreshButton::ChatRefreshButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image3"));
    red_ = Resource(QStringLiteral("AdvButR"));
    green_ = Resource(QStringLiteral("AdvButG"));
    setFixedSize(kRefreshSize, kRefreshSize);
    setCursor(Qt::PointingHandCursor);
}

void ChatRefreshButton::SetGround(const QImage& ground, const QColor& colour) {
    ground_ = ground;
    colour_ = colour;
    update();
}

void ChatRefreshButton::Restore() {
    if (!lit_ && !pressed_) return;
    lit_ = pressed_ = false;
    update();
}

void ChatRefreshButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!ground_.isNull())
        p.drawImage(0, 0, ground_);
    else
        p.fillRect(rect(), colour_);
    const QImage& picture = lit_ || pressed_ ? green_ : red_;
    const int shift = pressed_ ? 1 : 0;
    p.drawImage((width() - picture.width()) / 2 + shift, (height() - picture.height()) / 2 + shift, picture);
}

void ChatRefreshButton::enterEvent(QEnterEvent*) {
    lit_ = true;
    update();
}

void ChatRefreshButton::leaveEvent(QEvent*) { Restore(); }

void ChatRefreshButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void ChatRefreshButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()) && Click) Click();
}

// --- the list ---

ChatListView::ChatListView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image2"));
    setFixedSize(TFormChat::ListWidth, TFormChat::ListHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChatListView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Picture.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, Picture);
}

// --- the window ---

TFormChat::TFormChat(RecordsWindowContext& context, ChatNewsClient& client, ChatNewsState& state, QWidget* parent)
    : AuxWindow(context, AuxPictureNames{QStringLiteral("GFormChat"), QStringLiteral("QorGamesChat")}, parent),
      client_(client), state_(state) {
    setObjectName(QStringLiteral("TFormChat"));
    setMouseTracking(true);
    QWidget* content = Content();
    content->setMouseTracking(true);
    content->installEventFilter(this);
    Image2 = new ChatListView(content);
    Image3 = new ChatRefreshButton(this);
    Image3->Click = [this] { Image3Click(); };
    Edit1 = new QLineEdit(content);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kChatMessageLength);
    Edit1->installEventFilter(this);
    Button3 = MakeWindowButton(content);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1 = MakeWindowButton(content);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = MakeWindowButton(content);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter belongs to the input line: no button takes it as the dialog's default.
    for (QPushButton* b : {Button1, Button2, Button3}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    CheckBox1 = new QCheckBox(content);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(content);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));

    connect(Button3, &QPushButton::clicked, this, &TFormChat::SendChatMessage);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TFormChat::Button2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormChat::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFormChat::CheckBox2Click);

    Timer1.setInterval(15000);
    connect(&Timer1, &QTimer::timeout, this, &TFormChat::Timer1Timer);
    Timer1.start();
    Timer48.setInterval(100);
    connect(&Timer48, &QTimer::timeout, this, [this] {
        if (Design().Look != AuxLook::Purple || icon_.width() < 2 * kIconSize) return;
        iconFrame_ = (iconFrame_ + 1) % (icon_.width() / kIconSize);
        update(75, 27, kIconSize, kIconSize);
    });
    Timer48.start();

    ShowMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
}

QString TFormChat::HeaderWord() const { return WordText(settings(), Word::ChatCaption); }

void TFormChat::SetTexts() {
    const Settings& o = settings();
    setWindowTitle(WordText(o, Word::ChatCaption));
    const bool purple = Design().Look == AuxLook::Purple;
    icon_ = purple ? QImage() : Resource(QStringLiteral("GChat048"));
    if (purple) LoadPngFromLibrary(QStringLiteral("GIcon48Chat"), QString::fromLatin1(kGraphicsLibraryName), icon_,
                                   context_.Libraries);
    iconFrame_ = 0;

    Button3->setText(WordText(o, Word::AdvSend));
    Button1->setText(WordText(o, Word::AdvClose));
    Button2->setText(WordText(o, Word::WorldPassport));
    CheckBox1->setText(WordText(o, Word::ChatLastAtBottom));
    CheckBox2->setText(WordText(o, Word::ChatOpenOnNewMessage));
    for (QPushButton* b : {Button1, Button2, Button3}) StyleButton(*b, 30);
    const QFont boxes = DecorFont(16);
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        box->setFont(boxes);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, Design().Text);
        box->setPalette(palette);
    }
    Edit1->setFont(ScaledKindFont(o, FontKind::Serif, 16));

    // The list, the input line with the send button, then the two options beside the
    // passport and close buttons.
    Image2->move(kListLeft, 0);
    const int inputTop = ListHeight + 10;
    Edit1->setGeometry(kListLeft, inputTop, 540, 30);
    Button3->setGeometry(kListLeft + 550, inputTop, ListWidth - 550, 30);
    const int lowerTop = inputTop + 40;
    CheckBox1->setGeometry(kListLeft, lowerTop, 400, 24);
    CheckBox2->setGeometry(kListLeft, lowerTop + 26, 400, 24);
    Button2->setGeometry(kListLeft + 420, lowerTop + 5, 135, 30);
    Button1->setGeometry(kListLeft + 565, lowerTop + 5, 135, 30);
    SetContentSize(kContentWidth, lowerTop + 60);

    const QPoint refresh = purple ? QPoint(586, 28) : QPoint(kContentWidth - kRefreshSize - 8, 6);
    Image3->move(refresh);
    const QImage& ground = Design().Background;
    Image3->SetGround(purple && !ground.isNull() ? ground.copy(QRect(refresh, Image3->size())) : QImage(),
                      Design().Ground);
    Image3->raise();

    DrawChatList();
    EnableInput();
    CheckBox1->setChecked(state_.ChatLastAtBottom);
    CheckBox2->setChecked(state_.ChatOpenOnNew);
}

void TFormChat::paintEvent(QPaintEvent* event) {
    AuxWindow::paintEvent(event);
    QPainter p(this);
    if (Design().Look == AuxLook::Purple) {
        // The window's picture fades into the purple ground under the list.
        FillGradient(p, 0, 709, 500, 690, QColor(0, 0, 0), kLightPurple);
        FillGradient(p, 0, 709, 690, 800, kLightPurple, QColor(0, 0, 0));
        if (icon_.width() >= kIconSize)
            p.drawImage(QPoint(75, 27), icon_, QRect(iconFrame_ * kIconSize, 0, kIconSize, kIconSize));
        return;
    }
    p.drawImage(8, 8, icon_);
}

bool TFormChat::PassportUsable() const {
    return ChatPassportUsable(settings().TopTenNick, settings().TopTenCity);
}

void TFormChat::EnableInput() { Edit1->setEnabled(PassportUsable()); }

QString TFormChat::ShownText(std::string_view cp1251) { return FileText(ChatShownText(cp1251)); }

QImage TFormChat::Flag(std::string_view country) {
    // A message whose code is in no list shows no flag: the band keeps its gradient there.
    return FlagPicture(country, UnknownFlag::None);
}

void TFormChat::DrawChatList() {
    QImage picture(ListWidth, ListHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    for (int k = 1; k <= kChatBoardSize; ++k) {
        const int y0 = BandHeight * (k - 1);
        p.setPen(kMaroon);
        p.drawRect(0, y0, ListWidth - 1, 24);
        FillGradient(p, 1, 698, y0 + 1, y0 + 24, QColor(255, 200, 200), QColor(255, 255, 255));
        p.setPen(kNavy);
        p.drawRect(0, y0 + 25, ListWidth - 1, 24);
        FillGradient(p, 1, 698, y0 + 26, y0 + 49, QColor(200, 200, 255), QColor(255, 255, 255));
    }
    bands_.fill(0);
    marked_.fill(false);
    board_ = client_.ReadBoard();
    const QFont font = ScaledKindFont(settings(), FontKind::Serif, 16, true);
    if (!board_) {
        p.setFont(font);
        p.setPen(Qt::red);
        p.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(kNoConnectText.data(), kNoConnectText.size()));
        p.end();
        Image2->Picture = picture;
        Image2->update();
        return;
    }
    const QImage fresh = Resource(QStringLiteral("GNew"));
    for (int i = 1; i <= kChatBoardSize; ++i) {
        const ChatMessage& m = (*board_)[std::size_t(i - 1)];
        if (!IsShownNick(m.Nick)) continue;
        const int band = ChatBand(i, state_.ChatLastAtBottom);
        bands_[std::size_t(i - 1)] = band;
        const int y0 = BandHeight * (band - 1);
        DrawTextAt(p, font, Qt::red, 5, y0 + 4, QString::number(m.Score) + QLatin1Char('.'));
        p.drawImage(60, y0 + 6, Flag(m.Country));
        p.drawImage(80, y0 + 4, FacePicture(m.R07 == "M" ? 'M' : 'W'));
        const QString head = FileText(m.City) + QStringLiteral(" : ") + ShownText(m.R09) + QLatin1Char(' ') +
                             FileText(m.R08) + QStringLiteral(" : ") + FileText(m.Nick);
        DrawTextAt(p, font, kMaroon, 105, y0 + 4, head);
        DrawTextAt(p, font, kNavy, 5, y0 + 29, ShownText(m.R10));
        if (m.Score > state_.LastSeenChatNumber) {
            marked_[std::size_t(i - 1)] = true;
            p.drawImage(650, y0 + 5, fresh);
            p.drawImage(650, y0 + 30, fresh);
        }
    }
    p.end();
    Image2->Picture = picture;
    Image2->update();
    state_.LatestChatNumber = static_cast<std::int32_t>(NewestChatNumber(*board_));
}

void TFormChat::SendChatMessage() {
    if (Edit1->text().isEmpty() || !Edit1->isEnabled()) return;
    const Settings& o = settings();
    const QLocale locale = QLocale::system();
    const std::string_view title = WordOf(Word::TitleMixed, Language::English);
    ChatPost post;
    post.Nick = o.TopTenNick;
    post.City = o.TopTenCity;
    post.Country = o.TopTenCountry;
    post.Sex = o.TopTenSex;
    post.Text = ChatSendText(ChatInputBytes(Edit1->text()));
    post.Stamp = ChatStamp(ChatInputBytes(locale.toString(QTime::currentTime(), QLocale::ShortFormat)),
                           ChatInputBytes(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
                           Utf8ToCp1251(title).value_or(std::string(title)));
    const std::optional<std::int64_t> number = client_.SendMessage(post);
    if (!number) {
        if (ShowMessage) ShowMessage(WordText(o, Word::AdvCantSendMessage));
        return;
    }
    Edit1->clear();
    Edit1->setEnabled(false);
    Image3->hide();
    // The list is drawn before the seen number moves: the player's own message keeps
    // its "new" mark until the list is drawn again.
    DrawChatList();
    state_.LatestChatNumber = state_.LastSeenChatNumber = static_cast<std::int32_t>(*number);
    client_.SaveChatState(state_);
}

void TFormChat::Timer1Timer() {
    Image3->show();
    EnableInput();
    CheckBox1->setEnabled(true);
}

void TFormChat::Image3Click() {
    DrawChatList();
    Image3->hide();
}

void TFormChat::CheckBox1Click() {
    state_.ChatLastAtBottom = CheckBox1->isChecked();
    client_.SaveChatState(state_);
    DrawChatList();
    // The order may be switched once per refresh period: each switch reads the board.
    CheckBox1->setEnabled(false);
}

void TFormChat::CheckBox2Click() {
    state_.ChatOpenOnNew = CheckBox2->isChecked();
    client_.SaveChatState(state_);
}

void TFormChat::Button2Click() {
    context_.Sound("WOpenFo");
    if (OpenPassport) OpenPassport();
    EnableInput();
}

void TFormChat::keyPressEvent(QKeyEvent* event) {
    // Enter never closes the window; Escape does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    AuxWindow::keyPressEvent(event);
}

void TFormChat::mouseMoveEvent(QMouseEvent* event) {
    Image3->Restore();
    AuxWindow::mouseMoveEvent(event);
}

bool TFormChat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SendChatMessage();
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove) Image3->Restore();
    return AuxWindow::eventFilter(watched, event);
}

void TFormChat::done(int result) {
    state_.LastSeenChatNumber = state_.LatestChatNumber;
    Timer48.stop();
    AuxWindow::done(result);
}

} // namespace vesrin
