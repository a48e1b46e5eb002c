// vesrin-radio-art OUT_FOLDER CATALOGUE [FLAG_FOLDER]
//
// Draws the pictures of the radio library into OUT_FOLDER with a resource list
// (radio.qrc, every name lower-cased at the archive's root, without an extension) for the
// resource compiler:
// the on and off switch, the eleven volume steps, the logo frame, a flag for every entry
// of the country filter, the generic logo and a logo for every station of the catalogue
// (its name lettered on a badge of its own colour). The flags come from the system's free
// flag collection when it is there; otherwise a plain glyph stands in.

#include "Draw.h"
#include "Fonts.h"
#include "base/FileBytes.h"
#include "base/Cp1251.h"
#include "media/RadioCatalogue.h"
#include "media/RadioSettings.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>

#include <cstdio>
#include <set>

namespace {

using namespace vesrin::art;

constexpr int kLogoWidth = 120;
constexpr int kLogoHeight = 80;

struct Output {
    QString Folder;
    QStringList Names;
    bool Failed = false;

    void Png(const QString& name, const QImage& picture) {
        const QString file = name.toLower() + ".png";
        // A picture is rewritten only when it changed, so the archive is packed again
        // only when something in it did.
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        QFile old(QDir(Folder).filePath(file));
        if (!(old.open(QIODevice::ReadOnly) && old.readAll() == bytes)) {
            old.close();
            QFile out(QDir(Folder).filePath(file));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
                Failed = true;
            }
        }
        Names << file;
    }

    bool Finish() const {
        QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        // The resource is known by its name alone, without the file's extension.
        for (const QString& name : Names)
            qrc += "  <file alias=\"" + name.chopped(4).toUtf8() + "\">" + name.toUtf8() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        QFile out(QDir(Folder).filePath("radio.qrc"));
        return out.open(QIODevice::WriteOnly) && out.write(qrc) == qrc.size();
    }
};

// The switch: a round button with a power sign, green when the radio plays, red when not.
QImage Switch(bool on) {
    QImage picture = Blank(64, 64);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lamp = on ? QColor(40, 190, 70) : QColor(210, 40, 40);
    Disc(p, QPointF(32, 32), 29, lamp, QColor(30, 30, 30), 2);
    QPen pen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17, 17, 30, 30), 120 * 16, 300 * 16);
    p.drawLine(QPointF(32, 12), QPointF(32, 31));
    return picture;
}

// The volume display: ten bars rising to the right; the first `lit` of them lit.
QImage Volume(int lit) {
    QImage picture = Blank(120, 40);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Panel(p, QRectF(0.5, 0.5, 119, 39), 6, QColor(60, 60, 70), QColor(20, 20, 28), QColor(0, 0, 0), 1);
    for (int i = 0; i < 10; ++i) {
        const double height = 6 + i * 2.6;
        const QRectF bar(8 + i * 10.6, 34 - height, 7, height);
        const QColor colour = i < lit ? QColor::fromHsv(120 - i * 12, 220, 240) : QColor(70, 70, 80);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(bar, 1.5, 1.5);
    }
    return picture;
}

// The frame the logo sits in.
QImage Frame() {
    QImage picture = Blank(kLogoWidth + 16, kLogoHeight + 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Panel(p, QRectF(1, 1, kLogoWidth + 14, kLogoHeight + 14), 8, QColor(235, 200, 110), QColor(150, 100, 30),
          QColor(80, 50, 10), 2);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(8, 8, kLogoWidth, kLogoHeight), Qt::transparent);
    return picture;
}

// A badge with the station's name; the colour comes from the name, so it stays the same
// from build to build and differs between neighbours in a list.
QImage Logo(const QString& name, const QString& country) {
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    const int hue = (quint8(hash[0]) * 360) / 256;
    QImage picture = Blank(kLogoWidth, kLogoHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Panel(p, QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 10, QColor::fromHsv(hue, 150, 250),
          QColor::fromHsv(hue, 230, 120), QColor(20, 20, 20), 1);
    // Up to two lines of the name, the country small underneath.
    QStringList words = name.split(' ', Qt::SkipEmptyParts);
    QString first = name, second;
    if (words.size() > 1 && name.size() > 11) {
        const int half = int(words.size() + 1) / 2;
        first = words.mid(0, half).join(' ');
        second = words.mid(half).join(' ');
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    const double top = second.isEmpty() ? 18 : 10;
    p.drawPath(TextInBox(first, SansBold(40), QRectF(8, top, kLogoWidth - 16, 22)));
    if (!second.isEmpty()) p.drawPath(TextInBox(second, SansBold(40), QRectF(8, 36, kLogoWidth - 16, 18)));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(TextInBox(country, SansBold(20), QRectF(14, 62, kLogoWidth - 28, 9)));
    return picture;
}

// The logo of a station without one of its own: a loudspeaker sending waves.
QImage GenericLogo() {
    QImage picture = Blank(kLogoWidth, kLogoHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Panel(p, QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 10, QColor(90, 110, 140), QColor(30, 40, 60),
          QColor(10, 10, 10), 1);
    QPainterPath speaker;
    speaker.moveTo(30, 32);
    speaker.lineTo(40, 32);
    speaker.lineTo(54, 20);
    speaker.lineTo(54, 60);
    speaker.lineTo(40, 48);
    speaker.lineTo(30, 48);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(240, 240, 240, 230 - i * 50), 3.5, Qt::SolidLine, Qt::RoundCap));
        const double r = 10 + i * 9;
        p.drawArc(QRectF(58 - r, 40 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return picture;
}

// The flag of a filter entry, 16 x 11.
QImage Flag(const QString& flagFolder, const QString& iso) {
    if (!flagFolder.isEmpty()) {
        QImage flag(QDir(flagFolder).filePath(iso + ".png"));
        if (!flag.isNull()) return flag.convertToFormat(QImage::Format_ARGB32).scaled(16, 11);
    }
    QImage glyph = Blank(16, 11);
    QPainter p(&glyph);
    p.fillRect(QRect(0, 0, 16, 11), QColor(240, 240, 240));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(0, 0, 15, 10));
    return glyph;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER CATALOGUE [FLAG_FOLDER]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    LoadArtFonts();
    Output out;
    out.Folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out.Folder);
    const auto catalogue = vesrin::ReadFileBytes(argv[2]);
    if (!catalogue) {
        std::fprintf(stderr, "cannot read the catalogue %s\n", argv[2]);
        return 1;
    }
    const QString flagFolder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    out.Png("RRADIO_MAING", Switch(true));
    out.Png("RRADIO_MAINR", Switch(false));
    for (int step = 0; step <= 10; ++step)
        out.Png(QString::fromStdString(vesrin::RadioVolumePicture(step * vesrin::kRadioVolumeStep)), Volume(step));
    out.Png("RRADIO_RAMKA", Frame());
    out.Png(QString::fromLatin1(vesrin::kGenericRadioLogo.data(), int(vesrin::kGenericRadioLogo.size())), GenericLogo());
    for (const vesrin::RadioCountry& country : vesrin::kRadioCountries)
        out.Png("RFLAG_" + QString::fromLatin1(country.Code.data(), int(country.Code.size())),
                Flag(flagFolder, QString::fromLatin1(country.FlagIso.data(), int(country.FlagIso.size()))));
    std::set<std::string> drawn{std::string(vesrin::kGenericRadioLogo)};
    for (const vesrin::RadioStation& station : vesrin::ReadCatalogue(*catalogue)) {
        if (!drawn.insert(station.Logo).second) continue;
        out.Png(QString::fromStdString(station.Logo),
                Logo(QString::fromStdString(vesrin::Cp1251ToUtf8(station.Name)),
                     QString::fromStdString(vesrin::Cp1251ToUtf8(station.Country))));
    }
    if (out.Failed || !out.Finish()) return 1;
    return 0;
}
