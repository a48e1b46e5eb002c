#pragma once

#include "app/MenuPicture.h"
#include "app/ProgramContext.h"
#include "online/ChatNewsClient.h"

#include <QMovie>
#include <QObject>

#include <memory>

namespace vesrin {

class MainMenu;
class TForm1;

// The web chat and the news notice of the main window: the two sirens on the main menu
// (or, in the larger window sizes, the news panel with both), the checks when the menu
// comes up and on every tick of the calendar timer, the news page opened in the
// browser and the chat window.
class MenuChatNews : public QObject {
public:
    MenuChatNews(TForm1& form, MainMenu& menu, ProgramContext& context);
    ~MenuChatNews() override;

    // The folder of the chat and news files; empty: the session's parent folder of the
    // program's folder, which sibling games share. The chat board and the news page are
    // at the session's addresses.
    std::filesystem::path StateFolder;
    ChatNewsState State;
    ChatNewsClient& Client() { return *client_; }

    MenuPicture* RxGIFAnNews = nullptr;
    MenuPicture* RxGIFAnChat = nullptr;
    MenuPicture* ImNews = nullptr;

    // The entry check of the menu layout: with entering (the menu was not shown just
    // before) the news and the chat are checked; the sirens follow the flags either way.
    void MenuLaidOut(bool entering);
    void ShowNewsChatIndicators(bool news, bool chat);
    // One tick of the calendar timer.
    void PeriodicStep();
    void OpenNews();
    void OpenChat();
    bool ChatWindowOpen() const { return chatOpen_; }
    // Whether a siren is animated now.
    bool Animated(const MenuPicture* siren) const;

private:
    void Play(std::string_view sound);
    void ShowSiren(MenuPicture& siren, QMovie& movie, bool shown, bool animated);
    std::filesystem::path ParentFolder() const;

    TForm1& form_;
    MainMenu& menu_;
    ProgramContext& context_;
    std::unique_ptr<ChatNewsClient> client_;
    QMovie newsMovie_;
    QMovie chatMovie_;
    bool chatOpen_ = false;
};

} // namespace vesrin
