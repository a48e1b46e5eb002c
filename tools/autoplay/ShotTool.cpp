#include "ShotTool.h"

#include "resources/BuiltInResources.h"

#include <QDir>

#include <cstdlib>

namespace vesrin {

std::optional<Language> ShotLanguage(std::string_view text) {
    for (int i = 0; i < LanguageCount; ++i) {
        const Language language = *LanguageFromIndex(i);
        if (LanguageColumnName(language) == text || std::to_string(i) == text) return language;
    }
    return std::nullopt;
}

// The application comes first: it takes its own options (-platform, ...) out of argv.
ShotTool::ShotTool(int& argc, char** argv, const ShotDefaults& defaults)
    : Out(defaults.Out), Size(defaults.Size), Lang(defaults.Lang), Application(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("Vesrin"));
    RegisterBuiltInResources();
    arguments_.assign(argv + 1, argv + argc);
    for (const std::string& a : arguments_) {
        if (a.starts_with("--")) break;
        positional_.push_back(a);
    }
    Out = Text("--out", Out);
    Size = Number("--size", Size);
    if (const auto name = Value("--language"))
        if (const auto language = ShotLanguage(*name)) Lang = *language;
}

Settings ShotTool::Choices() const {
    Settings chosen;
    chosen.Language = int(Lang);
    chosen.WindowSize = Size;
    return chosen;
}

QString ShotTool::LanguageName() const {
    const std::string_view name = LanguageColumnName(Lang);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString ShotTool::OutFolder() const {
    QDir().mkpath(Out);
    return Out;
}

QString ShotTool::OutFile(const QString& name) const { return QDir(OutFolder()).filePath(name); }

std::optional<std::string> ShotTool::Value(std::string_view option) const {
    for (std::size_t i = 0; i + 1 < arguments_.size(); ++i)
        if (arguments_[i] == option) return arguments_[i + 1];
    return std::nullopt;
}

QString ShotTool::Text(std::string_view option, const QString& otherwise) const {
    const auto value = Value(option);
    return value ? QString::fromLocal8Bit(value->c_str()) : otherwise;
}

int ShotTool::Number(std::string_view option, int otherwise) const {
    const auto value = Value(option);
    if (!value) return otherwise;
    char* end = nullptr;
    const long number = std::strtol(value->c_str(), &end, 10);
    return end != value->c_str() && *end == '\0' ? int(number) : otherwise;
}

bool ShotTool::Has(std::string_view option) const {
    for (const std::string& a : arguments_)
        if (a == option) return true;
    return false;
}

} // namespace vesrin
