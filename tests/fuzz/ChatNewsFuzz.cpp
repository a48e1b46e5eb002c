// The chat and news files, the news page and the chat board as the program reads them.
#include "FuzzCheck.h"

#include "online/ChatNews.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesrin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // What the chat file gives writes back and reads again the same.
    const ChatFileState chat = ParseChatFile(bytes);
    VESRIN_FUZZ_CHECK(ParseChatFile(FormatChatFile(chat)) == chat);
    const std::int32_t seen = ParseNewsFile(bytes);
    VESRIN_FUZZ_CHECK(ParseNewsFile(FormatNewsFile(seen)) == seen);
    (void)NewsNumberFromPage(bytes);

    const ChatBoard board = ReadWorldRecords(bytes);
    for (const ChatMessage& m : board) {
        // Each field is a piece of one record: never longer than the reply.
        VESRIN_FUZZ_CHECK(m.Nick.size() <= size + 1 && m.R10.size() <= size + 2);
        VESRIN_FUZZ_CHECK(ChatShownText(m.R10).size() == m.R10.size());
    }
    // Whatever is typed is sent with allowed bytes only.
    for (char c : ChatSendText(bytes)) VESRIN_FUZZ_CHECK(ChatAllowedByte(static_cast<unsigned char>(c)));
    return 0;
}
