// Shows the world lists' windows in a language and saves a picture of each.
//
//   VESRIN_SERVICE=http://127.0.0.1:PORT vesrin-world-shots --language eng|jap|... --kind 1..7 --out FOLDER
//
// The program folder (records files for the local lists) is the current folder.

#include "WindowShot.h"

#include "base/Cp1251.h"
#include "online/PassportWindow.h"
#include "online/SendWindow.h"
#include "online/ViewerWindow.h"
#include "resources/BuiltInResources.h"
#include "words/Language.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    using namespace vesrin;
    QApplication application(argc, argv);
    RegisterBuiltInResources();
    Settings settings;
    settings.TopTenNick = "Anna";
    settings.TopTenCity = "Paris";
    settings.TopTenCountry = "1-015";
    settings.TopTenSex = 'W';
    QString out = QStringLiteral(".");
    QString name = QStringLiteral("eng");
    int kind = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) out = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--language") == 0) name = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--kind") == 0) kind = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--nick") == 0) settings.TopTenNick = Utf8ToCp1251(argv[++i]).value_or("Anna");
    }
    if (kind < 1 || kind > kListKinds) kind = 3;
    for (int k = 0; k < LanguageCount; ++k)
        if (QString::fromLatin1(LanguageColumnName(*LanguageFromIndex(k)).data()) == name) settings.Language = k;
    QDir().mkpath(out);

    const std::filesystem::path folder = QDir::currentPath().toStdString();
    RecordsWindowContext records{settings, folder, LibraryPlaces::Beside(QDir::currentPath()), {}, {}};
    ServiceClient client;
    const ServiceAddresses addresses = StartAddresses(std::getenv(kServiceEnvironmentVariable));
    WorldWindowContext world{records, client, addresses, {}, ListKind::WindowsCycle};

    TFormServerRead viewer(world, static_cast<ListKind>(kind));
    SaveWindowShot(viewer, QDir(out).filePath(QStringLiteral("world-viewer-%1-%2.png").arg(kind).arg(name)));
    TFormServerInfo passport(world);
    SaveWindowShot(passport, QDir(out).filePath(QStringLiteral("world-passport-%1.png").arg(name)));
    TFormServerWrite send(world, 310);
    SaveWindowShot(send, QDir(out).filePath(QStringLiteral("world-send-%1.png").arg(name)));
    return 0;
}
