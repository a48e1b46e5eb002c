#include "online/ChatNewsClient.h"

#include "base/FileBytes.h"
#include "base/SafeFile.h"
#include "online/ServiceReplies.h"

#include <system_error>

namespace vesrin {

namespace {

// Both files hold a few bytes; anything much larger is not one of them.
constexpr std::size_t kMaxStateFileBytes = 4096;
// The news is looked up when the menu comes up and every half minute on it: a page that
// does not answer must not hold the menu up for long.
constexpr int kNewsReadTimeoutMs = 5000;

} // namespace

bool ChatNewsClient::CheckNews(ChatNewsState& state) {
    const auto bytes = ReadFileBytes(NewsFile(), kMaxStateFileBytes);
    const std::int32_t opened = bytes ? ParseNewsFile(*bytes) : 0;
    // A client of its own: the news must not change the read time-out of the shared one.
    ServiceClient newsClient;
    newsClient.SetReadTimeout(kNewsReadTimeoutMs);
    const ServiceReply reply = newsClient.ServiceGet(PlainAddress(addresses_.News));
    state.LatestNewsNumber = reply.Connected ? NewsNumberFromPage(reply.Body) : 0;
    return opened < state.LatestNewsNumber;
}

bool ChatNewsClient::MarkNewsSeen(const ChatNewsState& state) {
    // The news panel's siren can be clicked while the page could not be read (number 0):
    // that must not make news already opened count as new again.
    const auto bytes = ReadFileBytes(NewsFile(), kMaxStateFileBytes);
    const std::int32_t opened = bytes ? ParseNewsFile(*bytes) : 0;
    if (state.LatestNewsNumber < opened) return true;
    return ReplaceFileContents(NewsFile(), FormatNewsFile(state.LatestNewsNumber)) == WriteStatus::Ok;
}

bool ChatNewsClient::CheckChat(ChatNewsState& state) {
    state.ChatLastAtBottom = false;
    state.ChatOpenOnNew = false;
    std::error_code error;
    if (!std::filesystem::exists(ChatFile(), error)) (void)ReplaceFileContents(ChatFile(), FormatChatFile(kNewChatFile));
    const auto bytes = ReadFileBytes(ChatFile(), kMaxStateFileBytes);
    const ChatFileState file = bytes ? ParseChatFile(*bytes) : ChatFileState{0, false, false};
    state.ChatLastAtBottom = file.LastAtBottom;
    state.ChatOpenOnNew = file.OpenOnNew;
    const std::optional<ChatBoard> board = ReadBoard();
    const std::int64_t newest = board ? NewestChatNumber(*board) : 0;
    state.LatestChatNumber = static_cast<std::int32_t>(newest);
    state.LastSeenChatNumber = file.SeenNumber;
    return newest > file.SeenNumber;
}

bool ChatNewsClient::SaveChatState(const ChatNewsState& state) {
    const ChatFileState file{state.LatestChatNumber, state.ChatLastAtBottom, state.ChatOpenOnNew};
    return ReplaceFileContents(ChatFile(), FormatChatFile(file)) == WriteStatus::Ok;
}

std::optional<ChatBoard> ChatNewsClient::ReadBoard() {
    client_.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    const ServiceReply reply = client_.Send(PlainAddress(addresses_.TopTen), WorldTopTenRead(kChatGameId));
    if (!reply.Connected) return std::nullopt;
    return ReadWorldRecords(reply.Body);
}

std::optional<std::int64_t> ChatNewsClient::SendMessage(ChatPost post) {
    const std::optional<ChatBoard> board = ReadBoard();
    if (!board) return std::nullopt;
    post.Number = NewestChatNumber(*board) + 1;
    const ServiceReply reply = client_.Send(PlainAddress(addresses_.TopTen), WorldResultSend(ChatPostValues(post)));
    if (!reply.Connected || !NumberAfterLastDollar(reply.Body)) return std::nullopt;
    return post.Number;
}

} // namespace vesrin
