// Plays a short game in a real window and saves pictures of the table: the pass with
// three cards chosen, a hand in progress, the end of a hand with the hands shown and the
// end of the game. The local player's clicks go through the window's own handlers, with
// the computer players' choices.
//
//   vesrin-table-shots --size N --out FOLDER [--speed S] [--sound] [--gif]
//
// --gif records the first hand as an animated GIF (in FOLDER/GIFGame) and stops after it,
// printing the frames and the time each frame took to take and encode.
//
// --sound plays the sounds (when the machine has an audio output) and keeps the pauses,
// so the game runs at its real pace.
//
// --music loads the music player's playlist from the service (VESRIN_SERVICE names it),
// so its three buttons show on a table large enough for them.

#include "app/GameRecorder.h"
#include "app/Music.h"
#include "app/ProgramContext.h"
#include "app/TForm1.h"
#include "SeatClicks.h"
#include "ShotTool.h"
#include "WindowShot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <algorithm>
#include <vector>
#include <memory>

namespace vesrin {
namespace {

class Autopilot : public QObject {
public:
    Autopilot(TForm1& form, ProgramContext& context, QString folder, int size, bool gifOnly)
        : form_(form), context_(context), folder_(std::move(folder)), size_(size), gifOnly_(gifOnly) {
        connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
        tick_.start(15);
    }

    int Result = 1;

private:
    void Shot(const char* moment) {
        WaitShotMs(250);
        QScreen* screen = form_.screen();
        const QPoint origin = form_.mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
        const QImage picture =
            screen->grabWindow(0, origin.x(), origin.y(), form_.width(), form_.height()).toImage();
        const QString path = QDir(folder_).filePath(QStringLiteral("table-size%1-%2.png").arg(size_).arg(moment));
        if (!picture.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
    }

    void Tick() {
        if (context_.Blocking.Active() || done_) return;
        GameState& s = context_.State;
        if (!s.InGame()) return;
        if (s.StartState == 1 && s.Button7.Enabled) {
            form_.Button7Click();
            return;
        }
        if (s.Phase == PhaseOf::Passing && s.StartState == 2) {
            if (clicks_.PickPassCard(s)) return;
            if (!passShot_) Shot("pass");
            passShot_ = true;
            form_.Button7Click();
            return;
        }
        if (s.Phase == LocalSeat && s.StartState == 2) {
            if (!handShot_ && s.TrickNo >= 6 && s.TrickPos == 4) {
                Shot("hand");
                handShot_ = true;
            }
            clicks_.PlayCard(s);
            return;
        }
        if (gifOnly_ && s.Phase == PhaseOf::HandAccounted) {
            done_ = true;
            Result = 0;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        }
        if (s.Phase == PhaseOf::HandAccounted && s.Button7.Enabled && !handEndShot_) {
            Shot("hand-end");
            handEndShot_ = true;
        }
        if (s.Phase == PhaseOf::GameFinished) {
            Shot("game-end");
            done_ = true;
            Result = 0;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        }
        if (s.Button7.Enabled && s.Button7.Visible) form_.Button7Click();
    }

    TForm1& form_;
    ProgramContext& context_;
    QString folder_;
    int size_;
    bool gifOnly_;
    QTimer tick_;
    SeatClicks clicks_{form_};
    bool passShot_ = false;
    bool handShot_ = false;
    bool handEndShot_ = false;
    bool done_ = false;
};

} // namespace
} // namespace vesrin

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    const int size = tool.Size;
    const int speed = tool.Number("--speed", 6);
    const QString folder = tool.OutFolder();
    const bool withSound = tool.Has("--sound");
    const bool gif = tool.Has("--gif");
    const bool music = tool.Has("--music");

    // No resource libraries and no settings file: the built-in pictures and defaults.
    QTemporaryDir programFolder;
    auto context = std::make_unique<ProgramContext>();
    context->Options.WindowSize = size;
    context->Options.Speed = speed;
    context->Options.SoundOn = withSound;
    context->Options.Limit50 = true;
    context->Options.ShowHandsAtEnd = true;
    context->Places = LibraryPlaces::Beside(programFolder.path());
    if (withSound) {
        const bool audible = ClipSoundPlayer::OutputAvailable();
        std::printf("sound: %s\n", audible ? "played" : "silent, no audio output");
        context->Sound = std::make_unique<ClipSoundPlayer>(context->Places, audible);
    } else {
        context->Sound = std::make_unique<SilentSoundPlayer>();
    }
    context->Blocking.InstantPauses = !withSound;
    context->Options.SaveGif = gif;
    context->Files.Program = folder.toStdString();

    if (music) context->Music = std::make_unique<MusicPlayer>();
    TForm1 form(*context);
    if (music) LoadPlaylist(form, *context);
    context->State.CurrentScreen = Screen::Menu;
    form.ApplyWindowSize();
    form.LayoutMainMenu();
    form.show();
    for (int i = 0; i < 100 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i) WaitShotMs(20);
    WaitShotMs(200);
    // Each frame of the recording timed: the grab of the window and its encoding.
    std::vector<double> frameMs;
    GameRecorder& recorder = form.Recorder();
    QObject::disconnect(&recorder.TimerGIF, &QTimer::timeout, &recorder, nullptr);
    QObject::connect(&recorder.TimerGIF, &QTimer::timeout, &recorder, [&] {
        QElapsedTimer clock;
        clock.start();
        recorder.TakeFrame();
        frameMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    });
    form.StartGame(6);
    Autopilot autopilot(form, *context, folder, size, gif);
    QTimer::singleShot(600000, &tool.Application, [] { QCoreApplication::exit(1); });
    form.AskYesNo = [](const QString&) { return true; };
    tool.Application.exec();
    if (gif && !frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        std::printf("gif: %zu timer frames, per frame median %.1f ms, max %.1f ms\n", frameMs.size(),
                    frameMs[frameMs.size() / 2], frameMs.back());
    }
    return autopilot.Result;
}
