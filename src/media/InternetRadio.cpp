#include "media/InternetRadio.h"

#include "base/Cp1251.h"
#include "base/FileBytes.h"
#include "base/SafeFile.h"

#include <QResource>
#include <QUrl>

#include <system_error>

namespace vesrin {

std::filesystem::path RadioPlaces::Find(std::string_view file) const {
    for (const std::filesystem::path& folder : {ProgramFolder, ParentFolder, InstallFolder}) {
        if (folder.empty()) continue;
        std::error_code error;
        const std::filesystem::path candidate = folder / file;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

namespace {

// The pictures library must open as a resource archive; it is released again at once,
// the window opens it when it needs its pictures.
bool LibraryOpens(const std::filesystem::path& file) {
    if (file.empty()) return false;
    const QString path = QString::fromStdString(file.string());
    const QString root = QStringLiteral("/vesrin-radio-check");
    if (!QResource::registerResource(path, root)) return false;
    QResource::unregisterResource(path, root);
    return true;
}

} // namespace

InternetRadio::InternetRadio(QObject* parent) : QObject(parent) {}

InternetRadio::~InternetRadio() { Release(); }

bool InternetRadio::Init(const RadioPlaces& places, bool listFromServer, const CatalogueDownload& download) {
    stream_.Release();
    places_ = places;
    catalogue_.clear();
    bool canUse = LibraryOpens(places.Find(kRadioLibraryFile));
    if (canUse && listFromServer) {
        const std::optional<std::string> bytes = download ? download() : std::nullopt;
        const std::filesystem::path target = places.ParentFolder / kRadioServerCatalogueFile;
        canUse = bytes && !bytes->empty() && ReplaceFileContents(target, *bytes) == WriteStatus::Ok;
        if (canUse) catalogue_ = target;
    } else if (canUse) {
        catalogue_ = places.Find(kRadioCatalogueFile);
        canUse = !catalogue_.empty();
    }
    if (canUse) {
        radio_ = ReadRadioSettings(places.ParentFolder / kRadioSettingsFile, true);
    } else {
        // An unavailable radio keeps nothing of a station; it is simply off.
        radio_ = DefaultRadio();
        radio_.CanUse = false;
        radio_.Enabled = false;
    }
    Notify();
    return radio_.CanUse;
}

std::optional<std::string> InternetRadio::ReadCatalogueBytes() const {
    if (catalogue_.empty()) return std::nullopt;
    return ReadFileBytes(catalogue_, 4u << 20);
}

std::optional<StationList> InternetRadio::ListStations(int filterIndex) {
    const std::optional<std::string> bytes = ReadCatalogueBytes();
    if (!bytes || filterIndex < 0) return std::nullopt;
    StationList list;
    list.Stations = StationsOfCountry(*bytes, std::size_t(filterIndex));
    for (std::size_t i = 0; i < list.Stations.size(); ++i)
        if (list.Stations[i].Name == radio_.Name) {
            list.Selected = int(i);
            break;
        }
    if (list.Selected < 0 && !list.Stations.empty()) {
        list.Selected = 0;
        TuneStation(list.Stations.front().Id);
    }
    return list;
}

bool InternetRadio::TuneStation(std::string_view id) {
    const std::optional<std::string> bytes = ReadCatalogueBytes();
    if (!bytes) return false;
    const std::optional<RadioStation> station = FindStation(*bytes, id);
    if (!station) return false;
    radio_.Name = station->Name;
    radio_.Country = station->Country;
    radio_.URL = station->Url;
    radio_.Resurs = station->Logo;
    stream_.Release();
    if (radio_.Enabled) StartStream();
    Notify();
    return true;
}

bool InternetRadio::Toggle() {
    if (!radio_.CanUse) return false;
    radio_.Enabled = !radio_.Enabled;
    if (radio_.Enabled)
        StartStream();
    else
        stream_.Release();
    Notify();
    return true;
}

void InternetRadio::PlayIfEnabled() {
    if (radio_.CanUse && radio_.Enabled && !stream_.Playing()) StartStream();
}

void InternetRadio::StartStream() {
    // The previous stream stops before a new one is made.
    stream_.Release();
    stream_.SetVolume(radio_.Volume / 100.0);
    const QUrl address(QString::fromStdString(Cp1251ToUtf8(radio_.URL)));
    if (!address.isValid() || address.isEmpty()) return;
    if (stream_.Open(address)) stream_.Play();
}

void InternetRadio::VolumeUp() {
    radio_.Volume = std::uint8_t(RadioVolumeUp(radio_.Volume));
    stream_.SetVolume(radio_.Volume / 100.0);
    Notify();
}

void InternetRadio::VolumeDown() {
    radio_.Volume = std::uint8_t(RadioVolumeDown(radio_.Volume));
    stream_.SetVolume(radio_.Volume / 100.0);
    Notify();
}

void InternetRadio::SetFilter(int filterIndex) {
    if (filterIndex >= 0 && filterIndex < int(kRadioCountryCount)) radio_.KakStations = std::uint8_t(filterIndex);
}

WriteStatus InternetRadio::Save() const {
    // An unavailable radio read no settings: writing its defaults would throw away the
    // station and volume of a run that could not reach the service.
    if (!radio_.CanUse) return WriteStatus::Ok;
    return WriteRadioSettings(places_.ParentFolder / kRadioSettingsFile, radio_);
}

void InternetRadio::Release() { stream_.Release(); }

void InternetRadio::Notify() {
    if (Changed) Changed();
}

} // namespace vesrin
