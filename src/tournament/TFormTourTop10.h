#pragma once

#include "online/ServiceClient.h"
#include "settings/Settings.h"
#include "tournament/TourRecords.h"
#include "words/WordTable.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QRadioButton;

namespace vesrin {

class TQorCardsButton;

// The tournament top ten: a choice of the order (score, rating or games), the ten best
// players for it with their place, flag, sex sign, nick, city and value, and below the
// player's own place for that order, shown with the medal when it is among the ten.
class TFormTourTop10 : public QDialog {
    Q_OBJECT
public:
    // player: the player's tournament record (his score, games and rating).
    TFormTourTop10(const Settings& options, ServiceClient& client, std::string tourAddress, ClientValues player,
                   QWidget* parent = nullptr);

    static constexpr int ClientWidth = 560;
    static constexpr int ClientHeight = 560;

    // Reads and shows the list for a key: 's' score, 'r' rating, 'k' games.
    void ShowKey(char key);
    char Key() const { return key_; }

    // What is shown: the row texts of the entries ("1.", nick, city, value), "No Connect"
    // when the read failed, and the player's place.
    bool ListRead() const { return listRead_; }
    const TourTopTen& Entries() const { return entries_; }
    QString RowText(int place) const; // 1..10; empty for an empty entry
    std::optional<long long> OwnPlace() const { return ownPlace_; }
    QString OwnPlaceText() const;
    bool MedalShown() const;

    std::array<QRadioButton*, 3> RadioKey{};
    QLabel* List = nullptr;
    QLabel* ImageMedal = nullptr;
    QLabel* LabelPlace = nullptr;
    TQorCardsButton* ButtonOk = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Text(Word row) const;
    void DrawList();

    const Settings& options_;
    ServiceClient& client_;
    std::string address_;
    ClientValues player_;
    char key_ = 's';
    bool listRead_ = false;
    TourTopTen entries_{};
    std::optional<long long> ownPlace_;
};

// The flag of an entry's country code ("1-015"); a null picture for a code in no list.
QImage CountryFlag(std::string_view countryCode);

} // namespace vesrin
