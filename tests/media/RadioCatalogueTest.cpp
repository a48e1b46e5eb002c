#include "media/RadioCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vesrin {
namespace {

TEST(RadioCatalogue, ReadsStationLinesAndSkipsEverythingElse) {
    struct Case {
        const char* Name;
        const char* Line;
        std::optional<RadioStation> Station;
    };
    const Case cases[] = {
        {"full line", "RUS#RUS0001#Radio One#Russian Federation#http://a.example/one.mp3#RRADIO_LOGO_ONE",
         RadioStation{"RUS", "RUS0001", "Radio One", "Russian Federation", "http://a.example/one.mp3", "RRADIO_LOGO_ONE"}},
        {"no logo field: the generic logo", "USA#USA0002#Two#USA#http://b/two",
         RadioStation{"USA", "USA0002", "Two", "USA", "http://b/two", "RRADIO_LOGO_RADIOUN"}},
        {"empty logo field: the generic logo", "USA#USA0002#Two#USA#http://b/two#\r",
         RadioStation{"USA", "USA0002", "Two", "USA", "http://b/two", "RRADIO_LOGO_RADIOUN"}},
        {"fields after the logo are ignored", "FRA#FRA0003#Trois#France#http://c/3#RRADIO_X#later#more",
         RadioStation{"FRA", "FRA0003", "Trois", "France", "http://c/3", "RRADIO_X"}},
        {"code page 1251 name kept as bytes", "RUS#RUS0004#\xD0\xE0\xE4\xE8\xEE#RU#http://d/4#L",
         RadioStation{"RUS", "RUS0004", "\xD0\xE0\xE4\xE8\xEE", "RU", "http://d/4", "L"}},
        {"comment", "#RUS#RUS0001#Radio One#Russian Federation#http://a/#L", std::nullopt},
        {"blank", "", std::nullopt},
        {"code of two characters", "RU#RUS0001#One#Russia#http://a/#L", std::nullopt},
        {"identifier of six characters", "RUS#RUS001#One#Russia#http://a/#L", std::nullopt},
        {"only four fields", "RUS#RUS0001#One#Russia", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseStationLine(c.Line), c.Station);
    }
}

constexpr const char* kCatalogue =
    "# stations for the test\r\n"
    "RUS#RUS0001#Alpha#Russian Federation#http://h/alpha#RRADIO_LOGO_A\r\n"
    "USA#USA0001#Bravo#USA#http://h/bravo#RRADIO_LOGO_B\r\n"
    "damaged line without fields\r\n"
    "RUS#RUS0002#Charlie#Russian Federation#http://h/charlie\r\n"
    "RUSSIA#RUS0003#Wrong code#Russian Federation#http://h/wrong\r\n"
    "SK0#SK00001#Delta#South Korea#http://h/delta#RRADIO_LOGO_D\n";

TEST(RadioCatalogue, CountryFilterKeepsTheFileOrderOfItsCountryOnly) {
    struct Case {
        std::size_t Filter;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {0, {"Alpha", "Charlie"}}, // the first entry is Russia
        {12, {"Bravo"}},
        {27, {"Delta"}}, // the last entry, on a line with a bare LF
        {1, {}},         // Ukraine has no station here
        {28, {}},        // beyond the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        std::vector<std::string> names;
        for (const RadioStation& s : StationsOfCountry(kCatalogue, c.Filter)) names.push_back(s.Name);
        EXPECT_EQ(names, c.Names);
    }
    EXPECT_EQ(ReadCatalogue(kCatalogue).size(), 4u);
}

TEST(RadioCatalogue, FindsAStationByItsIdentifier) {
    const auto found = FindStation(kCatalogue, "RUS0002");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name, "Charlie");
    EXPECT_EQ(found->Logo, kGenericRadioLogo);
    EXPECT_FALSE(FindStation(kCatalogue, "RUS0009"));
    EXPECT_FALSE(FindStation(kCatalogue, ""));
}

TEST(RadioCatalogue, WrittenCatalogueReadsBackTheSame) {
    const std::vector<RadioStation> stations = {
        {"RUS", "RUS0001", "Alpha", "Russian Federation", "http://h/alpha", "RRADIO_LOGO_A"},
        {"CZ0", "CZ00001", "\xC8\xE5\xF1\xEA\xFD", "Czech Republic", "https://h/cz.mp3", "RRADIO_LOGO_RADIOUN"},
    };
    const auto bytes = WriteCatalogue({"Stations of the radio", ""}, stations);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 25), "# Stations of the radio\r\n");
    EXPECT_EQ(ReadCatalogue(*bytes), stations);

    struct Bad {
        const char* Name;
        RadioStation Station;
    };
    const Bad bad[] = {
        {"mark in the name", {"RUS", "RUS0001", "A#B", "R", "http://h/", "L"}},
        {"line end in the address", {"RUS", "RUS0001", "A", "R", "http://h/\r\nX", "L"}},
        {"short code", {"RU", "RUS0001", "A", "R", "http://h/", "L"}},
        {"long identifier", {"RUS", "RUS00001", "A", "R", "http://h/", "L"}},
        {"no address", {"RUS", "RUS0001", "A", "R", "", "L"}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Name);
        EXPECT_FALSE(StationLine(b.Station));
        EXPECT_FALSE(WriteCatalogue({}, {b.Station}));
    }
}

TEST(RadioCatalogue, FilterHasTwentyEightDistinctCountriesInTheirListOrder) {
    std::set<std::string_view> codes;
    for (const RadioCountry& c : kRadioCountries) codes.insert(c.Code);
    EXPECT_EQ(codes.size(), kRadioCountries.size());
    EXPECT_EQ(RadioCountryIndex("RUS"), 0u);
    EXPECT_EQ(RadioCountryIndex("USA"), 12u);
    EXPECT_EQ(RadioCountryIndex("SK0"), 27u);
    EXPECT_FALSE(RadioCountryIndex("XXX"));
}

} // namespace
} // namespace vesrin

#include "base/FileBytes.h"
#include "media/RadioSettings.h"

#include <cstdlib>
#include <filesystem>

namespace vesrin {
namespace {

// The catalogue shipped with the program: every line a station or a comment, identifiers
// unique and made of the country code, every country one of the filter, every address a
// web address, and the default station one of them.
TEST(RadioCatalogue, ShippedCatalogueIsWhole) {
    const char* source = std::getenv("VESRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const auto bytes = ReadFileBytes(std::filesystem::path(source) / "resources/radio/QorRadio.rad");
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\r\n"), std::string::npos) << "CR LF line ends";
    std::set<std::string> ids;
    std::size_t lines = 0;
    for (std::string_view line : SplitLines(*bytes)) {
        if (line.empty() || line.front() == '#') continue;
        ++lines;
        SCOPED_TRACE(std::string(line));
        const auto station = ParseStationLine(line);
        ASSERT_TRUE(station);
        const auto country = RadioCountryIndex(station->Code);
        ASSERT_TRUE(country);
        EXPECT_EQ(station->Country, kRadioCountries[*country].English);
        EXPECT_EQ(station->Id.substr(0, 3), station->Code);
        EXPECT_TRUE(ids.insert(station->Id).second) << "identifier twice";
        EXPECT_TRUE(station->Url.rfind("http://", 0) == 0 || station->Url.rfind("https://", 0) == 0);
        EXPECT_EQ(StationLine(*station), std::string(line));
    }
    EXPECT_EQ(ids.size(), lines);
    const TRadio standard = DefaultRadio();
    bool found = false;
    for (const RadioStation& s : ReadCatalogue(*bytes))
        if (s.Name == standard.Name && s.Url == standard.URL && s.Country == standard.Country && s.Logo == standard.Resurs)
            found = true;
    EXPECT_TRUE(found) << "the default station is one of the catalogue";
}

} // namespace
} // namespace vesrin
