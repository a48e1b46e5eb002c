#pragma once

#include "media/RadioSettings.h"

#include <QImage>
#include <QString>

namespace vesrin {

class ResourceLibrary;

// The pictures of the radio. The window's pictures come from the radio library
// "QorRadio02.dll" while the window is open; a station logo the library lacks is drawn
// with the generic logo. The table's radio picture is the program's own: the radio on
// its shelf with the lamp of its state.

enum class RadioLamp { Unavailable, Off, On };

RadioLamp LampOf(const TRadio& radio);

// The table's radio picture: "GPolkaNw" at the bottom, "GRadioA" on it and the lamp
// ("GRadioB", "GRadioR", "GRadioG") drawn over the radio.
QImage TableRadioPicture(RadioLamp lamp);
inline constexpr int kTableRadioWidth = 220;
inline constexpr int kTableRadioHeight = 120;

// A picture of the radio library; null when the library has none.
QImage RadioLibraryPicture(const ResourceLibrary& library, const QString& name);
// The logo of the station, the generic one when the library lacks it.
QImage RadioLogoPicture(const ResourceLibrary& library, const std::string& logoName);
// The logo in its frame ("RRADIO_RAMKA").
QImage FramedLogo(const ResourceLibrary& library, const std::string& logoName);
// The flag of a country filter entry ("RFLAG_" and its code).
QImage RadioFlag(const ResourceLibrary& library, int filterIndex);

} // namespace vesrin
