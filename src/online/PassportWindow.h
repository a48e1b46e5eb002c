#pragma once

#include "online/WorldWindowContext.h"
#include "records/AuxWindow.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesrin {

class HintBalloons;

// My Passport (`TFormServerInfo`): the public identity the world top ten shows, kept in
// the settings. Nick and city take only the characters of the name rule; while both
// pass, the nick is stored at once, and the window closes only then (otherwise the focus
// goes to the field at fault, with a balloon that says the rule). Sex, continent and
// country are stored as they are chosen; the country list shows each country's flag.
class TFormServerInfo : public AuxWindow {
    Q_OBJECT
public:
    TFormServerInfo(WorldWindowContext& world, QWidget* parent = nullptr);
    ~TFormServerInfo() override;

    QLineEdit* Edit1 = nullptr;     // nick
    QLineEdit* Edit2 = nullptr;     // city
    QComboBox* ComboBox3 = nullptr; // sex
    QComboBox* ComboBox1 = nullptr; // continent
    QComboBox* ComboBox2 = nullptr; // country, with flags
    QPushButton* ButtonOk = nullptr;

    // The rule text of the balloon shown when closing was refused; empty when none is open.
    QString OpenBalloonText() const;

    void done(int result) override;

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void Edit1Change();
    void ComboBox3Change(int index);
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void FillCountries(int continent);
    std::string NickBytes() const;
    std::string CityBytes() const;

    WorldWindowContext& world_;
    QLabel* nickLabel_ = nullptr;
    QLabel* cityLabel_ = nullptr;
    QLabel* sexLabel_ = nullptr;
    QLabel* countryLabel_ = nullptr;
    std::unique_ptr<HintBalloons> balloons_;
    bool filling_ = false;
};

// Opens My Passport modally over parent; it is destroyed when it closes.
void ShowPassport(QWidget* parent, WorldWindowContext& world);

} // namespace vesrin
