#pragma once

#include "settings/Settings.h"
#include "words/Language.h"

#include <QApplication>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesrin {

// The start that the screenshot tools and the desktop benchmark share: the application
// under the program's name with the built-in pictures registered, and the options they
// all take:
//   --out PATH      where the pictures go: a folder for most tools, a file for some
//   --size N        the window size
//   --language L    a language column name of the word table ("eng", "jap", ...) or its
//                   number 0..9
// The defaults are the tool's. Every other argument is the tool's own (Value, Has, Number,
// Positional); a value that does not read keeps the default.
struct ShotDefaults {
    QString Out = QStringLiteral(".");
    int Size = 1;
    Language Lang = Language::English;
};

class ShotTool {
public:
    ShotTool(int& argc, char** argv, const ShotDefaults& defaults = {});

    QString Out;
    int Size = 1;
    Language Lang = Language::English;

    // Settings with the chosen language and window size, the rest as a new player has them.
    Settings Choices() const;
    // The language's column name ("eng"), as the pictures' file names carry it.
    QString LanguageName() const;
    // The out folder, made when missing.
    QString OutFolder() const;
    // A file in the out folder.
    QString OutFile(const QString& name) const;

    // The value after "--name", or nothing.
    std::optional<std::string> Value(std::string_view option) const;
    QString Text(std::string_view option, const QString& otherwise) const;
    int Number(std::string_view option, int otherwise) const;
    // Whether "--name" was given.
    bool Has(std::string_view option) const;
    // The arguments before the first option, in order.
    const std::vector<std::string>& Positional() const { return positional_; }

    QApplication Application;

private:
    std::vector<std::string> arguments_;
    std::vector<std::string> positional_;
};

// A language column name or number; nothing for anything else.
std::optional<Language> ShotLanguage(std::string_view text);

} // namespace vesrin
