// The start announcement text as the program reads it when its main window is made.
#include "online/StartText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesrin;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StartText start = ParseStartText(text);
    // Every value read is a piece of the text: nothing is made up or read past its end.
    for (const std::string& line : start.Lines)
        if (line.size() > size || (!line.empty() && text.find(line) == std::string_view::npos)) std::abort();
    if (start.DownloadLink.size() > size || start.GooglePlayLink.size() > size) std::abort();
    return 0;
}
