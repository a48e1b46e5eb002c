// Pictures of the chat and the news: the main menu with both sirens and the chat window
// with the board's messages, in a real window against a running service. With --post
// it only writes a few messages of players in Russian and English to the board.
//
//   vesrin-chat-shots --service URL --post
//   vesrin-chat-shots --service URL --size N --folder FRESH_FOLDER --out PICTURES [--language LANG]

#include "FreshProgram.h"
#include "ProgramWalk.h"
#include "ShotTool.h"
#include "app/MainMenu.h"
#include "app/MenuChatNews.h"
#include "app/ProgramMain.h"
#include "app/StartPicture.h"
#include "base/Cp1251.h"
#include "online/ChatWindow.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace vesrin {
namespace {

int PostMessages(const std::string& service) {
    struct Message {
        const char *Nick, *City, *Country;
        char Sex;
        const char *Stamp, *Text;
    };
    const Message messages[] = {
        {"Boris", "Новосибирск", "1-001", 'M', "09:12_12.12.2026_Vesrin", "Всем привет! Кто сыграет партию до ста очков?"},
        {"Anna", "Praha", "1-010", 'W', "09:14_12.12.2026_Vesrin", "Hi Boris, I am in. Moon shooting allowed?"},
        {"Вера", "Москва", "1-001", 'W', "09:15_12.12.2026_Vesrin", "Я тоже играю, только без стрельбы в луну."},
        {"Tom", "Denver", "3-034", 'M', "09:17_12.12.2026_Vesrin", "Good morning from Colorado (it is late here)"},
    };
    ServiceClient client;
    const ServiceAddresses addresses = AddressesUnder(service);
    ChatNewsClient chat(client, addresses, std::filesystem::temp_directory_path());
    for (const Message& m : messages) {
        ChatPost post;
        post.Nick = Utf8ToCp1251(m.Nick).value_or("X");
        post.City = Utf8ToCp1251(m.City).value_or("X");
        post.Country = m.Country;
        post.Sex = m.Sex;
        post.Stamp = m.Stamp;
        post.Text = ChatSendText(Utf8ToCp1251(m.Text).value_or(""));
        if (!chat.SendMessage(post)) {
            std::fprintf(stderr, "the service did not take a message\n");
            return 1;
        }
    }
    return 0;
}

class Walk : public ProgramWalk {
public:
    Walk(Program& program, QString out, int size) : ProgramWalk(program), out_(std::move(out)), size_(size) {}

private:
    void Shot(QWidget& widget, const QString& moment) {
        const QImage picture = GrabOnScreen(widget);
        const QString path = QDir(out_).filePath(QStringLiteral("chat-size%1-%2.png").arg(size_).arg(moment));
        if (!picture.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
    }

    void Tick() override {
        if (waiting_ || program_.Context->Blocking.Active()) return;
        switch (step_) {
        case 0:
            if (!Form().Image1->isVisible() || !Form().Image1->Composed()) return;
            QTest::keyClick(Form().Image1, Qt::Key_Space);
            step_ = 1;
            return;
        case 1:
            if (!Form().MenuShown()) return;
            Later(1200, [this] {
                Shot(Form(), QStringLiteral("menu"));
                QTimer::singleShot(0, &Form(), [this] { Form().ChatNews->OpenChat(); });
                step_ = 2;
            });
            return;
        case 2:
            if (Modal<TFormChat>() == nullptr) return;
            Later(800, [this] {
                TFormChat* chat = Modal<TFormChat>();
                if (chat == nullptr) return;
                Shot(*chat, QStringLiteral("window"));
                chat->reject();
                Result = 0;
                step_ = 3;
                QTimer::singleShot(0, &Form(), [this] { Form().close(); });
            });
            return;
        default: return;
        }
    }

    void Later(int ms, std::function<void()> then) {
        waiting_ = true;
        QTimer::singleShot(ms, this, [this, then = std::move(then)] {
            waiting_ = false;
            then();
        });
    }

    QString out_;
    int size_;
    int step_ = 0;
    bool waiting_ = false;
};

} // namespace
} // namespace vesrin

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    const std::string service = tool.Value("--service").value_or("");
    const bool post = tool.Has("--post");
    const QString folder = tool.Text("--folder", {});
    if (service.empty() || (!post && folder.isEmpty())) {
        std::fprintf(stderr, "usage: vesrin-chat-shots --service URL (--post | --size N --folder FRESH_FOLDER --out PICTURES"
                             " [--language LANG])\n");
        return 2;
    }
    if (post) return PostMessages(service);
    Settings chosen = tool.Choices();
    chosen.SoundOn = false;
    chosen.MusicOn = false;
    const std::filesystem::path program = MakeFreshProgramFolder(folder, chosen);

    Program vesrin = MakeProgram(program, std::make_unique<SilentSoundPlayer>());
    vesrin.Window->ChatNews->StateFolder = program;
    vesrin.Context->Online.Addresses = AddressesUnder(service);
    vesrin.Window->show();
    Walk walk(vesrin, tool.OutFolder(), tool.Size);
    QTimer::singleShot(300000, &tool.Application, [] { QCoreApplication::exit(1); });
    tool.Application.exec();
    return walk.Result;
}
