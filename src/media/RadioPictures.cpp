#include "media/RadioPictures.h"

#include "media/RadioCatalogue.h"
#include "resources/BuiltInResources.h"
#include "table/ResourceLibrary.h"

#include <QPainter>

namespace vesrin {

RadioLamp LampOf(const TRadio& radio) {
    if (!radio.CanUse) return RadioLamp::Unavailable;
    return radio.Enabled ? RadioLamp::On : RadioLamp::Off;
}

QImage TableRadioPicture(RadioLamp lamp) {
    QImage picture(kTableRadioWidth, kTableRadioHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QImage shelf(BuiltInResourcePath(QStringLiteral("GPolkaNw")));
    const char* lampName = lamp == RadioLamp::Unavailable ? "GRadioB" : lamp == RadioLamp::Off ? "GRadioR" : "GRadioG";
    // The radio and its lamp one and a half times their size, so the radio holds its own
    // on the wide shelf.
    QImage radio = QImage(BuiltInResourcePath(QStringLiteral("GRadioA"))).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter lampPainter(&radio);
        lampPainter.drawImage(QPoint(0, 0), QImage(BuiltInResourcePath(QString::fromLatin1(lampName))));
    }
    radio = radio.scaled(radio.size() * 3 / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPoint(0, kTableRadioHeight - shelf.height()), shelf);
    p.drawImage(QPoint((kTableRadioWidth - radio.width()) / 2, kTableRadioHeight - shelf.height() - radio.height() + 14),
                radio);
    return picture;
}

QImage RadioLibraryPicture(const ResourceLibrary& library, const QString& name) { return library.ReadPicture(name); }

QImage RadioLogoPicture(const ResourceLibrary& library, const std::string& logoName) {
    QImage logo = library.ReadPicture(QString::fromStdString(logoName));
    if (logo.isNull())
        logo = library.ReadPicture(QString::fromLatin1(kGenericRadioLogo.data(), qsizetype(kGenericRadioLogo.size())));
    return logo;
}

QImage FramedLogo(const ResourceLibrary& library, const std::string& logoName) {
    QImage frame = library.ReadPicture(QStringLiteral("RRADIO_RAMKA"));
    const QImage logo = RadioLogoPicture(library, logoName);
    if (frame.isNull()) return logo;
    frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&frame);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    if (!logo.isNull())
        p.drawImage(QPoint((frame.width() - logo.width()) / 2, (frame.height() - logo.height()) / 2), logo);
    return frame;
}

QImage RadioFlag(const ResourceLibrary& library, int filterIndex) {
    if (filterIndex < 0 || filterIndex >= int(kRadioCountryCount)) return {};
    const std::string_view code = kRadioCountries[std::size_t(filterIndex)].Code;
    return library.ReadPicture(QStringLiteral("RFLAG_") + QString::fromLatin1(code.data(), qsizetype(code.size())));
}

} // namespace vesrin
