/*
 * Reads and writes the small file that holds the computer players' level. Parsing accepts only the
 * header line followed by "master" as level 1, and everything else reads as 0.
 */
#include "settings/LevelFile.h"

#include "base/FileBytes.h"
#include "base/SafeFile.h"

namespace vesrin {

namespace {

constexpr std::string_view kHeader = "<# Computer players>";
constexpr std::string_view kNames[] = {"list", "master"};

} // namespace

int ParseLevelFile(std::string_view fileBytes) {
    const auto lines = SplitLines(fileBytes);
    // Fewer than two lines, or a first line other than the header, gives level 0.
    if (lines.size() < 2 || lines[0] != kHeader) return 0;
    return lines[1] == kNames[1] ? 1 : 0;
}

std::string FormatLevelFile(int level) {
    // Every level except 1 is written as "list".
    return JoinCrLfLines({std::string(kHeader), std::string(kNames[level == 1 ? 1 : 0])});
}

std::filesystem::path LevelFileBeside(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / std::string(kLevelFileName);
}

int ReadLevelFile(const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file, 4096);
    return bytes ? ParseLevelFile(*bytes) : 0;
}

bool WriteLevelFile(const std::filesystem::path& file, int level) {
    const std::string bytes = FormatLevelFile(level);
    // The second ReplaceFileContents runs only when the first one did not return Ok.
    return ReplaceFileContents(file, bytes) == WriteStatus::Ok || ReplaceFileContents(file, bytes) == WriteStatus::Ok;
}

} // namespace vesrin
