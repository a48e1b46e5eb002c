#pragma once

#include "online/ChatNews.h"
#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vesrin {

// What the program knows of the chat and the news during a run. The two files in the
// parent folder carry the seen numbers and the chat options across runs.
struct ChatNewsState {
    std::int32_t LatestChatNumber = 0;   // the newest message number known
    std::int32_t LastSeenChatNumber = 0; // messages above it are marked new
    bool ChatPending = false;            // unseen messages were found
    bool ChatLastAtBottom = false;
    bool ChatOpenOnNew = false;
    std::uint8_t ChatTicks = 0; // calendar ticks since the last chat check (wraps)
    std::int32_t LatestNewsNumber = 0;
    bool NewsPending = false;
    std::uint8_t NewsTicks = 0;
};

// The chat and news requests and files. Reads of the board give up after the short read
// time-out on the shared client (the post that follows inherits it); the news page is
// fetched by a client of its own in its default settings.
class ChatNewsClient {
public:
    ChatNewsClient(ServiceClient& client, const ServiceAddresses& addresses, std::filesystem::path parentFolder)
        : client_(client), addresses_(addresses), folder_(std::move(parentFolder)) {}

    std::filesystem::path ChatFile() const { return folder_ / kChatFileName; }
    std::filesystem::path NewsFile() const { return folder_ / kNewsFileName; }

    // CheckNews: true when the news page announces a number above the news file's; sets
    // LatestNewsNumber (0 when the page cannot be read or has no well-formed marker).
    bool CheckNews(ChatNewsState& state);
    // MarkNewsSeen: LatestNewsNumber into the news file, unless the file holds a higher
    // number already; whether the file holds it now.
    bool MarkNewsSeen(const ChatNewsState& state);

    // CheckChat: reloads the two options and the seen number from the chat file (made
    // with "1", "0", "0" when missing) and reads the board; true when it holds a message
    // above the seen number.
    bool CheckChat(ChatNewsState& state);
    // SaveChatState: the chat file from LatestChatNumber and the two options.
    bool SaveChatState(const ChatNewsState& state);

    // The board, newest first; nullopt when the service cannot be reached.
    std::optional<ChatBoard> ReadBoard();
    // Posts a message (text already filtered) after learning the newest number: the
    // message's number on success, nullopt when the read or the post failed.
    std::optional<std::int64_t> SendMessage(ChatPost post);

private:
    ServiceClient& client_;
    const ServiceAddresses& addresses_;
    std::filesystem::path folder_;
};

} // namespace vesrin
