#pragma once

#include "media/MediaStream.h"
#include "media/RadioCatalogue.h"
#include "media/RadioSettings.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin {

inline constexpr std::string_view kRadioCatalogueFile = "QorRadio.rad";
inline constexpr std::string_view kRadioServerCatalogueFile = "QorRadio.ser";
inline constexpr std::string_view kRadioSettingsFile = "QorRadio.ini";
inline constexpr std::string_view kRadioLibraryFile = "QorRadio02.dll";
// Where the service keeps the catalogue, below the address of its host.
inline constexpr std::string_view kRadioCatalogueDownloadPath = "/downloads/progr/cards/QorRadio.rad";

// Where the radio looks for its files. The settings and the downloaded catalogue are
// written in the parent folder that the sibling games share; the installed catalogue and
// the pictures library are looked for beside the program, in the parent folder and, for
// an installed copy, in the installation's data folder.
struct RadioPlaces {
    std::filesystem::path ProgramFolder;
    std::filesystem::path ParentFolder;
    std::filesystem::path InstallFolder; // empty for a portable copy

    // The first place that holds the file; empty when none does.
    std::filesystem::path Find(std::string_view file) const;
};

// The stations of one country as the window lists them, and the entry to select.
struct StationList {
    std::vector<RadioStation> Stations;
    int Selected = -1; // -1 for an empty list
};

// The internet radio: its state record, the station catalogue and one stream. Switching
// on plays the current station; tuning stops the stream and, while the radio is on,
// opens the new station's address. A stream that cannot be opened plays nothing and
// says nothing. Nothing here waits on the stream: the player keeps its state in the
// event loop.
class InternetRadio : public QObject {
    Q_OBJECT
public:
    // Gives the catalogue's bytes from the service, or nothing when the service cannot
    // be reached.
    using CatalogueDownload = std::function<std::optional<std::string>()>;

    explicit InternetRadio(QObject* parent = nullptr);
    ~InternetRadio() override;

    // InitRadio: decides whether the radio can be used and loads its settings. With the
    // list read from the server the catalogue is downloaded into "QorRadio.ser" and the
    // radio is usable only when that worked; otherwise "QorRadio.rad" must be found. The
    // pictures library must be found and open as a resource archive either way. Without
    // them all the radio is off.
    bool Init(const RadioPlaces& places, bool listFromServer, const CatalogueDownload& download);

    // ListStations: the stations of the filter entry, the current station selected; when
    // it is not among them the first one is selected and tuned. Nothing when the
    // catalogue cannot be read (the window then keeps its list).
    std::optional<StationList> ListStations(int filterIndex);
    // TuneStation: the station of that identifier becomes the current one; the stream
    // of the old one stops and, while the radio is on, the new one plays. False when the
    // catalogue cannot be read or has no such station.
    bool TuneStation(std::string_view id);
    // ToggleRadio: on or off; false (and nothing changes) while the radio is unavailable.
    bool Toggle();
    // Starts the current station while the radio is switched on (start of the program).
    void PlayIfEnabled();
    // The volume buttons: ten up or down, applied at once.
    void VolumeUp();
    void VolumeDown();
    void SetFilter(int filterIndex);

    // SaveRadio: "QorRadio.ini" in the parent folder; an unavailable radio leaves the file
    // as it is (it never read it).
    WriteStatus Save() const;
    // Stops the stream and gives the device back (program end).
    void Release();

    const TRadio& State() const { return radio_; }
    const MediaStream& Stream() const { return stream_; }
    const std::filesystem::path& CatalogueFile() const { return catalogue_; }
    const RadioPlaces& Places() const { return places_; }

    // Called after every change the pictures show (switch, station, volume).
    std::function<void()> Changed;

private:
    std::optional<std::string> ReadCatalogueBytes() const;
    void StartStream();
    void Notify();

    RadioPlaces places_;
    std::filesystem::path catalogue_;
    TRadio radio_;
    MediaStream stream_;
};

} // namespace vesrin
