#pragma once

#include "base/SafeFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesrin {

// The state of the internet radio (one record for the program) and its small settings
// file "QorRadio.ini": seven lines of code page 1251 bytes, station name, stream
// address, country, logo, "1" when the radio is on, the volume and the country filter.
struct TRadio {
    bool CanUse = false;    // the radio pictures and a catalogue were found
    std::string Name;       // the station's name, code page 1251 bytes as in the catalogue
    std::string URL;        // its stream address
    std::string Country;    // its country's name
    std::string Resurs;     // its logo in the radio pictures
    bool Enabled = false;   // switched on
    std::uint8_t Volume = 30;      // 0..100 in steps of 10
    std::uint8_t KakStations = 0;  // the entry of the country filter, 0..27
    bool operator==(const TRadio&) const = default;
};

inline constexpr std::uint8_t kDefaultRadioVolume = 30;
inline constexpr int kRadioVolumeStep = 10;

// The station the radio starts with when no settings say otherwise: a music station of
// Moscow with its logo; off, volume 30, the first country.
TRadio DefaultRadio();

// The settings read from the file's bytes over the defaults. A file whose first four
// lines are not all there and filled keeps the default station (and then the rest of the
// defaults too: a half-written station would play nothing). A volume that is not a
// multiple of ten goes to the nearest step (halves upwards, so 35 becomes 40) and stays
// within 0..100; a volume or filter that is no number keeps its default, a filter beyond
// the list gives the first country. CanUse is left as given.
TRadio ParseRadioSettings(std::string_view bytes, bool canUse = true);

// The seven lines, each ended by CR LF.
std::string RadioSettingsBytes(const TRadio& radio);

// The settings file read: the defaults when it cannot be opened.
TRadio ReadRadioSettings(const std::filesystem::path& file, bool canUse = true);
// Rewritten so that a crash never leaves half a file.
WriteStatus WriteRadioSettings(const std::filesystem::path& file, const TRadio& radio);

// The volume on the step grid: the nearest multiple of ten within 0..100.
int RoundedRadioVolume(long long volume);
// The plus and minus buttons: ten up while below 100, ten down while above 0.
int RadioVolumeUp(int volume);
int RadioVolumeDown(int volume);
// The picture of the volume display: "RRADIO_VOLUME" and two digits, "00" for 0, "01" for
// 1 to 10, "02" for 11 to 20 and so on to "10" for 91 to 100.
std::string RadioVolumePicture(int volume);

} // namespace vesrin
