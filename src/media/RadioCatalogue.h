#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin {

// The station catalogue of the internet radio, the text file the sibling games of the
// family share ("QorRadio.rad" as installed, "QorRadio.ser" as downloaded). Lines of
// code page 1251 bytes; a line starting with "#" is a comment, every other line is
// "CCC#IIIIIII#name#country#address#logo": a three-character country code, a
// seven-character station identifier, the station's name and country, its stream address
// and the name of its logo in the radio pictures. The bytes are kept as they are: the
// window side decodes them for display.

// One entry of the country filter: its code in the catalogue, the name the list shows
// (in English; the window takes the word-table row of the same place) and the ISO 3166
// code of the flag drawn beside it.
struct RadioCountry {
    std::string_view Code;
    std::string_view English;
    std::string_view FlagIso;
};

inline constexpr std::size_t kRadioCountryCount = 28;
extern const std::array<RadioCountry, kRadioCountryCount> kRadioCountries;

// The filter's entry for a country code; nullopt for a code that is none of them.
std::optional<std::size_t> RadioCountryIndex(std::string_view code);

// The logo of a station that has none of its own.
inline constexpr std::string_view kGenericRadioLogo = "RRADIO_LOGO_RADIOUN";

struct RadioStation {
    std::string Code;    // three characters
    std::string Id;      // seven characters
    std::string Name;
    std::string Country;
    std::string Url;
    std::string Logo;    // kGenericRadioLogo when the line names none
    bool operator==(const RadioStation&) const = default;
};

// One line of the catalogue (without its line end; a trailing CR is dropped). nullopt
// for a comment, a blank line and a line that is not a station: a code that is not three
// characters, an identifier that is not seven, or fewer than five fields. A missing or
// empty sixth field gives the generic logo; fields after the sixth are ignored.
std::optional<RadioStation> ParseStationLine(std::string_view line);

// Every station of the catalogue in file order.
std::vector<RadioStation> ReadCatalogue(std::string_view bytes);

// The stations of one entry of the country filter (0..27), in file order; none for an
// index outside the filter.
std::vector<RadioStation> StationsOfCountry(std::string_view bytes, std::size_t filterIndex);

// The first station with the identifier; nullopt when there is none.
std::optional<RadioStation> FindStation(std::string_view bytes, std::string_view id);

// The line of a station, or nullopt when it cannot be written so that it reads back the
// same: a code or identifier of the wrong length, a field holding "#", CR or LF, or an
// empty name or address.
std::optional<std::string> StationLine(const RadioStation& station);

// A whole catalogue: the comment lines (each gets its "# " added), then the stations,
// each line ended by CR LF. nullopt when any station cannot be written.
std::optional<std::string> WriteCatalogue(const std::vector<std::string>& comments,
                                          const std::vector<RadioStation>& stations);

} // namespace vesrin
