#include "app/ProgramMain.h"

#include "app/AppOnline.h"
#include "app/AppRecords.h"
#include "app/StartCheck.h"
#include "app/StartTrace.h"
#include "app/StartUp.h"
#include "records/RecordsFile.h"
#include "resources/BuiltInResources.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <array>
#include <cstdlib>

namespace vesrin {

namespace {

// The records files that come with the program: their presence marks a portable copy,
// and an installed copy's first start brings them into the player's folder.
constexpr std::array<std::string_view, 2> kRecordsFiles = {kLocalRecordsFileName, kNetRecordsFileName};

// The tune's files lie in the user's own runtime folder when the session has one: the
// temporary folder is shared by every user of the machine, and another user's tune file
// there can be neither read nor replaced. Without a session's runtime folder the
// temporary folder serves (asking Qt for the runtime location then would make one under
// it and warn on every start).
QString TuneFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        const QFileInfo folder(runtime);
        if (!runtime.isEmpty() && folder.isDir() && folder.isWritable()) return runtime;
    }
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

} // namespace

ProgramFolders FoldersOfThisProgram(const std::filesystem::path& executableFolder) {
    if (const char* chosen = std::getenv("VESRIN_PROGRAM_FOLDER"); chosen != nullptr && *chosen != '\0') {
        ProgramFolders folders;
        folders.Program = (std::filesystem::absolute(chosen) / "").lexically_normal();
        folders.Parent = folders.Program.parent_path().parent_path() / "";
        folders.Portable = true;
        return folders;
    }
    const char* home = std::getenv("HOME");
    return ResolveProgramFolders(executableFolder, IsPortableFolder(executableFolder, kRecordsFiles),
                                 DataHomeFolder(std::getenv("XDG_DATA_HOME"), home ? home : "."));
}

Program MakeProgram(const std::filesystem::path& programFolder, std::unique_ptr<SoundPlayer> sound) {
    Program program;
    program.Context = std::make_unique<ProgramContext>();
    ProgramContext& context = *program.Context;
    context.Files.Program = programFolder;
    context.Files.SettingsFile = programFolder / std::string(kSettingsFileName);
    context.Places = LibraryPlaces::Beside(QString::fromStdString(programFolder.string()));
    context.Sound = std::move(sound);
    PrepareOnlineSession(context);
    context.Music = std::make_unique<MusicPlayer>();
    context.Tune = std::make_unique<BackgroundTune>(TuneFolder());
    context.Radio = std::make_unique<InternetRadio>();

    program.Window = std::make_unique<TForm1>(context);
    TForm1& window = *program.Window;
    InstallRecordsHooks(context, window);
    // The start announcement and the download addresses come with the window.
    FetchStartText(context);
    context.Hooks.StartUp = [&window, &context] { StartUp(window, context); };
    context.State.Timer1 = {true, 20};
    window.SetHeartbeat();
    return program;
}

int ProgramMain(int argc, char** argv) {
    NoteStartMoment("main");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesrin"));
    NoteStartMoment("application");
    // The desktop entry and the icon that the installation puts into the icon theme.
    QGuiApplication::setDesktopFileName(QStringLiteral("vesrin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vesrin")));
    RegisterBuiltInResources();
    NoteStartMoment("resources");

    const std::filesystem::path executable = QCoreApplication::applicationDirPath().toStdString();
    const ProgramFolders folders = FoldersOfThisProgram(executable);
    PrepareProgramFolder(folders, InstallContentFolder(executable), kRecordsFiles);

    LibraryPlaces places = LibraryPlaces::Beside(QString::fromStdString(folders.Program.string()));
    // The resource libraries that come with an installed copy stay in its data folder.
    if (!folders.Portable) places.InstallFolder = QString::fromStdString(InstallContentFolder(executable).string());
    Program program =
        MakeProgram(folders.Program, std::make_unique<ClipSoundPlayer>(places, ClipSoundPlayer::OutputAvailable()));
    program.Context->Places = places;
    std::unique_ptr<StartCheck> check;
    if (StartCheck::Requested(QCoreApplication::arguments()))
        check = std::make_unique<StartCheck>(*program.Window, *program.Context);
    NoteStartMoment("window");
    // Closing the last window ends the program, also when the window closes while the
    // start-up still runs (its service calls wait in event loops of their own): Qt's own
    // quit on the last window did not always come then, and the program stayed on
    // without any window.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    program.Window->show();
    const int code = application.exec();
    const int programCode = code != 0 ? code : program.Context->ExitCode;
    return check ? check->ExitCode(programCode) : programCode;
}

} // namespace vesrin
