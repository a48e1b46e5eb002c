// Shows the world lists' windows in a language and saves a picture of each.
//
//   VESRIN_SERVICE=http://127.0.0.1:PORT vesrin-world-shots --language eng|jap|... --kind 1..7 --out FOLDER
//
// The program folder (records files for the local lists) is the current folder.

#include "ShotTool.h"
#include "WindowShot.h"

#include "base/Cp1251.h"
#include "online/PassportWindow.h"
#include "online/SendWindow.h"
#include "online/ViewerWindow.h"

#include <QDir>

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    Settings settings = tool.Choices();
    settings.TopTenNick = Utf8ToCp1251(tool.Value("--nick").value_or("Anna")).value_or("Anna");
    settings.TopTenCity = "Paris";
    settings.TopTenCountry = "1-015";
    settings.TopTenSex = 'W';
    const QString name = tool.LanguageName();
    int kind = tool.Number("--kind", 3);
    if (kind < 1 || kind > kListKinds) kind = 3;

    const std::filesystem::path folder = QDir::currentPath().toStdString();
    RecordsWindowContext records{settings, folder, LibraryPlaces::Beside(QDir::currentPath()), {}, {}};
    ServiceClient client;
    const ServiceAddresses addresses = StartAddresses(std::getenv(kServiceEnvironmentVariable));
    WorldWindowContext world{records, client, addresses, {}, ListKind::WindowsCycle};

    TFormServerRead viewer(world, static_cast<ListKind>(kind));
    SaveWindowShot(viewer, tool.OutFile(QStringLiteral("world-viewer-%1-%2.png").arg(kind).arg(name)));
    TFormServerInfo passport(world);
    SaveWindowShot(passport, tool.OutFile(QStringLiteral("world-passport-%1.png").arg(name)));
    TFormServerWrite send(world, 310);
    SaveWindowShot(send, tool.OutFile(QStringLiteral("world-send-%1.png").arg(name)));
    return 0;
}
