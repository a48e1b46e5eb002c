#pragma once

#include "online/ChatNewsClient.h"
#include "records/AuxWindow.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vesrin {

// The refresh button of the chat window: "AdvButR", "AdvButG" under the mouse and, one
// pixel further right and down, while it is pressed.
class ChatRefreshButton : public QWidget {
    Q_OBJECT
public:
    explicit ChatRefreshButton(QWidget* parent);
    std::function<void()> Click;
    // The window's picture under the button (the purple design), else its plain colour.
    void SetGround(const QImage& ground, const QColor& colour);
    // Moving the mouse over the window shows the red picture again.
    void Restore();
    bool Lit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage red_, green_, ground_;
    QColor colour_;
    bool lit_ = false;
    bool pressed_ = false;
};

// The list of the chat window: the picture the ten bands are drawn into.
class ChatListView : public QWidget {
    Q_OBJECT
public:
    explicit ChatListView(QWidget* parent);
    QImage Picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The web chat: the ten newest messages of the board in bands, newest first or last,
// the input line for one more (with a usable passport), and the two options that the
// chat file keeps. The list is read again every 15 seconds only on request: the timer
// shows the refresh button and lets the player post and switch the order again.
class TFormChat : public AuxWindow {
    Q_OBJECT
public:
    TFormChat(RecordsWindowContext& context, ChatNewsClient& client, ChatNewsState& state, QWidget* parent = nullptr);

    static constexpr int ListWidth = 700;
    static constexpr int ListHeight = 500;
    static constexpr int BandHeight = 50;

    ChatListView* Image2 = nullptr;
    ChatRefreshButton* Image3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr; // send
    QPushButton* Button1 = nullptr; // close
    QPushButton* Button2 = nullptr; // passport
    QCheckBox* CheckBox1 = nullptr; // last message at the bottom
    QCheckBox* CheckBox2 = nullptr; // open this window on a new message
    QTimer Timer1;
    QTimer Timer48;

    // My Passport, shown modally; empty shows nothing.
    std::function<void()> OpenPassport;
    // The message box of a failed post (replaceable for tests).
    std::function<void(const QString& text)> ShowMessage;

    void DrawChatList();
    void SendChatMessage();
    void Timer1Timer();
    void Image3Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button2Click();
    // Whether the passport allows posting (the input line's enabled state).
    bool PassportUsable() const;

    // What the last DrawChatList read: the board, or nothing when it could not.
    const std::optional<ChatBoard>& Board() const { return board_; }
    // The band (1..10) each board entry was drawn in, 0 when not drawn; whether its
    // "GNew" marks were drawn.
    int BandOf(int entry) const { return bands_[std::size_t(entry - 1)]; }
    bool MarkedNew(int entry) const { return marked_[std::size_t(entry - 1)]; }
    // The text of a message as shown (blanks for "_").
    static QString ShownText(std::string_view cp1251);
    // The flag of a message's country code.
    static QImage Flag(std::string_view country);

protected:
    void SetTexts() override;
    QString HeaderWord() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void EnableInput();

    ChatNewsClient& client_;
    ChatNewsState& state_;
    std::optional<ChatBoard> board_;
    std::array<int, kChatBoardSize> bands_{};
    std::array<bool, kChatBoardSize> marked_{};
    QImage icon_;
    int iconFrame_ = 0;
};

// The captions as the player types them, turned into the bytes a message is sent with:
// code page 1251 where it has the character, "_" for everything else.
std::string ChatInputBytes(const QString& text);

} // namespace vesrin
