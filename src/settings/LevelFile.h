#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesrin {

// The level of the computer players in a small file of its own beside "Vesrin.ini":
//
//   <# Computer players>
//   master
//
// "list" is the decision list (level 0), "master" the Master (level 1). Anything else, a
// missing file included, reads as level 0.

inline constexpr std::string_view kLevelFileName = "VesrinLevel.ini";

int ParseLevelFile(std::string_view fileBytes);
// The two lines, each followed by CR LF.
std::string FormatLevelFile(int level);

// The level file that belongs to a settings file: the same folder.
std::filesystem::path LevelFileBeside(const std::filesystem::path& settingsFile);

// Reads the file; level 0 when it is missing or unreadable.
int ReadLevelFile(const std::filesystem::path& file);
// Rewrites the file safely (a second try when the first fails). Gives whether it was written.
bool WriteLevelFile(const std::filesystem::path& file, int level);

} // namespace vesrin
