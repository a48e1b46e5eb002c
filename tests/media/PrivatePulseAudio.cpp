#include "PrivatePulseAudio.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <filesystem>

namespace vesrin::test {

PrivatePulseAudio::PrivatePulseAudio() {
    const QString runtime = QString::fromStdString(folder_.Path().string());
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("HOME", runtime);
    server_.setProcessEnvironment(environment);
    server_.setProgram("pulseaudio");
    server_.setArguments({"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                          "--load=module-native-protocol-unix auth-anonymous=1",
                          "--load=module-null-sink sink_name=null", "--log-level=error"});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    if (!server_.waitForStarted(20000)) return;
    const QString socket = runtime + "/pulse/native";
    // The server is ready once its socket exists; the wait is bounded, and generous for
    // a loaded machine.
    QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && server_.state() == QProcess::Running)
        server_.waitForFinished(50);
    running_ = QFileInfo::exists(socket) && server_.state() == QProcess::Running;
    if (running_) qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
}

PrivatePulseAudio::~PrivatePulseAudio() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(10000)) server_.kill();
    server_.waitForFinished(10000);
}

} // namespace vesrin::test
