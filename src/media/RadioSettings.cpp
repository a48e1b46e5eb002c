#include "media/RadioSettings.h"

#include "base/FileBytes.h"
#include "base/TextFields.h"

#include <algorithm>
#include <vector>

namespace vesrin {

TRadio DefaultRadio() {
    TRadio radio;
    radio.Name = "Radio Monte Carlo";
    radio.URL = "https://montecarlo.hostingradio.ru/montecarlo128.mp3";
    radio.Country = "Russian Federation";
    radio.Resurs = "RRADIO_LOGO_RUS0001";
    return radio;
}

int RoundedRadioVolume(long long volume) {
    const long long clamped = std::clamp<long long>(volume, 0, 100);
    return int((clamped + kRadioVolumeStep / 2) / kRadioVolumeStep * kRadioVolumeStep);
}

TRadio ParseRadioSettings(std::string_view bytes, bool canUse) {
    TRadio radio = DefaultRadio();
    radio.CanUse = canUse;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.size() < 4 || std::any_of(lines.begin(), lines.begin() + 4, [](std::string_view l) { return l.empty(); }))
        return radio;
    radio.Name = std::string(lines[0]);
    radio.URL = std::string(lines[1]);
    radio.Country = std::string(lines[2]);
    radio.Resurs = std::string(lines[3]);
    radio.Enabled = lines.size() > 4 && lines[4] == "1";
    if (lines.size() > 5)
        if (const auto volume = StrictInt(TrimRight(lines[5]))) radio.Volume = std::uint8_t(RoundedRadioVolume(*volume));
    if (lines.size() > 6)
        if (const auto filter = StrictInt(TrimRight(lines[6])))
            radio.KakStations = *filter >= 0 && *filter < 28 ? std::uint8_t(*filter) : 0;
    return radio;
}

std::string RadioSettingsBytes(const TRadio& radio) {
    // Line ends inside a field would shift every later line.
    return JoinCrLfLines({OneLine(radio.Name), OneLine(radio.URL), OneLine(radio.Country), OneLine(radio.Resurs),
                          radio.Enabled ? "1" : "0", std::to_string(int(radio.Volume)),
                          std::to_string(int(radio.KakStations))});
}

TRadio ReadRadioSettings(const std::filesystem::path& file, bool canUse) {
    const auto bytes = ReadFileBytes(file, 64 * 1024);
    return bytes ? ParseRadioSettings(*bytes, canUse) : ParseRadioSettings({}, canUse);
}

WriteStatus WriteRadioSettings(const std::filesystem::path& file, const TRadio& radio) {
    return ReplaceFileContents(file, RadioSettingsBytes(radio));
}

int RadioVolumeUp(int volume) { return volume < 100 ? std::min(100, volume + kRadioVolumeStep) : volume; }

int RadioVolumeDown(int volume) { return volume > 0 ? std::max(0, volume - kRadioVolumeStep) : volume; }

std::string RadioVolumePicture(int volume) {
    const int step = std::clamp((volume + kRadioVolumeStep - 1) / kRadioVolumeStep, 0, 10);
    return "RRADIO_VOLUME" + ZeroPadded(std::uint64_t(step), 2);
}

} // namespace vesrin
