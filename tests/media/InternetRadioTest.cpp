#include "MediaTestSupport.h"
#include "base/FileBytes.h"
#include "media/InternetRadio.h"
#include "media/MusicPlayer.h"
#include "online/ServiceClient.h"
#include "support/TempFolder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vesrin::test {
namespace {

namespace fs = std::filesystem;

// A program folder inside a parent folder, as sibling games share it: the radio files
// lie in the parent, the pictures library beside the program.
class RadioFolders {
public:
    RadioFolders() {
        fs::create_directories(Program());
        PutLibrary();
    }
    // The pictures library as the build makes it.
    void PutLibrary() const {
        const char* binary = std::getenv("VESRIN_BINARY_DIR");
        if (binary == nullptr) return;
        fs::copy_file(fs::path(binary) / "bin/QorRadio02.dll", Program() / "QorRadio02.dll",
                      fs::copy_options::overwrite_existing);
    }
    fs::path Program() const { return root_ / "Vesrin"; }
    fs::path Parent() const { return root_.Path(); }
    RadioPlaces Places() const { return {Program(), Parent(), {}}; }
    void Catalogue(const std::string& bytes) const { WriteBytes(Parent() / "QorRadio.rad", bytes); }

private:
    TempFolder root_;
};

const std::string kCatalogue = "# test stations\r\n"
                               "RUS#RUS0001#Radio Monte Carlo#Russian Federation#http://127.0.0.1:9/mc.mp3#RRADIO_LOGO_RUS0001\r\n"
                               "RUS#RUS0002#Second#Russian Federation#http://127.0.0.1:9/second.mp3#RRADIO_LOGO_RUS0002\r\n"
                               "USA#USA0001#First American#USA#http://127.0.0.1:9/us1.mp3#RRADIO_LOGO_USA0001\r\n"
                               "USA#USA0002#Second American#USA#http://127.0.0.1:9/us2.mp3\r\n";

InternetRadio::CatalogueDownload DownloadFrom(const std::string& serviceAddress) {
    return [serviceAddress]() -> std::optional<std::string> {
        ServiceClient client;
        client.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
        const ServiceReply reply =
            client.ServiceGet(ServiceAreaAddress(serviceAddress, kRadioCatalogueDownloadPath));
        if (!reply.Connected) return std::nullopt;
        return reply.Body;
    };
}

TEST(InternetRadio, WithoutSettingsItStartsOffAtThirtyOnTheDefaultStationAndKeepsWhatItWasLeftWith) {
    RadioFolders folders;
    folders.Catalogue(kCatalogue);
    InternetRadio radio;
    ASSERT_TRUE(radio.Init(folders.Places(), false, {}));
    const TRadio standard = DefaultRadio();
    EXPECT_EQ(radio.State().Name, standard.Name);
    EXPECT_EQ(radio.State().URL, standard.URL);
    EXPECT_FALSE(radio.State().Enabled);
    EXPECT_EQ(radio.State().Volume, 30);
    EXPECT_EQ(radio.State().KakStations, 0);
    EXPECT_EQ(radio.CatalogueFile(), folders.Parent() / "QorRadio.rad");

    radio.VolumeUp();
    radio.VolumeUp();
    radio.SetFilter(12);
    ASSERT_TRUE(radio.TuneStation("USA0002"));
    EXPECT_EQ(radio.State().Resurs, "RRADIO_LOGO_RADIOUN") << "a station without a logo gets the generic one";
    ASSERT_EQ(radio.Save(), WriteStatus::Ok);

    InternetRadio again;
    ASSERT_TRUE(again.Init(folders.Places(), false, {}));
    EXPECT_EQ(again.State(), radio.State());
    EXPECT_EQ(again.State().Volume, 50);
    EXPECT_EQ(again.State().KakStations, 12);
    EXPECT_EQ(again.State().Name, "Second American");
}

TEST(InternetRadio, ChoosingACountryWithoutTheCurrentStationTunesItsFirstStation) {
    RadioFolders folders;
    folders.Catalogue(kCatalogue);
    InternetRadio radio;
    ASSERT_TRUE(radio.Init(folders.Places(), false, {}));
    int changes = 0;
    radio.Changed = [&] { ++changes; };

    auto russia = radio.ListStations(0);
    ASSERT_TRUE(russia);
    ASSERT_EQ(russia->Stations.size(), 2u);
    EXPECT_EQ(russia->Selected, 0) << "the current station is selected";
    EXPECT_EQ(changes, 0) << "nothing is tuned when the current station is listed";

    auto usa = radio.ListStations(12);
    ASSERT_TRUE(usa);
    ASSERT_EQ(usa->Stations.size(), 2u);
    EXPECT_EQ(usa->Selected, 0);
    EXPECT_EQ(radio.State().Name, "First American");
    EXPECT_EQ(radio.State().URL, "http://127.0.0.1:9/us1.mp3");
    EXPECT_EQ(radio.State().Country, "USA");
    EXPECT_EQ(radio.State().Resurs, "RRADIO_LOGO_USA0001");
    EXPECT_EQ(changes, 1);

    auto ukraine = radio.ListStations(1);
    ASSERT_TRUE(ukraine);
    EXPECT_TRUE(ukraine->Stations.empty());
    EXPECT_EQ(ukraine->Selected, -1);
    EXPECT_EQ(radio.State().Name, "First American") << "an empty country tunes nothing";

    fs::remove(folders.Parent() / "QorRadio.rad");
    EXPECT_FALSE(radio.ListStations(12)) << "a catalogue that cannot be read leaves the list as it was";
    EXPECT_FALSE(radio.TuneStation("USA0002"));
    EXPECT_EQ(radio.State().Name, "First American");
}

TEST(InternetRadio, FromTheServerWithoutAServiceTheRadioIsUnavailableEvenWithTheCatalogueOnDisk) {
    RadioFolders folders;
    folders.Catalogue(kCatalogue);
    const std::string settings = "Second\r\nhttp://127.0.0.1:9/second.mp3\r\nRussian Federation\r\nL\r\n1\r\n70\r\n0\r\n";
    WriteBytes(folders.Parent() / "QorRadio.ini", settings);

    InternetRadio radio;
    EXPECT_FALSE(radio.Init(folders.Places(), true, DownloadFrom("http://127.0.0.1:" + std::to_string(ClosedPort()))));
    EXPECT_FALSE(radio.State().CanUse);
    EXPECT_FALSE(radio.State().Enabled) << "the settings said on";
    EXPECT_FALSE(radio.Toggle());
    EXPECT_FALSE(radio.State().Enabled);
    EXPECT_FALSE(radio.ListStations(0));
    EXPECT_FALSE(fs::exists(folders.Parent() / "QorRadio.ser"));
    ASSERT_EQ(radio.Save(), WriteStatus::Ok);
    EXPECT_EQ(ReadFileBytes(folders.Parent() / "QorRadio.ini"), settings) << "the settings of a run without radio stay";

    // From disk the same folders give a radio; without the library none at all.
    InternetRadio fromDisk;
    EXPECT_TRUE(fromDisk.Init(folders.Places(), false, {}));
    EXPECT_TRUE(fromDisk.State().Enabled);
    EXPECT_EQ(fromDisk.State().Volume, 70);
    fs::remove(folders.Program() / "QorRadio02.dll");
    InternetRadio noLibrary;
    EXPECT_FALSE(noLibrary.Init(folders.Places(), false, {}));
    WriteBytes(folders.Program() / "QorRadio02.dll", "not a resource archive");
    InternetRadio damagedLibrary;
    EXPECT_FALSE(damagedLibrary.Init(folders.Places(), false, {}));
    fs::remove(folders.Parent() / "QorRadio.rad");
    folders.PutLibrary();
    InternetRadio noCatalogue;
    EXPECT_FALSE(noCatalogue.Init(folders.Places(), false, {}));
}

TEST(InternetRadio, FromTheServerTheCatalogueOfTheServiceIsDownloadedAndUsed) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    RadioFolders folders;
    InternetRadio radio;
    ASSERT_TRUE(radio.Init(folders.Places(), true, DownloadFrom("http://127.0.0.1:" + std::to_string(service.Port()))));
    EXPECT_EQ(radio.CatalogueFile(), folders.Parent() / "QorRadio.ser");
    const auto downloaded = ReadFileBytes(folders.Parent() / "QorRadio.ser");
    const char* source = std::getenv("VESRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(downloaded, ReadFileBytes(fs::path(source) / "resources/radio/QorRadio.rad"))
        << "the service offers the catalogue the program ships";
    const auto russia = radio.ListStations(0);
    ASSERT_TRUE(russia);
    ASSERT_FALSE(russia->Stations.empty());
    ASSERT_GE(russia->Selected, 0);
    EXPECT_EQ(russia->Stations[std::size_t(russia->Selected)].Name, DefaultRadio().Name);
}

TEST(InternetRadio, AStationOfTheLocalServicePlaysWithAGrowingPositionAndStops) {
    ASSERT_TRUE(MediaStream::OutputAvailable()) << "the private sound server gives an output";
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    const std::vector<PlaylistSong> songs = ServiceSongs(service);
    ASSERT_GE(songs.size(), 2u);
    RadioFolders folders;
    folders.Catalogue("USA#USA0001#Local One#USA#" + songs[0].Url + "#RRADIO_LOGO_USA0001\r\n" +
                      "USA#USA0002#Local Two#USA#" + songs[1].Url + "#RRADIO_LOGO_USA0002\r\n");
    InternetRadio radio;
    ASSERT_TRUE(radio.Init(folders.Places(), false, {}));
    ASSERT_TRUE(radio.ListStations(12));
    EXPECT_EQ(radio.State().Name, "Local One");
    EXPECT_FALSE(radio.Stream().Playing()) << "tuning while off plays nothing";

    ASSERT_TRUE(radio.Toggle());
    EXPECT_TRUE(radio.State().Enabled);
    EXPECT_DOUBLE_EQ(radio.Stream().Volume(), 0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return radio.Stream().Playing() && radio.Stream().Position() > 0; },
                                kStreamWaitMs));
    const qint64 first = radio.Stream().Position();
    ASSERT_TRUE(QTest::qWaitFor([&] { return radio.Stream().Position() > first + 250; }, kStreamWaitMs));
    radio.VolumeUp();
    EXPECT_DOUBLE_EQ(radio.Stream().Volume(), 0.4) << "the volume is applied at once";

    ASSERT_TRUE(radio.TuneStation("USA0002"));
    EXPECT_EQ(radio.Stream().Address().toString().toStdString(), songs[1].Url) << "tuning while on plays the new one";
    ASSERT_TRUE(QTest::qWaitFor([&] { return radio.Stream().Playing() && radio.Stream().Position() > 0; },
                                kStreamWaitMs));

    ASSERT_TRUE(radio.Toggle());
    EXPECT_FALSE(radio.State().Enabled);
    EXPECT_FALSE(radio.Stream().Playing());
    EXPECT_TRUE(radio.Stream().Ended());
}

} // namespace
} // namespace vesrin::test
