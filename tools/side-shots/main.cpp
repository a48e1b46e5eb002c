// Shows the side windows of the main menu in a language and saves a picture of each.
//
//   vesrin-side-shots --language eng|jap|... --out FOLDER

#include "WindowShot.h"

#include "app/SupportWindows.h"
#include "resources/BuiltInResources.h"
#include "words/Language.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    using namespace vesrin;
    QApplication application(argc, argv);
    RegisterBuiltInResources();
    Settings settings;
    QString out = QStringLiteral(".");
    QString name = QStringLiteral("eng");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) out = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--language") == 0) name = QString::fromLocal8Bit(argv[++i]);
    }
    for (int k = 0; k < LanguageCount; ++k)
        if (QString::fromLatin1(LanguageColumnName(*LanguageFromIndex(k)).data()) == name) settings.Language = k;
    QDir().mkpath(out);
    OtherGamesWindow other(settings, nullptr);
    SaveWindowShot(other, QDir(out).filePath(QStringLiteral("side-other-games-%1.png").arg(name)));
    SupportFacts facts{QDir::currentPath().toStdString(), (QDir::currentPath() + "/Vesrin.ini").toStdString(), {}};
    SupportWindow support(settings, facts, nullptr);
    SaveWindowShot(support, QDir(out).filePath(QStringLiteral("side-support-%1.png").arg(name)));
    LinksWindow links(settings, facts, nullptr);
    SaveWindowShot(links, QDir(out).filePath(QStringLiteral("side-links-%1.png").arg(name)));
    OtherEditionWindow edition(settings, nullptr);
    SaveWindowShot(edition, QDir(out).filePath(QStringLiteral("side-other-edition-%1.png").arg(name)));
    return 0;
}
