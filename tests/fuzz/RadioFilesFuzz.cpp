// The radio's files: the station catalogue and "QorRadio.ini". Any bytes give stations
// whose written line reads back as the same station, a country filter that picks exactly
// the stations of its country, and radio settings that settle after one write.

#include "FuzzCheck.h"
#include "media/RadioCatalogue.h"
#include "media/RadioSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto stations = vesrin::ReadCatalogue(bytes);
    std::size_t known = 0;
    for (const auto& station : stations) {
        VESRIN_FUZZ_CHECK(station.Code.size() == 3 && station.Id.size() == 7 && !station.Logo.empty());
        VESRIN_FUZZ_CHECK(station.Name.size() + station.Url.size() <= size);
        if (vesrin::RadioCountryIndex(station.Code)) ++known;
        if (const auto line = vesrin::StationLine(station)) VESRIN_FUZZ_CHECK(vesrin::ParseStationLine(*line) == station);
        VESRIN_FUZZ_CHECK(vesrin::FindStation(bytes, station.Id).has_value());
    }
    std::size_t filtered = 0;
    for (std::size_t i = 0; i <= vesrin::kRadioCountryCount; ++i)
        for (const auto& station : vesrin::StationsOfCountry(bytes, i)) {
            VESRIN_FUZZ_CHECK(i < vesrin::kRadioCountryCount && station.Code == vesrin::kRadioCountries[i].Code);
            ++filtered;
        }
    VESRIN_FUZZ_CHECK(filtered == known);

    const vesrin::TRadio radio = vesrin::ParseRadioSettings(bytes);
    VESRIN_FUZZ_CHECK(radio.Volume <= 100 && radio.Volume % 10 == 0 && radio.KakStations < vesrin::kRadioCountryCount);
    const std::string written = vesrin::RadioSettingsBytes(radio);
    const vesrin::TRadio settled = vesrin::ParseRadioSettings(written);
    VESRIN_FUZZ_CHECK(vesrin::RadioSettingsBytes(settled) == written);
    VESRIN_FUZZ_CHECK(vesrin::ParseRadioSettings(vesrin::RadioSettingsBytes(settled)) == settled);
    return 0;
}
