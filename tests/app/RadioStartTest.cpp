#include "ProgramFixture.h"

#include "base/FileBytes.h"
#include "media/InternetRadio.h"
#include "media/PlayerButtons.h"
#include "media/TFormRadio.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsWidgets.h"
#include "settings/SettingsFile.h"
#include "table/Attention.h"
#include "table/QorCardsButton.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

namespace vesrin::test {
namespace {

namespace fs = std::filesystem;

// The radio of the whole program on the test's own folder: the radio files lie beside
// the program and its settings go to the same folder, which stands in for the parent
// folder that sibling games share. The stations name addresses where nothing answers.
class RadioStartTest : public ProgramTest {
protected:
    void PutRadioFiles() {
        const char* binary = std::getenv("VESRIN_BINARY_DIR");
        ASSERT_NE(binary, nullptr);
        fs::copy_file(fs::path(binary) / "bin/QorRadio02.dll", ProgramFolder() / "QorRadio02.dll",
                      fs::copy_options::overwrite_existing);
        WriteBytes(ProgramFolder() / "QorRadio.rad",
                   "RUS#RUS0001#Radio Monte Carlo#Russian Federation#http://127.0.0.1:9/mc.mp3#RRADIO_LOGO_RUS0001\r\n"
                   "USA#USA0001#NPR Program Stream#USA#http://127.0.0.1:9/npr.mp3#RRADIO_LOGO_USA0001\r\n"
                   "USA#USA0002#No Logo Here#USA#http://127.0.0.1:9/two.mp3#RRADIO_LOGO_NONE\r\n");
    }
    void Start(bool listFromServer = false, bool musicOn = true) {
        Settings settings;
        settings.RadioListFromServer = listFromServer;
        settings.MusicOn = musicOn;
        WriteBytes(SettingsFile(), FormatSettings(settings));
        MakeProgram(false);
        context->Online.ParentFolder = ProgramFolder();
        RunStartUp();
        PressKeyOnStartPicture();
    }
    // The table of a large window, where the radio picture shows.
    void LargeTable() {
        StartGame();
        ASSERT_TRUE(State().InGame());
        context->Scale.Scale = 1.6;
        form->DrawRadioPicture();
    }
    const TRadio& Radio() const { return context->Radio->State(); }
};

TEST_F(RadioStartTest, TheTablePictureSwitchesTheRadioAndTheTuneGoesOff) {
    PutRadioFiles();
    Start();
    ASSERT_TRUE(Radio().CanUse);
    EXPECT_FALSE(Radio().Enabled);
    EXPECT_TRUE(form->MRadio->isEnabled()) << "the radio's menu item comes with the main menu";
    EXPECT_TRUE(context->Options.MusicOn);

    StartGame();
    ASSERT_TRUE(State().InGame());
    ASSERT_LT(context->Scale.Scale, 1.6);
    if (form->ImRadio) {
        EXPECT_FALSE(form->ImRadio->isVisible()) << "a small table has no radio picture";
    }
    context->Scale.Scale = 1.6;
    form->DrawRadioPicture();
    ASSERT_NE(form->ImRadio, nullptr);
    PlayerButton& picture = *form->ImRadio;
    ASSERT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.toolTip(), QStringLiteral("Qor Internet-Radio: Radio Monte Carlo"));
    EXPECT_EQ(picture.geometry().topRight(), QPoint(context->Scale.TableWidth - 11, 10));
    const QImage off = picture.Picture();

    QTest::mouseClick(&picture, Qt::LeftButton);
    EXPECT_TRUE(Radio().Enabled);
    EXPECT_FALSE(context->Options.MusicOn) << "the radio switched on switches the tune off";
    EXPECT_EQ(context->Radio->Stream().Address().toString().toStdString(), DefaultRadio().URL)
        << "without settings the default station plays";
    EXPECT_NE(picture.Picture(), off) << "the lamp shows the radio on";
    QTest::mouseClick(&picture, Qt::LeftButton);
    EXPECT_FALSE(Radio().Enabled);
    EXPECT_EQ(picture.Picture(), off);

    form->QuitClick();
    EXPECT_FALSE(form->ImRadio->isVisible()) << "the menu has no radio picture";
}

TEST_F(RadioStartTest, TheWindowListsACountryTunesItsFirstStationAndKeepsItForTheNextStart) {
    PutRadioFiles();
    Start();
    QString listed, tuned, logoMissing;
    int volume = 0;
    bool switched = false;
    ModalScript script({[&](QWidget& window) {
        auto& radio = dynamic_cast<TFormRadio&>(window);
        EXPECT_EQ(radio.windowTitle(), QStringLiteral("Qor Internet-Radio"));
        EXPECT_EQ(radio.CountryList->count(), 28);
        EXPECT_EQ(radio.CountryList->currentText(), QStringLiteral("Russian Federation"));
        EXPECT_FALSE(radio.CountryList->itemIcon(0).isNull()) << "each country with its flag";
        EXPECT_EQ(radio.StationList->currentItem()->text(), QStringLiteral("Radio Monte Carlo"));
        radio.CountryList->setCurrentIndex(12);
        listed = radio.StationList->currentItem()->text();
        tuned = QString::fromStdString(context->Radio->State().Name);
        radio.StationList->setCurrentRow(1);
        logoMissing = QString::fromStdString(context->Radio->State().Resurs);
        EXPECT_FALSE(radio.ImageLogo->pixmap().isNull()) << "the generic logo stands in";
        QTest::mouseClick(radio.ButtonPlus, Qt::LeftButton);
        QTest::mouseClick(radio.ButtonPlus, Qt::LeftButton);
        volume = context->Radio->State().Volume;
        QTest::mouseClick(radio.ImageSwitch, Qt::LeftButton);
        switched = context->Radio->State().Enabled;
        radio.CountryList->setCurrentIndex(1);
        EXPECT_EQ(radio.StationList->count(), 0);
        EXPECT_TRUE(radio.LabelEmpty->isVisible());
        QTest::mouseClick(radio.ButtonOk, Qt::LeftButton);
    }});
    form->MRadioClick();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(listed, QStringLiteral("NPR Program Stream"));
    EXPECT_EQ(tuned, listed) << "a country without the current station tunes its first one";
    EXPECT_EQ(logoMissing, QStringLiteral("RRADIO_LOGO_NONE"));
    EXPECT_EQ(volume, 50);
    EXPECT_TRUE(switched);
    EXPECT_FALSE(context->Options.MusicOn);

    // The window's end of the program writes what the radio was left with.
    form.reset();
    const auto saved = ReadFileBytes(ProgramFolder() / "QorRadio.ini");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, "No Logo Here\r\nhttp://127.0.0.1:9/two.mp3\r\nUSA\r\nRRADIO_LOGO_NONE\r\n1\r\n50\r\n1\r\n");
}

TEST_F(RadioStartTest, StartingWithTheRadioOnSwitchesTheTuneOffAndPlaysTheStation) {
    PutRadioFiles();
    WriteBytes(ProgramFolder() / "QorRadio.ini",
               "NPR Program Stream\r\nhttp://127.0.0.1:9/npr.mp3\r\nUSA\r\nRRADIO_LOGO_USA0001\r\n1\r\n35\r\n12\r\n");
    Start(false, true);
    EXPECT_TRUE(Radio().Enabled);
    EXPECT_EQ(Radio().Volume, 40) << "35 rounds to the nearest step";
    EXPECT_FALSE(context->Options.MusicOn);
    EXPECT_EQ(context->Radio->Stream().Address().toString(), QStringLiteral("http://127.0.0.1:9/npr.mp3"));
}

TEST_F(RadioStartTest, WithoutItsFilesTheRadioAsksForThemFromTheMenuAndTheTable) {
    Start();
    EXPECT_FALSE(Radio().CanUse);
    std::vector<QString> said;
    auto note = [&said](QWidget& box) {
        if (auto* attention = qobject_cast<AttentionBox*>(&box)) said.push_back(attention->Line(0)->text());
        static_cast<QDialog&>(box).accept();
    };
    ModalScript script({note, note});
    form->MRadioClick();
    LargeTable();
    ASSERT_TRUE(form->ImRadio->isVisible());
    EXPECT_EQ(form->ImRadio->toolTip(), QStringLiteral("Qor Internet-Radio"));
    QTest::mouseClick(form->ImRadio, Qt::LeftButton);
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(said.size(), 2u);
    for (const QString& line : said) EXPECT_EQ(line, QStringLiteral("Can`t find QorRadio.rad + QorRadio02.dll"));
    EXPECT_FALSE(Radio().Enabled);
    form.reset();
    EXPECT_FALSE(fs::exists(ProgramFolder() / "QorRadio.ini")) << "a radio that was never there writes nothing";
}

TEST_F(RadioStartTest, FromTheServerWithoutAServiceTheRadioIsUnavailable) {
    PutRadioFiles();
    Start(true);
    EXPECT_FALSE(Radio().CanUse) << "the catalogue on disk is not used when the list comes from the server";
    EXPECT_FALSE(fs::exists(ProgramFolder() / "QorRadio.ser"));
}

TEST_F(RadioStartTest, ChangingWhereTheStationListComesFromSetsTheRadioUpAgain) {
    PutRadioFiles();
    Start(true);
    ASSERT_FALSE(Radio().CanUse);
    auto chooseList = [](int item) {
        return [item](QWidget& window) {
            auto& options = dynamic_cast<TFormOptions&>(window);
            options.RadioRadioList->Item(item)->click();
            options.ButtonOk->click();
        };
    };
    {
        ModalScript script({chooseList(1)});
        form->MOptionsClick();
        ASSERT_TRUE(script.Done());
    }
    EXPECT_FALSE(context->Options.RadioListFromServer);
    EXPECT_TRUE(Radio().CanUse) << "from disk the radio's files are there";
    context->Radio->VolumeUp();
    {
        ModalScript script({chooseList(0)});
        form->MOptionsClick();
        ASSERT_TRUE(script.Done());
    }
    EXPECT_FALSE(Radio().CanUse) << "from the server without a service";
    const auto saved = ReadFileBytes(ProgramFolder() / "QorRadio.ini");
    ASSERT_TRUE(saved) << "what the radio had is kept before it is set up again";
    EXPECT_NE(saved->find("\r\n40\r\n"), std::string::npos);
}

} // namespace
} // namespace vesrin::test
