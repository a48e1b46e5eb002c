// Starts the program on a fresh folder of its own with the radio's files the build puts
// beside the programs (the station list read from disk, the largest window), enters a
// game, switches the radio on from the table's picture and saves pictures of the table
// and of the radio window for two countries.
//
//   vesrin-radio-shots --out FOLDER [--language eng|rus|...]

#include "FreshProgram.h"
#include "WindowShot.h"

#include "app/AppRadio.h"
#include "app/ProgramMain.h"
#include "media/InternetRadio.h"
#include "media/PlayerButtons.h"
#include "media/TFormRadio.h"
#include "resources/BuiltInResources.h"
#include "words/Language.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace vesrin;
    QApplication application(argc, argv);
    RegisterBuiltInResources();
    QString out = QStringLiteral(".");
    QString name = QStringLiteral("eng");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) out = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--language") == 0) name = QString::fromLocal8Bit(argv[++i]);
    }
    QDir().mkpath(out);
    Settings settings;
    for (int k = 0; k < LanguageCount; ++k)
        if (QString::fromLatin1(LanguageColumnName(*LanguageFromIndex(k)).data()) == name) settings.Language = k;
    settings.RadioListFromServer = false;
    settings.WindowSize = 5;
    settings.MusicOn = false;
    QTemporaryDir temporary;
    const std::filesystem::path folder = MakeFreshProgramFolder(temporary.filePath(QStringLiteral("Vesrin")), settings);
    const std::filesystem::path built = (QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).toStdString();
    for (const char* file : {"QorRadio02.dll", "QorRadio.rad"}) {
        std::error_code error;
        std::filesystem::copy_file(built / file, folder / file, error);
        if (error) {
            std::fprintf(stderr, "cannot copy %s from %s\n", file, built.c_str());
            return 1;
        }
    }
    Program program = MakeProgram(folder, std::make_unique<ClipSoundPlayer>(LibraryPlaces::Beside(QString::fromStdString(folder.string())), false));
    TForm1& window = *program.Window;
    ProgramContext& context = *program.Context;
    window.show();
    WaitShotMs(1500);
    window.LeaveStartPicture();
    WaitShotMs(500);
    window.StartGame(6);
    WaitShotMs(800);
    window.DrawRadioPicture();
    if (!window.ImRadio || !window.ImRadio->isVisible()) {
        std::fprintf(stderr, "the radio picture is not shown (table scale %.2f)\n", context.Scale.Scale);
        return 1;
    }
    WaitShotMs(500);
    QImage off = GrabOnScreen(window);
    off.save(QDir(out).filePath(QStringLiteral("radio-table-off-%1.png").arg(name)));
    QTest::mouseClick(window.ImRadio, Qt::LeftButton);
    WaitShotMs(500);
    GrabOnScreen(window).save(QDir(out).filePath(QStringLiteral("radio-table-on-%1.png").arg(name)));
    GrabOnScreen(*window.ImRadio).save(QDir(out).filePath(QStringLiteral("radio-picture-on-%1.png").arg(name)));

    const Language language = LanguageFromIndex(settings.Language).value_or(Language::English);
    TFormRadio radio(*context.Radio, context.Places, language, [&window, &context] { ToggleRadio(window, context); },
                     &window);
    SaveWindowShot(radio, QDir(out).filePath(QStringLiteral("radio-window-%1.png").arg(name)));
    radio.CountryList->setCurrentIndex(16);
    SaveWindowShot(radio, QDir(out).filePath(QStringLiteral("radio-window-de-%1.png").arg(name)));
    radio.CountryList->setCurrentIndex(13);
    SaveWindowShot(radio, QDir(out).filePath(QStringLiteral("radio-window-empty-%1.png").arg(name)));
    return 0;
}
