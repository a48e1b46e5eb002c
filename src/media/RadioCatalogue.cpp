#include "media/RadioCatalogue.h"

#include "base/FileBytes.h"

namespace vesrin {

const std::array<RadioCountry, kRadioCountryCount> kRadioCountries = {{
    {"RUS", "Russian Federation", "ru"}, {"UA0", "Ukraine", "ua"},       {"BEL", "Belarus", "by"},
    {"MOL", "Moldova", "md"},            {"EST", "Estonia", "ee"},       {"LAT", "Latvia", "lv"},
    {"LIT", "Lithuania", "lt"},          {"ARM", "Armenia", "am"},       {"GEO", "Georgia", "ge"},
    {"AZE", "Azerbaijan", "az"},         {"KZ0", "Kazakhstan", "kz"},    {"UZ0", "Uzbekistan", "uz"},
    {"USA", "USA", "us"},                {"CAN", "Canada", "ca"},        {"UK0", "United Kingdom", "gb"},
    {"AUS", "Australia", "au"},          {"DE0", "Deutschland", "de"},   {"FRA", "France", "fr"},
    {"ITA", "Italy", "it"},              {"NED", "Netherlands", "nl"},   {"SWE", "Sweden", "se"},
    {"CZ0", "Czech Republic", "cz"},     {"ESP", "Spain", "es"},         {"BRA", "Brazil", "br"},
    {"IND", "India", "in"},              {"CHI", "China", "cn"},         {"JAP", "Japan", "jp"},
    {"SK0", "South Korea", "kr"},
}};

std::optional<std::size_t> RadioCountryIndex(std::string_view code) {
    for (std::size_t i = 0; i < kRadioCountries.size(); ++i)
        if (kRadioCountries[i].Code == code) return i;
    return std::nullopt;
}

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kIdLength = 7;

// The fields of a line between "#" marks; at most `limit` of them, the last one running
// to the next "#" as well (what comes after the sixth field is not ours to read).
std::vector<std::string_view> Fields(std::string_view line, std::size_t limit) {
    std::vector<std::string_view> fields;
    while (fields.size() < limit) {
        const std::size_t mark = line.find('#');
        fields.push_back(line.substr(0, mark));
        if (mark == std::string_view::npos) break;
        line.remove_prefix(mark + 1);
    }
    return fields;
}

bool Writable(std::string_view field) { return field.find_first_of("#\r\n") == std::string_view::npos; }

} // namespace

std::optional<RadioStation> ParseStationLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return std::nullopt;
    const auto fields = Fields(line, 6);
    if (fields.size() < 5 || fields[0].size() != kCodeLength || fields[1].size() != kIdLength) return std::nullopt;
    RadioStation station{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                         std::string(fields[3]), std::string(fields[4]), std::string(kGenericRadioLogo)};
    if (fields.size() > 5 && !fields[5].empty()) station.Logo = std::string(fields[5]);
    return station;
}

std::vector<RadioStation> ReadCatalogue(std::string_view bytes) {
    std::vector<RadioStation> stations;
    for (std::string_view line : SplitLines(bytes))
        if (auto station = ParseStationLine(line)) stations.push_back(std::move(*station));
    return stations;
}

std::vector<RadioStation> StationsOfCountry(std::string_view bytes, std::size_t filterIndex) {
    std::vector<RadioStation> stations;
    if (filterIndex >= kRadioCountries.size()) return stations;
    const std::string_view code = kRadioCountries[filterIndex].Code;
    for (std::string_view line : SplitLines(bytes)) {
        // Only the lines of the country are taken apart.
        if (line.substr(0, kCodeLength) != code) continue;
        if (auto station = ParseStationLine(line); station && station->Code == code)
            stations.push_back(std::move(*station));
    }
    return stations;
}

std::optional<RadioStation> FindStation(std::string_view bytes, std::string_view id) {
    for (std::string_view line : SplitLines(bytes))
        if (auto station = ParseStationLine(line); station && station->Id == id) return station;
    return std::nullopt;
}

std::optional<std::string> StationLine(const RadioStation& station) {
    if (station.Code.size() != kCodeLength || station.Id.size() != kIdLength || station.Name.empty() ||
        station.Url.empty())
        return std::nullopt;
    for (const std::string* field :
         {&station.Code, &station.Id, &station.Name, &station.Country, &station.Url, &station.Logo})
        if (!Writable(*field)) return std::nullopt;
    const std::string& logo = station.Logo.empty() ? std::string(kGenericRadioLogo) : station.Logo;
    return station.Code + '#' + station.Id + '#' + station.Name + '#' + station.Country + '#' + station.Url + '#' + logo;
}

std::optional<std::string> WriteCatalogue(const std::vector<std::string>& comments,
                                          const std::vector<RadioStation>& stations) {
    std::vector<std::string> lines;
    for (const std::string& comment : comments) {
        if (comment.find_first_of("\r\n") != std::string::npos) return std::nullopt;
        lines.push_back(comment.empty() ? std::string("#") : "# " + comment);
    }
    for (const RadioStation& station : stations) {
        auto line = StationLine(station);
        if (!line) return std::nullopt;
        lines.push_back(std::move(*line));
    }
    return JoinCrLfLines(lines);
}

} // namespace vesrin
