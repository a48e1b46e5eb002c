#include "FreshProgram.h"

#include "base/SafeFile.h"
#include "records/InstallContent.h"
#include "records/RecordsFile.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QScreen>
#include <QWidget>

namespace vesrin {

std::filesystem::path MakeFreshProgramFolder(const QString& folder, const Settings& settings) {
    QDir().mkpath(folder);
    const std::filesystem::path program = (std::filesystem::path(folder.toStdString()) / "").lexically_normal();
    for (std::string_view name : {kLocalRecordsFileName, kNetRecordsFileName})
        ReplaceFileContents(program / name, InstallationRecordsContent());
    struct : MessageSink {
        void ShowError(std::string_view) override {}
    } quiet;
    WriteSettings(program / std::string(kSettingsFileName), settings, RecordsState::Usable, quiet);
    return program;
}

QImage GrabOnScreen(QWidget& widget) {
    QScreen* screen = widget.screen();
    const QRect frame = widget.isWindow() ? widget.frameGeometry() : QRect(widget.mapToGlobal(QPoint()), widget.size());
    const QPoint origin = frame.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, origin.x(), origin.y(), frame.width(), frame.height()).toImage();
}

} // namespace vesrin
