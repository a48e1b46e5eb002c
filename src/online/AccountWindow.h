#pragma once

#include "online/AccountClub.h"
#include "online/OnlineSession.h"
#include "records/AuxWindow.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace vesrin {

// What the account windows need of the program besides the records windows' context:
// the online session and the HTTP client, and the few places where they talk to the
// player, so that tests can answer instead.
struct AccountWindowContext {
    OnlineSession& Session;
    ServiceClient& Client;
    // A message in the attention box; empty: the attention box itself.
    std::function<void(const QString&)> Inform;
    // A yes/no question; empty: a message box.
    std::function<bool(const QString&)> Ask;
    // Opens an address with the system's handler; empty: the desktop services.
    std::function<void(const QString&)> OpenAddress;
    // The JPEG file of a new photo; empty: a file dialog.
    std::function<QString()> ChooseJpeg;
};

// The account window `TFAcc1`: six pages (the account, its results, the club's top ten,
// the points, the own photo and the leader's contacts). It signs in and out, creates the
// account, remembers it in the user file and moves points; the state it leaves in the
// session's account is the program's account state.
class TFAcc1 : public AuxWindow {
    Q_OBJECT
public:
    TFAcc1(RecordsWindowContext& windows, AccountWindowContext& online, QWidget* parent = nullptr);

    enum Page { PageAccount = 0, PageResults, PageTopTen, PagePoints, PagePhoto, PageLeader, PageCount };
    void ShowPage(Page page);

    // Page 1.
    QLineEdit* EditNick = nullptr;
    QLineEdit* EditPassword = nullptr;
    QLineEdit* EditCity = nullptr;
    QLineEdit* EditEMail = nullptr;
    QCheckBox* HidePassword = nullptr;
    QComboBox* ComboSex = nullptr;
    QComboBox* ComboContinent = nullptr;
    QComboBox* ComboCountry = nullptr;
    QCheckBox* PlayForAccount = nullptr;
    QPushButton* ButtonCreate = nullptr;
    QPushButton* ButtonSignIn = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonDelete = nullptr;
    // Page 2 and 3.
    QPushButton* ButtonRefreshResults = nullptr;
    QPushButton* ButtonRefreshTop = nullptr;
    QTableWidget* TopTable = nullptr;
    // Page 4.
    QPushButton* ButtonRefreshPoints = nullptr;
    QLineEdit* EditReceiver = nullptr;
    QSpinBox* SpinAmount = nullptr;
    QPushButton* ButtonTransfer = nullptr;
    // Page 5.
    QPushButton* ButtonRefreshPhoto = nullptr;

    // What the pages show, for the tests and the screenshots.
    QString ResultText(int row) const;   // page 2, rows 0..6
    QString PointsText() const;          // page 4
    QString LeaderText(int row) const;   // page 6, rows 0..13
    QString MembersText() const;         // page 1
    const QImage& OwnPhoto() const { return ownPhoto_; }
    const QImage& LeaderPhoto() const { return leaderPhoto_; }
    // The lamp of a field of page 1 (0 nick, 1 password, 2 city, 3 e-mail): 1..3.
    int FieldLamp(int field) const { return lamps_[std::size_t(field)]; }
    QString StarPicture() const;

    // A click on a row of the leader's contacts: copy or open.
    void LeaderRowClick(int row);

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void BuildAccountPage(QWidget* page);
    void BuildResultsPage(QWidget* page);
    void BuildTopTenPage(QWidget* page);
    void BuildPointsPage(QWidget* page);
    void BuildPhotoPage(QWidget* page);
    void BuildLeaderPage(QWidget* page);
    void SetAccountTexts();
    void SetPageTexts();

    void FieldsChanged();
    void PasswordHiddenChanged();
    void ContinentChanged();
    void CreateClick();
    void SignInClick();
    void SaveClick();
    void DeleteClick();
    void PlayForAccountClick();
    void RefreshResultsClick();
    void RefreshTopClick();
    void RefreshPointsClick();
    void TransferClick();
    void RefreshPhotoClick();

    // The reads that follow a sign-in or a creation.
    void ReadAfterSignIn();
    void ReadLeader();
    void ShowAccountValues();
    void ShowResults();
    void ShowPoints();
    void ShowTopTen();
    void ShowLeader();
    void ShowStatus();
    void TakeProfileFromFields();

    void Inform(const QString& text);
    bool Ask(const QString& text);

    AccountWindowContext& online_;
    OnlineAccount& account_;
    AccountService service_;
    AccountClub club_;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, PageCount> pages_{};
    std::array<QLabel*, 4> fieldLabels_{};
    std::array<QLabel*, 4> fieldLampLabels_{};
    std::array<int, 4> lamps_{1, 1, 1, 1};
    QLabel* labelSex_ = nullptr;
    QLabel* labelCountry_ = nullptr;
    QLabel* labelMembers_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* star_ = nullptr;
    QLabel* infoTitle_ = nullptr;
    std::array<QLabel*, 7> resultLabels_{};
    std::array<QLabel*, 7> resultValues_{};
    QLabel* pointsLabel_ = nullptr;
    QLabel* pointsValue_ = nullptr;
    QLabel* receiverLabel_ = nullptr;
    QLabel* amountLabel_ = nullptr;
    QLabel* ownPhotoLabel_ = nullptr;
    QLabel* photoNote_ = nullptr;
    QLabel* leaderPhotoLabel_ = nullptr;
    QLabel* leaderNick_ = nullptr;
    std::array<QLabel*, 14> leaderLabels_{};
    std::array<QLabel*, 14> leaderValues_{};

    std::optional<long long> members_;
    std::optional<std::vector<AccountTopEntry>> top_;
    bool resultsRead_ = false;
    bool pointsRead_ = false;
    std::string leaderName_;
    InfoValues leaderInfo_{};
    QImage ownPhoto_;
    QImage leaderPhoto_;
    bool filling_ = false;
};

// The profile editor `TFAcc2`: the fourteen contact details of the signed-in account and
// a new photo.
class TFAcc2 : public AuxWindow {
    Q_OBJECT
public:
    TFAcc2(RecordsWindowContext& windows, AccountWindowContext& online, QWidget* parent = nullptr);

    std::array<QLineEdit*, 14> Fields{};
    QPushButton* ButtonUpdate = nullptr;
    QPushButton* ButtonPhoto = nullptr;
    QPushButton* ButtonClose = nullptr;
    // The photo shown after an upload.
    const QImage& Photo() const { return photo_; }

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void UpdateClick();
    void PhotoClick();

    AccountWindowContext& online_;
    OnlineAccount& account_;
    AccountClub club_;
    std::array<QLabel*, 14> labels_{};
    QLabel* note_ = nullptr;
    QLabel* visible_ = nullptr;
    QLabel* photoLabel_ = nullptr;
    QImage photo_;
};

// Opens the account window modally; it is destroyed when it closes.
void ShowAccountWindow(QWidget* parent, RecordsWindowContext& windows, AccountWindowContext& online,
                       TFAcc1::Page page = TFAcc1::PageAccount);

} // namespace vesrin
