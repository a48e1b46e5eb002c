#include "OptionsFixture.h"

#include "settings/LevelFile.h"
#include "settings/SettingsFile.h"

namespace vesrin::test {

Settings OptionsFixture::AfterRestart() {
    const std::filesystem::path file = folder.Path(QStringLiteral("Vesrin.ini")).toStdString();
    // As the program keeps them: "Vesrin.ini" and the level file beside it.
    EXPECT_TRUE(WriteSettings(file, settings, RecordsState::Usable, messages));
    EXPECT_TRUE(WriteLevelFile(LevelFileBeside(file), settings.ComputerLevel));
    Settings read = ReadSettings(file);
    read.ComputerLevel = ReadLevelFile(LevelFileBeside(file));
    return read;
}

} // namespace vesrin::test
