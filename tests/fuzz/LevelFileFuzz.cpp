// The computer players' level file as read at start-up: any bytes give a level, and what
// is written from it reads back as the same level.

#include "FuzzCheck.h"
#include "settings/LevelFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int level = vesrin::ParseLevelFile(bytes);
    VESRIN_FUZZ_CHECK(level == 0 || level == 1);
    VESRIN_FUZZ_CHECK(vesrin::ParseLevelFile(vesrin::FormatLevelFile(level)) == level);
    return 0;
}
