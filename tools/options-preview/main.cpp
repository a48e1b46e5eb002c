// vesrin-options-preview LANG OUT.png [--design 1|2|3|purple] [--speed] [--library FOLDER]
//
// LANG is a language column name of the word table ("eng", "rus", "chi", ...) or its
// number 0..9. Without --speed the picture holds the options dialog once per page, three
// pages a row; with --speed the speed dialog. --library names a folder whose resource
// libraries the dialogs may use (none by default, as in a fresh install).

#include "ShotTool.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsHost.h"
#include "settings/SpeedDialog.h"
#include "words/Language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vesrin;

// The dialogs alone, without a main window: every effect outside them is dropped.
class PreviewHost : public OptionsHost {
public:
    void ApplyWindowSize() override {}
    bool ReloadFaces() override { return true; }
    bool ReloadBacks() override { return true; }
    bool ReloadBackground() override { return true; }
    bool ApplyMenuDesign() override { return true; }
    void ApplyFonts() override {}
    void RetranslateMainWindow() override {}
    void ApplyButtonLook() override {}
    void ApplyCursors(QWidget&) override {}
    void ApplyMusic() override {}
    void ApplyGifAnimation() override {}
    void ApplyNetMode() override {}
    void OpenPassport(QWidget&) override {}
    void ShowAttention(const QString& line) override { std::fprintf(stderr, "attention: %s\n", qPrintable(line)); }
};

// Shows the widget on the screen, waits until the window system has drawn it, and takes
// the screen's picture of it.
QImage Shoot(QWidget& widget) {
    widget.show();
    widget.raise();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000 && !(widget.windowHandle() && widget.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // A few more rounds so every child has painted.
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    QScreen* screen = widget.screen();
    QImage shot;
    if (screen && QApplication::platformName() == QStringLiteral("xcb"))
        shot = screen->grabWindow(widget.winId()).toImage();
    if (shot.isNull() || shot.size() != widget.size()) shot = widget.grab().toImage();
    return shot;
}

int Usage() {
    std::fprintf(stderr, "usage: vesrin-options-preview LANG OUT.png [--design 1|2|3|purple] [--speed] [--library FOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    ShotTool tool(argc, argv);
    const std::vector<std::string>& positional = tool.Positional();
    const std::optional<Language> language = positional.empty() ? std::nullopt : ShotLanguage(positional[0]);
    if (positional.size() != 2 || !language) return Usage();
    const QString out = QString::fromLocal8Bit(positional[1].c_str());
    Settings settings;
    settings.Language = int(*language);
    const bool speed = tool.Has("--speed");
    if (const auto design = tool.Value("--design")) {
        if (*design == "purple") {
            settings.AuxDesignPurple = true;
        } else if (*design == "1" || *design == "2" || *design == "3") {
            settings.AuxDesign = std::stoi(*design);
        } else {
            return Usage();
        }
    }
    const QString libraryFolder = tool.Text("--library", {});

    PreviewHost host;
    LibraryPlaces places;
    places.ProgramFolder = libraryFolder;
    QSize screen(1920, 1080);
    if (QScreen* primary = QApplication::primaryScreen()) screen = primary->availableGeometry().size();

    QImage sheet;
    if (speed) {
        TFormSpeed dialog(settings, host, places);
        sheet = Shoot(dialog);
    } else {
        TFormOptions dialog(settings, host, places, screen);
        const int columns = 3;
        for (int page = 0; page < dialog.PageControl1->Count(); ++page) {
            dialog.PageControl1->SetCurrentIndex(page);
            const QImage shot = Shoot(dialog);
            if (sheet.isNull()) {
                const int rows = (dialog.PageControl1->Count() + columns - 1) / columns;
                sheet = QImage(shot.width() * columns + 4 * (columns - 1), shot.height() * rows + 4 * (rows - 1),
                               QImage::Format_RGB32);
                sheet.fill(QColor(90, 90, 90));
            }
            QPainter painter(&sheet);
            painter.drawImage((page % columns) * (shot.width() + 4), (page / columns) * (shot.height() + 4), shot);
        }
    }
    if (sheet.isNull() || !sheet.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
