// Shows the side windows of the main menu in a language and saves a picture of each.
//
//   vesrin-side-shots --language eng|jap|... --out FOLDER

#include "ShotTool.h"
#include "WindowShot.h"

#include "app/SupportWindows.h"

#include <QDir>

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    Settings settings = tool.Choices();
    const QString name = tool.LanguageName();
    OtherGamesWindow other(settings, nullptr);
    SaveWindowShot(other, tool.OutFile(QStringLiteral("side-other-games-%1.png").arg(name)));
    SupportFacts facts{QDir::currentPath().toStdString(), (QDir::currentPath() + "/Vesrin.ini").toStdString(), {}};
    SupportWindow support(settings, facts, nullptr);
    SaveWindowShot(support, tool.OutFile(QStringLiteral("side-support-%1.png").arg(name)));
    LinksWindow links(settings, facts, nullptr);
    SaveWindowShot(links, tool.OutFile(QStringLiteral("side-links-%1.png").arg(name)));
    OtherEditionWindow edition(settings, nullptr);
    SaveWindowShot(edition, tool.OutFile(QStringLiteral("side-other-edition-%1.png").arg(name)));
    return 0;
}
