#include "ServiceFixture.h"

#include "base/FileBytes.h"
#include "base/TextCipher.h"
#include "online/ChatNewsClient.h"
#include "online/OnlineAccount.h"

#include <gtest/gtest.h>

namespace vesrin {
namespace {

class ChatNewsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = std::make_unique<test::ServiceProcess>();
        ASSERT_TRUE(service_->Started());
        addresses_ = AddressesUnder(Base());
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(service_->Port()); }
    ChatPost Post(const std::string& text) const {
        ChatPost post;
        post.Nick = "Anna";
        post.City = "Paris";
        post.Country = "1-015";
        post.Sex = 'W';
        post.Stamp = ChatStamp("12:05", "11.12.2026", "Vesrin");
        post.Text = ChatSendText(text);
        return post;
    }
    std::string FileText(const std::filesystem::path& file) const { return ReadFileBytes(file).value_or("(none)"); }

    std::unique_ptr<test::ServiceProcess> service_;
    ServiceAddresses addresses_;
    ServiceClient client_;
    test::TempFolder parent_;
};

TEST_F(ChatNewsClientTest, PostsAreNumberedFromOneAndComeBackAsTyped) {
    ChatNewsClient chat(client_, addresses_, parent_.Path());
    const auto empty = chat.ReadBoard();
    ASSERT_TRUE(empty);
    EXPECT_EQ((*empty)[0].Nick, "#") << "an empty board";

    EXPECT_EQ(chat.SendMessage(Post("Hello there, all of you")), 1);
    EXPECT_EQ(chat.SendMessage(Post("Who wins? Tom & Ann = \"best\"")), 2);
    EXPECT_EQ(client_.ReadTimeout(), ServiceClient::kShortReadTimeoutMs) << "the board is read with the short time-out";

    const auto board = chat.ReadBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(NewestChatNumber(*board), 2);
    EXPECT_EQ((*board)[0].R10, "Who_wins__Tom___Ann____best_");
    EXPECT_EQ(ChatShownText((*board)[0].R10), "Who wins  Tom   Ann    best ");
    EXPECT_EQ((*board)[1].Score, 1);
    EXPECT_EQ(ChatShownText((*board)[1].R10), "Hello there, all of you");
    EXPECT_EQ(ChatShownText((*board)[1].R09), "12:05 11.12.2026 Vesrin");
    EXPECT_EQ((*board)[1].Nick, "Anna");
    EXPECT_EQ((*board)[1].Country, "1-015");
    EXPECT_EQ((*board)[1].R07, "W");
    EXPECT_EQ((*board)[1].R08, "5.7f");
}

TEST_F(ChatNewsClientTest, CheckChatCreatesTheFileAndFindsUnseenMessages) {
    ChatNewsClient chat(client_, addresses_, parent_.Path());
    ChatNewsState state;
    EXPECT_FALSE(chat.CheckChat(state)) << "an empty board holds nothing new";
    EXPECT_EQ(FileText(chat.ChatFile()), "1\r\n0\r\n0\r\n");

    for (const char* text : {"one", "two", "three"}) ASSERT_TRUE(chat.SendMessage(Post(text)));
    test::WriteBytes(chat.ChatFile(), "2\r\n1\r\n1\r\n");
    EXPECT_TRUE(chat.CheckChat(state));
    EXPECT_EQ(state.LatestChatNumber, 3);
    EXPECT_EQ(state.LastSeenChatNumber, 2);
    EXPECT_TRUE(state.ChatLastAtBottom);
    EXPECT_TRUE(state.ChatOpenOnNew);

    // Opening the chat writes the newest number known as seen.
    EXPECT_TRUE(chat.SaveChatState(state));
    EXPECT_EQ(FileText(chat.ChatFile()), "3\r\n1\r\n1\r\n");
    EXPECT_FALSE(chat.CheckChat(state));
}

TEST_F(ChatNewsClientTest, ANewsNumberAboveTheFilesRaisesTheNoticeUntilOpened) {
    ChatNewsClient news(client_, addresses_, parent_.Path());
    ChatNewsState state;
    EXPECT_FALSE(news.CheckNews(state)) << "news number 0";
    ASSERT_EQ(service_->Admin({"news", "First news"}), 0);
    ASSERT_EQ(service_->Admin({"news", "Second news"}), 0);
    test::WriteBytes(news.NewsFile(), "1\r\n");
    EXPECT_TRUE(news.CheckNews(state));
    EXPECT_EQ(state.LatestNewsNumber, 2);
    EXPECT_TRUE(news.MarkNewsSeen(state));
    EXPECT_EQ(FileText(news.NewsFile()), "2\r\n");
    EXPECT_FALSE(news.CheckNews(state));
    EXPECT_EQ(client_.ReadTimeout(), ServiceClient::kDefaultReadTimeoutMs) << "the news has a client of its own";

    // A click on the siren while the page cannot be read keeps the news seen.
    const ServiceAddresses closed = AddressesUnder("http://127.0.0.1:" + std::to_string(test::ClosedPort()));
    ChatNewsClient offline(client_, closed, parent_.Path());
    EXPECT_FALSE(offline.CheckNews(state));
    EXPECT_EQ(state.LatestNewsNumber, 0);
    EXPECT_TRUE(offline.MarkNewsSeen(state));
    EXPECT_EQ(FileText(news.NewsFile()), "2\r\n");
    EXPECT_FALSE(news.CheckNews(state));
}

TEST_F(ChatNewsClientTest, AMalformedMarkerReadsZero) {
    const auto downloads = service_->DataDir() / "downloads";
    std::filesystem::create_directories(downloads);
    test::WriteBytes(downloads / "news.html", "<html><p>QorNews17 and more</p></html>");
    addresses_.News = {EncipherText(Base() + "/downloads/news.html", kBuiltInAddressKey), kBuiltInAddressKey};
    ChatNewsClient news(client_, addresses_, parent_.Path());
    ChatNewsState state;
    state.LatestNewsNumber = 5;
    test::WriteBytes(news.NewsFile(), "16\r\n");
    EXPECT_FALSE(news.CheckNews(state));
    EXPECT_EQ(state.LatestNewsNumber, 0);
}

TEST_F(ChatNewsClientTest, AServiceThatCannotBeReachedFindsNothing) {
    const ServiceAddresses closed = AddressesUnder("http://127.0.0.1:" + std::to_string(test::ClosedPort()));
    ChatNewsClient chat(client_, closed, parent_.Path());
    ChatNewsState state;
    test::WriteBytes(chat.ChatFile(), "0\r\n1\r\n0\r\n");
    EXPECT_FALSE(chat.CheckChat(state));
    EXPECT_EQ(state.LatestChatNumber, 0);
    EXPECT_TRUE(state.ChatLastAtBottom) << "the options are read all the same";
    EXPECT_FALSE(chat.ReadBoard());
    EXPECT_FALSE(chat.SendMessage(Post("anyone?")));
    test::WriteBytes(chat.NewsFile(), "3\r\n");
    EXPECT_FALSE(chat.CheckNews(state));
    EXPECT_EQ(state.LatestNewsNumber, 0);
}

TEST_F(ChatNewsClientTest, TheServiceSwitchesTheChatOffThroughTheConfiguration) {
    ServiceAddresses addresses = addresses_;
    FetchRemoteConfig(addresses);
    EXPECT_TRUE(addresses.ChatOn);
    ASSERT_EQ(service_->Admin({"pause", "chat"}), 0);
    FetchRemoteConfig(addresses);
    EXPECT_FALSE(addresses.ChatOn);
    ChatNewsClient chat(client_, addresses_, parent_.Path());
    EXPECT_FALSE(chat.SendMessage(Post("still there?"))) << "the service refuses posts too";
}

} // namespace
} // namespace vesrin
