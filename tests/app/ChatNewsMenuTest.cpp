#include "ProgramFixture.h"
#include "ServiceFixture.h"

#include "app/MenuChatNews.h"
#include "base/Cp1251.h"
#include "base/FileBytes.h"
#include "online/ChatWindow.h"
#include "online/OnlineAccount.h"
#include "online/ServiceReplies.h"
#include "records/PasswordWindow.h"
#include "table/Attention.h"
#include "table/Rounding.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace vesrin::test {
namespace {

// The main menu and the chat window against the real service.
class ChatNewsMenuTest : public ProgramTest {
protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        serviceBase = "http://127.0.0.1:" + std::to_string(service_->Port());
    }
    void TearDown() override {
        form.reset();
        context.reset();
    }
    void MakeProgramAt(int windowSize) {
        Settings options;
        options.WindowSize = windowSize;
        WriteBytes(SettingsFile(), FormatSettings(options));
        MakeProgram();
        ASSERT_TRUE(form->MenuShown());
    }
    // A message of another player, posted as the program posts it.
    void Post(const std::string& nick, const std::string& utf8Text) {
        ChatPost post;
        post.Nick = nick;
        post.City = "Praha";
        post.Country = "1-010";
        post.Sex = 'M';
        post.Stamp = ChatStamp("09:30", "12.12.2026", "Vesrin");
        post.Text = ChatSendText(Utf8ToCp1251(utf8Text).value());
        ServiceClient client;
        const ServiceAddresses addresses = AddressesUnder(serviceBase);
        ChatNewsClient chat(client, addresses, files.folder.Path());
        ASSERT_TRUE(chat.SendMessage(post));
    }
    MenuChatNews& Chat() { return *form->ChatNews; }
    std::string FileOf(std::string_view name) { return ReadFileBytes(files.folder / name).value_or("(none)"); }

    std::unique_ptr<ServiceProcess> service_;
};

TEST_F(ChatNewsMenuTest, BothSirensOnTheSmallMenuAndTheNewsOpensInTheBrowser) {
    ASSERT_EQ(service_->Admin({"news", "New card backs"}), 0);
    Post("Boris", "first");
    Post("Vera", "second");
    MakeProgramAt(1);
    MenuChatNews& chat = Chat();
    EXPECT_TRUE(chat.State.NewsPending) << "news 1 above a missing news file";
    EXPECT_TRUE(chat.State.ChatPending) << "message 2 above the new chat file's 1";
    EXPECT_EQ(FileOf("QorChatQor.ini"), "1\r\n0\r\n0\r\n");

    const MainMenuPlaces& p = Menu().Places();
    const double m = (p.Button6.right() + 1 + p.RxGIFAn2.left()) / 2.0;
    const double n = (p.ProfileRows[4].bottom() + 1 + Menu().height()) / 2.0;
    const int left = RoundHalfEven(m - 15);
    EXPECT_EQ(chat.RxGIFAnNews->geometry(), QRect(left - 25, RoundHalfEven(n - 16.5), 30, 33));
    EXPECT_EQ(chat.RxGIFAnChat->geometry(), QRect(left + 15, RoundHalfEven(n - 16.5), 30, 33));
    EXPECT_TRUE(chat.RxGIFAnNews->isVisible());
    EXPECT_TRUE(chat.RxGIFAnChat->isVisible());
    EXPECT_TRUE(chat.Animated(chat.RxGIFAnNews));
    EXPECT_TRUE(chat.Animated(chat.RxGIFAnChat));
    EXPECT_FALSE(chat.ImNews->isVisible());
    EXPECT_EQ(chat.RxGIFAnNews->toolTip(), QStringLiteral("Qor News!"));
    EXPECT_EQ(chat.RxGIFAnChat->toolTip(), QStringLiteral("Qor Chat!"));

    QTest::mouseClick(chat.RxGIFAnNews, Qt::LeftButton);
    EXPECT_EQ(FileOf("QorNewsQor.ini"), "1\r\n");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(serviceBase + "/news.html")));
    EXPECT_EQ(TimesPlayed("WOpenFo"), 1);
    EXPECT_FALSE(chat.State.NewsPending);
    EXPECT_FALSE(chat.RxGIFAnNews->isVisible()) << "the news siren stops";
    EXPECT_TRUE(chat.RxGIFAnChat->isVisible());

    // Coming back from a game checks again: the news is seen now.
    form->LayoutTable();
    Menu().hide();
    form->LayoutMainMenu();
    EXPECT_FALSE(chat.State.NewsPending);
    EXPECT_FALSE(chat.RxGIFAnNews->isVisible());
}

TEST_F(ChatNewsMenuTest, TheLargeMenuShowsThePanelWithBothSirens) {
    Post("Boris", "first");
    MakeProgramAt(5);
    ASSERT_GE(context->Scale.Scale, 1.6);
    MenuChatNews& chat = Chat();
    EXPECT_FALSE(chat.State.NewsPending);
    EXPECT_FALSE(chat.State.ChatPending) << "message 1 is not above the new chat file's 1";
    const MainMenuPlaces& p = Menu().Places();
    const double m = (p.Button6.right() + 1 + p.RxGIFAn2.left()) / 2.0;
    const double n = (p.ProfileRows[4].bottom() + 1 + Menu().height()) / 2.0;
    const int left = RoundHalfEven(m - 110);
    const int top = RoundHalfEven(n - 62.5);
    EXPECT_EQ(chat.ImNews->geometry(), QRect(left, top, 220, 125));
    EXPECT_TRUE(chat.ImNews->isVisible());
    EXPECT_EQ(chat.RxGIFAnNews->geometry(), QRect(left + 50, top + 55, 30, 33));
    EXPECT_EQ(chat.RxGIFAnChat->geometry(), QRect(left + 140, top + 55, 30, 33));
    EXPECT_TRUE(chat.RxGIFAnNews->isVisible()) << "both sirens stand on the panel";
    EXPECT_TRUE(chat.RxGIFAnChat->isVisible());
    EXPECT_FALSE(chat.Animated(chat.RxGIFAnNews));
    EXPECT_FALSE(chat.Animated(chat.RxGIFAnChat));

    // The tenth tick reads the news page, the ninetieth the board.
    ASSERT_EQ(service_->Admin({"news", "Spring tournament"}), 0);
    Post("Vera", "second");
    chat.State.NewsTicks = 3;
    chat.State.ChatTicks = 90;
    chat.PeriodicStep();
    EXPECT_TRUE(chat.State.NewsPending);
    EXPECT_TRUE(chat.State.ChatPending);
    EXPECT_TRUE(chat.Animated(chat.RxGIFAnNews));
    EXPECT_TRUE(chat.Animated(chat.RxGIFAnChat));
    EXPECT_EQ(TimesPlayed("WToMenK"), 1);
    EXPECT_EQ(chat.State.NewsTicks, 1);
    EXPECT_EQ(chat.State.ChatTicks, 1);
    // While pending, the checks rest and the counters go on.
    chat.State.ChatTicks = 200;
    chat.PeriodicStep();
    EXPECT_EQ(chat.State.ChatTicks, 201);
    EXPECT_EQ(TimesPlayed("WToMenK"), 1);
}

TEST_F(ChatNewsMenuTest, TheChatWindowShowsPostsAndMarksTheNewOnes) {
    Post("Boris", "Привет всем!");
    Post("Vera", "Who plays? Me & you = \"us\"");
    MakeProgramAt(1);
    ASSERT_TRUE(Chat().State.ChatPending);

    bool checked = false;
    ModalScript script({[&](QWidget& window) {
        auto* chat = qobject_cast<TFormChat*>(&window);
        ASSERT_NE(chat, nullptr);
        checked = true;
        EXPECT_EQ(chat->windowTitle(), QStringLiteral("Qor Games Chat"));
        ASSERT_TRUE(chat->Board());
        const ChatBoard& board = *chat->Board();
        EXPECT_EQ(board[0].Score, 2);
        EXPECT_EQ(TFormChat::ShownText(board[0].R10), QStringLiteral("Who plays  Me   you    us "));
        EXPECT_EQ(TFormChat::ShownText(board[1].R10), QStringLiteral("Привет всем!"));
        EXPECT_EQ(TFormChat::ShownText(board[1].R09), QStringLiteral("09:30 12.12.2026 Vesrin"));
        EXPECT_EQ(chat->BandOf(1), 1) << "newest first";
        EXPECT_EQ(chat->BandOf(2), 2);
        EXPECT_EQ(chat->BandOf(3), 0) << "an empty entry is not drawn";
        EXPECT_TRUE(chat->MarkedNew(1)) << "message 2 is above the seen 1";
        EXPECT_FALSE(chat->MarkedNew(2));
        EXPECT_TRUE(chat->Edit1->isEnabled()) << "the default passport may post";

        // The order switch: newest in the last band, once per refresh period.
        chat->CheckBox1->click();
        EXPECT_EQ(chat->BandOf(1), 10);
        EXPECT_EQ(chat->BandOf(2), 9);
        EXPECT_FALSE(chat->CheckBox1->isEnabled());
        EXPECT_EQ(FileOf("QorChatQor.ini"), "2\r\n1\r\n0\r\n");

        // Enter sends; the list shows the own message marked new, the line rests.
        chat->Edit1->setText(QStringLiteral("Ja, gerne! Wer noch?"));
        QTest::keyClick(chat->Edit1, Qt::Key_Return);
        ASSERT_TRUE(chat->Board());
        EXPECT_EQ(chat->Board()->at(0).Score, 3);
        EXPECT_EQ(TFormChat::ShownText(chat->Board()->at(0).R10), QStringLiteral("Ja, gerne! Wer noch "));
        EXPECT_EQ(chat->Board()->at(0).Nick, "Incognito");
        EXPECT_TRUE(chat->MarkedNew(1));
        EXPECT_TRUE(chat->Edit1->text().isEmpty());
        EXPECT_FALSE(chat->Edit1->isEnabled());
        EXPECT_FALSE(chat->Image3->isVisible());
        EXPECT_EQ(FileOf("QorChatQor.ini"), "3\r\n1\r\n0\r\n");

        chat->Timer1Timer();
        EXPECT_TRUE(chat->Edit1->isEnabled());
        EXPECT_TRUE(chat->CheckBox1->isEnabled());
        EXPECT_TRUE(chat->Image3->isVisible());
        chat->Image3Click();
        EXPECT_FALSE(chat->MarkedNew(1)) << "drawn again, the own message is seen";
        EXPECT_FALSE(chat->Image3->isVisible());
        chat->reject();
    }});
    QTest::mouseClick(Chat().RxGIFAnChat, Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_FALSE(Chat().State.ChatPending);
    EXPECT_FALSE(Chat().RxGIFAnChat->isVisible());
    EXPECT_EQ(Chat().State.LastSeenChatNumber, 3);
}

TEST_F(ChatNewsMenuTest, APassportWithAOneLetterCityCannotPost) {
    Settings options;
    options.TopTenCity = "X";
    WriteBytes(SettingsFile(), FormatSettings(options));
    MakeProgram();
    bool checked = false;
    ModalScript script({[&](QWidget& window) {
        auto* chat = qobject_cast<TFormChat*>(&window);
        ASSERT_NE(chat, nullptr);
        checked = true;
        EXPECT_FALSE(chat->Edit1->isEnabled());
        chat->Timer1Timer();
        EXPECT_FALSE(chat->Edit1->isEnabled());
        chat->reject();
    }});
    form->MChat->trigger();
    EXPECT_TRUE(checked);
}

TEST_F(ChatNewsMenuTest, WithoutTheServiceTheListSaysNoConnectAndAPostKeepsItsText) {
    MakeProgram();
    context->Online.Addresses = AddressesUnder("http://127.0.0.1:" + std::to_string(ClosedPort()));
    bool checked = false;
    ModalScript script({[&](QWidget& window) {
        auto* chat = qobject_cast<TFormChat*>(&window);
        ASSERT_NE(chat, nullptr);
        checked = true;
        EXPECT_FALSE(chat->Board());
        EXPECT_EQ(chat->BandOf(1), 0);
        // "No Connect" in red across the middle of the list.
        const QImage& list = chat->Image2->Picture;
        int red = 0;
        for (int x = 0; x < list.width(); ++x) {
            const QColor c = list.pixelColor(x, list.height() / 2);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
        EXPECT_GT(red, 0);
        QString said;
        chat->ShowMessage = [&said](const QString& text) { said = text; };
        chat->Edit1->setText(QStringLiteral("anyone there?"));
        QTest::keyClick(chat->Edit1, Qt::Key_Return);
        EXPECT_EQ(said, QStringLiteral("Unable to send a message!"));
        EXPECT_EQ(chat->Edit1->text(), QStringLiteral("anyone there?"));
        EXPECT_TRUE(chat->Edit1->isEnabled());
        EXPECT_TRUE(chat->isVisible()) << "Enter does not close the window";
        chat->reject();
    }});
    form->MChat->trigger();
    EXPECT_TRUE(checked);
}

TEST_F(ChatNewsMenuTest, TheChatSwitchedOffByTheServiceShowsItsMessage) {
    ASSERT_EQ(service_->Admin({"pause", "chat"}), 0);
    MakeProgram();
    EXPECT_FALSE(context->Online.Addresses.ChatOn);
    QString said;
    ModalScript script({[&said](QWidget& box) {
        if (auto* attention = qobject_cast<AttentionBox*>(&box)) said = attention->Line(0)->text();
        static_cast<QDialog&>(box).accept();
    }});
    form->MChat->trigger();
    EXPECT_EQ(said, QStringLiteral("Chat is temporarily unavailable!"));
    EXPECT_EQ(script.Unexpected(), 0) << "no chat window";
    EXPECT_EQ(TimesPlayed("WOpenFo"), 1);
}

TEST_F(ChatNewsMenuTest, ANewMessageDuringAGameOpensTheChatWhenAsked) {
    MakeProgram();
    WriteBytes(files.folder / "QorChatQor.ini", "0\r\n0\r\n1\r\n");
    Post("Boris", "anyone for a game?");
    {
        ModalScript login({[](QWidget& window) {
            auto& dialog = dynamic_cast<TFormPassword&>(window);
            dialog.Edit1()->setText(QStringLiteral("Anna"));
            dialog.Edit2()->setText(QStringLiteral("rose"));
            dialog.Edit3()->setText(QStringLiteral("rose"));
            QTest::mouseClick(dialog.Button1(), Qt::LeftButton);
        }});
        QTest::mouseClick(Menu().Button6, Qt::LeftButton);
    }
    ASSERT_TRUE(State().InGame());
    bool opened = false;
    ModalScript script({[&opened](QWidget& window) {
        opened = qobject_cast<TFormChat*>(&window) != nullptr;
        static_cast<QDialog&>(window).reject();
    }});
    Chat().State.ChatTicks = 90;
    Chat().PeriodicStep();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Chat().State.ChatPending);
}

} // namespace
} // namespace vesrin::test

namespace vesrin::test {
namespace {

TEST(ChatRefreshButton, LightsUnderTheMouseAndRefreshesOnAClick) {
    ChatRefreshButton button(nullptr);
    int clicks = 0;
    button.Click = [&clicks] { ++clicks; };
    button.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.Lit());
    button.Restore();
    EXPECT_FALSE(button.Lit()) << "moving over the window shows the red picture again";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A press that is let go outside the button does nothing.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vesrin::test
