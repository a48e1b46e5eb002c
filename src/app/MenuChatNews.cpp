#include "app/MenuChatNews.h"

#include "app/AppRecords.h"
#include "app/AppWorld.h"
#include "app/MainMenu.h"
#include "app/TForm1.h"
#include "online/ChatWindow.h"
#include "records/WindowWords.h"
#include "table/Attention.h"
#include "table/ResourceLibrary.h"
#include "table/Rounding.h"

#include <QPainter>

namespace vesrin {

namespace {

constexpr int kSirenWidth = 30;
constexpr int kSirenHeight = 33;
constexpr QSize kPanelSize(220, 125);
// The news page is read every third tick while the menu shows, the board every 90th.
constexpr int kNewsTicks = 3;
constexpr int kChatTicks = 90;

QImage Picture(const QString& name) {
    QImage picture;
    LoadPngFromLibrary(name, QString(), picture, LibraryPlaces{});
    return picture;
}

} // namespace

MenuChatNews::MenuChatNews(TForm1& form, MainMenu& menu, ProgramContext& context)
    : QObject(&menu), form_(form), menu_(menu), context_(context) {
    client_ = std::make_unique<ChatNewsClient>(SharedServiceClient(), context_.Online.Addresses, ParentFolder());
    // The panel lies under the two sirens.
    ImNews = new MenuPicture(&menu, QStringLiteral("ImNews"));
    RxGIFAnNews = new MenuPicture(&menu, QStringLiteral("RxGIFAnNews"));
    RxGIFAnChat = new MenuPicture(&menu, QStringLiteral("RxGIFAnChat"));
    for (MenuPicture* picture : {ImNews, RxGIFAnNews, RxGIFAnChat}) picture->hide();
    RxGIFAnNews->Click = [this] { OpenNews(); };
    RxGIFAnChat->Click = [this] { OpenChat(); };
    RxGIFAnNews->setCursor(Qt::PointingHandCursor);
    RxGIFAnChat->setCursor(Qt::PointingHandCursor);
    LoadGifFromLibrary(QStringLiteral("GSirenaB"), QString(), newsMovie_, LibraryPlaces{});
    LoadGifFromLibrary(QStringLiteral("GSirenaR"), QString(), chatMovie_, LibraryPlaces{});
    newsMovie_.setCacheMode(QMovie::CacheAll);
    chatMovie_.setCacheMode(QMovie::CacheAll);
    connect(&newsMovie_, &QMovie::frameChanged, this, [this] { RxGIFAnNews->SetPicture(newsMovie_.currentImage()); });
    connect(&chatMovie_, &QMovie::frameChanged, this, [this] { RxGIFAnChat->SetPicture(chatMovie_.currentImage()); });
}

MenuChatNews::~MenuChatNews() = default;

std::filesystem::path MenuChatNews::ParentFolder() const {
    return StateFolder.empty() ? context_.Online.ParentFolder : StateFolder;
}

void MenuChatNews::Play(std::string_view sound) { form_.View().PlaySound(sound, false); }

void MenuChatNews::MenuLaidOut(bool entering) {
    // A window without the program's folders (a bare table) has no files to compare with.
    if (entering && !ParentFolder().empty()) {
        // The files belong to the folder of the program as it is now set up.
        client_ = std::make_unique<ChatNewsClient>(SharedServiceClient(), context_.Online.Addresses, ParentFolder());
        State.NewsPending = client_->CheckNews(State);
        State.ChatPending = client_->CheckChat(State);
    }
    ShowNewsChatIndicators(State.NewsPending, State.ChatPending);
}

bool MenuChatNews::Animated(const MenuPicture* siren) const {
    const QMovie& movie = siren == RxGIFAnNews ? newsMovie_ : chatMovie_;
    return siren->isVisible() && movie.state() == QMovie::Running;
}

void MenuChatNews::ShowSiren(MenuPicture& siren, QMovie& movie, bool shown, bool animated) {
    if (!shown) {
        movie.stop();
        siren.SetPicture(QImage());
        siren.hide();
        return;
    }
    siren.show();
    siren.raise();
    if (animated) {
        if (movie.state() != QMovie::Running) movie.start();
        return;
    }
    movie.stop();
    movie.jumpToFrame(0);
    siren.SetPicture(movie.currentImage());
}

void MenuChatNews::ShowNewsChatIndicators(bool news, bool chat) {
    const MainMenuPlaces& places = menu_.Places();
    const TableScale& scale = context_.Scale;
    // m: between "New Player" and the right animation; n: between the last profile row
    // and the bottom of the window.
    const double m = ((places.Button6.x() + places.Button6.width()) + places.RxGIFAn2.x()) / 2.0;
    const double n = ((places.ProfileRows[4].y() + places.ProfileRows[4].height()) + menu_.height()) / 2.0;
    const Settings& o = context_.Options;
    RxGIFAnNews->setToolTip(WordText(o, Word::ChatNewsHint));
    RxGIFAnChat->setToolTip(WordText(o, Word::ChatChatHint));

    if (scale.Scale < 1.6) {
        ImNews->hide();
        const int left = RoundHalfEven(m - 15);
        const int top = RoundHalfEven(n - 16.5);
        RxGIFAnNews->setGeometry(left - 25, top, kSirenWidth, kSirenHeight);
        RxGIFAnChat->setGeometry(left + 15, top, kSirenWidth, kSirenHeight);
        ShowSiren(*RxGIFAnNews, newsMovie_, news, true);
        ShowSiren(*RxGIFAnChat, chatMovie_, chat, true);
        return;
    }
    const int left = RoundHalfEven(m - 110);
    const int top = RoundHalfEven(n - 62.5);
    ImNews->setGeometry(QRect(QPoint(left, top), kPanelSize));
    QImage panel(kPanelSize, QImage::Format_RGB32);
    QPainter p(&panel);
    const QPoint at = ImNews->mapTo(ImNews->window(), QPoint(0, 0));
    p.translate(-at);
    PaintWindowGround(p, QRect(at, kPanelSize), o, context_.Stores.TableBackground);
    p.resetTransform();
    p.drawImage(0, 71, Picture(QStringLiteral("GPolkaNw")));
    p.drawImage(30, 20, Picture(QStringLiteral("GNews072")));
    p.drawImage(107, 22, Picture(QStringLiteral("GChat072")));
    p.end();
    ImNews->SetPicture(panel);
    ImNews->SetOpaque(true);
    ImNews->show();
    ImNews->raise();
    RxGIFAnNews->setGeometry(left + 50, top + 55, kSirenWidth, kSirenHeight);
    RxGIFAnChat->setGeometry(left + 140, top + 55, kSirenWidth, kSirenHeight);
    ShowSiren(*RxGIFAnNews, newsMovie_, true, news);
    ShowSiren(*RxGIFAnChat, chatMovie_, true, chat);
}

void MenuChatNews::PeriodicStep() {
    // A tick that comes during a card flight or a request waits for the next one.
    if (context_.Blocking.Active() || ParentFolder().empty()) return;
    const bool menuShown = form_.MenuShown();
    if (!State.NewsPending && menuShown && State.NewsTicks >= kNewsTicks) {
        State.NewsPending = client_->CheckNews(State);
        ShowNewsChatIndicators(State.NewsPending, State.ChatPending);
        State.NewsTicks = 0;
    }
    ++State.NewsTicks;
    if (!State.ChatPending && State.ChatTicks >= kChatTicks) {
        State.ChatPending = client_->CheckChat(State);
        if (form_.MenuShown()) ShowNewsChatIndicators(State.NewsPending, State.ChatPending);
        if (State.ChatPending) Play("WToMenK");
        State.ChatTicks = 0;
        if (context_.State.InGame() && State.ChatOpenOnNew && State.ChatPending && !chatOpen_) OpenChat();
    }
    ++State.ChatTicks;
}

void MenuChatNews::OpenNews() {
    client_->MarkNewsSeen(State);
    Play("WOpenFo");
    const std::string address = PlainAddress(context_.Online.Addresses.News);
    if (form_.OpenUrl) form_.OpenUrl(QUrl(QString::fromStdString(address)));
    ShowNewsChatIndicators(false, State.ChatPending);
    State.NewsPending = false;
}

void MenuChatNews::OpenChat() {
    if (chatOpen_) return;
    Play("WOpenFo");
    const Settings& o = context_.Options;
    if (!context_.Online.Addresses.ChatOn) {
        ShowAttention(&form_, WordText(o, Word::AdvChatUnavailable));
        return;
    }
    client_->SaveChatState(State);
    if (form_.MenuShown()) ShowNewsChatIndicators(State.NewsPending, false);
    chatOpen_ = true;
    RecordsWindowContext windows = RecordsWindows(context_, &form_);
    TFormChat window(windows, *client_, State, &form_);
    window.OpenPassport = [&] { OpenWorldPassport(context_, form_, window); };
    form_.ShowSideWindow(window);
    chatOpen_ = false;
    State.ChatPending = false;
}

} // namespace vesrin
