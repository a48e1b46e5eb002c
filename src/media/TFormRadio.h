#pragma once

#include "words/Language.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace vesrin {

class InternetRadio;
class PlayerButton;
class ResourceLibrary;
class TQorCardsButton;
struct LibraryPlaces;

// The radio window "Qor Internet-Radio": the country list, the stations of the chosen
// country, the switch, the volume display with its two buttons, the station's logo in
// its frame and "Ok". Choosing a country lists its stations (and so may tune the first
// one), choosing a station tunes it. The radio library is open while the window is.
class TFormRadio : public QDialog {
    Q_OBJECT
public:
    // toggle switches the radio as the table's picture and the menu do (the program
    // also stops its tune when the radio goes on).
    TFormRadio(InternetRadio& radio, const LibraryPlaces& places, Language language, std::function<void()> toggle,
               QWidget* parent = nullptr);
    ~TFormRadio() override;

    QComboBox* CountryList = nullptr;
    QListWidget* StationList = nullptr;
    PlayerButton* ImageSwitch = nullptr;
    QLabel* ImageVolume = nullptr;
    QLabel* ImageLogo = nullptr;
    QLabel* LabelEmpty = nullptr;
    TQorCardsButton* ButtonMinus = nullptr;
    TQorCardsButton* ButtonPlus = nullptr;
    TQorCardsButton* ButtonOk = nullptr;

    void CountryListChange(int index);
    void StationListClick(int row);
    // The switch, the volume picture and the logo as the radio stands.
    void Redraw();

private:
    void FillStations();

    InternetRadio& radio_;
    std::unique_ptr<ResourceLibrary> library_;
    Language language_;
    std::function<void()> toggle_;
    std::function<void()> formerChanged_;
    std::vector<std::string> ids_; // the identifier of each entry of the station list
    bool filling_ = false;
};

} // namespace vesrin
