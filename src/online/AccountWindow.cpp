// The account window: its frame, the account page and the steps of signing in, creating
// and remembering the account. The other five pages are in AccountPages.cpp.

#include "online/AccountWindow.h"

#include "base/Cp1251.h"
#include "online/AccountFields.h"
#include "online/UserFile.h"
#include "records/WindowWords.h"
#include "table/Attention.h"
#include "words/Countries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vesrin {

namespace {

constexpr int kWidth = 620;
constexpr int kPageHeight = 380;

std::string Bytes(const QString& text) { return Utf8ToCp1251(text.toStdString()).value_or(std::string()); }

const char* LampName(int grade) {
    switch (grade) {
    case 3: return "LampG24";
    case 2: return "LampY24";
    default: return "LampR24";
    }
}

// A typed character that the field check refuses does not get into the field.
class AccountCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (const QChar c : input) {
            const std::string bytes = Bytes(QString(c));
            if (bytes.empty() || ValidateAccountField(bytes, AccountFieldKind::Character) == FieldGrade::Invalid)
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

TFAcc1::TFAcc1(RecordsWindowContext& windows, AccountWindowContext& online, QWidget* parent)
    : AuxWindow(windows, {QStringLiteral("GFormAcc1"), QStringLiteral("MyAccount")}, parent), online_(online),
      account_(online.Session.Account), service_(online.Client, online.Session.Addresses),
      club_(online.Client, online.Session.Addresses) {
    tabs_ = new QTabWidget(Content());
    for (QWidget*& page : pages_) {
        page = new QWidget;
        tabs_->addTab(page, QString());
    }
    BuildAccountPage(pages_[PageAccount]);
    BuildResultsPage(pages_[PageResults]);
    BuildTopTenPage(pages_[PageTopTen]);
    BuildPointsPage(pages_[PagePoints]);
    BuildPhotoPage(pages_[PagePhoto]);
    BuildLeaderPage(pages_[PageLeader]);
    MakeOkButton()->setObjectName(QStringLiteral("ok"));
    ShowAccountValues();
    if (account_.State != AccountState::SignedOut) ReadAfterSignIn();
}

QString TFAcc1::HeaderWord() const { return WordText(settings(), Word::AccClubTitle); }

void TFAcc1::ShowPage(Page page) { tabs_->setCurrentIndex(int(page)); }

void TFAcc1::Inform(const QString& text) {
    if (online_.Inform)
        online_.Inform(text);
    else
        ShowAttention(this, text);
}

bool TFAcc1::Ask(const QString& text) {
    if (online_.Ask) return online_.Ask(text);
    return QMessageBox::question(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TFAcc1::BuildAccountPage(QWidget* page) {
    const auto edit = [page](int maxLength) {
        auto* e = new QLineEdit(page);
        e->setMaxLength(maxLength);
        e->setValidator(new AccountCharacters(e));
        return e;
    };
    EditNick = edit(12);
    EditPassword = edit(12);
    EditCity = edit(15);
    EditEMail = edit(30);
    for (std::size_t i = 0; i < 4; ++i) {
        fieldLabels_[i] = new QLabel(page);
        fieldLampLabels_[i] = new QLabel(page);
    }
    HidePassword = new QCheckBox(page);
    HidePassword->setChecked(true);
    labelSex_ = new QLabel(page);
    ComboSex = new QComboBox(page);
    labelCountry_ = new QLabel(page);
    ComboContinent = new QComboBox(page);
    ComboCountry = new QComboBox(page);
    PlayForAccount = new QCheckBox(page);
    ButtonCreate = MakeWindowButton(page);
    ButtonSignIn = MakeWindowButton(page);
    ButtonSave = MakeWindowButton(page);
    ButtonDelete = MakeWindowButton(page);
    labelMembers_ = new QLabel(page);
    status_ = new QLabel(page);
    star_ = new QLabel(page);

    for (QLineEdit* e : {EditNick, EditPassword, EditCity, EditEMail})
        connect(e, &QLineEdit::textChanged, this, &TFAcc1::FieldsChanged);
    connect(HidePassword, &QCheckBox::toggled, this, &TFAcc1::PasswordHiddenChanged);
    connect(ComboContinent, &QComboBox::currentIndexChanged, this, &TFAcc1::ContinentChanged);
    connect(PlayForAccount, &QCheckBox::clicked, this, &TFAcc1::PlayForAccountClick);
    connect(ButtonCreate, &QPushButton::clicked, this, &TFAcc1::CreateClick);
    connect(ButtonSignIn, &QPushButton::clicked, this, &TFAcc1::SignInClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFAcc1::SaveClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFAcc1::DeleteClick);
    PasswordHiddenChanged();
    for (int c = 1; c <= ContinentCount; ++c) ComboContinent->addItem(QString());
    ComboSex->addItem(QString());
    ComboSex->addItem(QString());
    const bool remembered = ReadUserFile(online_.Session.ParentFolder).has_value();
    ButtonSave->setEnabled(!remembered);
    ButtonDelete->setEnabled(remembered);
}

// The account's values in the fields of page 1.
void TFAcc1::ShowAccountValues() {
    filling_ = true;
    const QorUser& u = account_.User;
    EditNick->setText(FileText(u.Nick));
    EditPassword->setText(FileText(u.Pw));
    EditCity->setText(u.City == "#" ? QString() : FileText(u.City));
    EditEMail->setText(u.EMail == "#" ? QString() : FileText(u.EMail));
    ComboSex->setCurrentIndex(u.Sex == 'W' ? 1 : 0);
    int continent = 1, number = 0;
    if (u.Country2.size() == 5 && u.Country2[1] == '-') {
        continent = std::clamp(u.Country2[0] - '0', 1, ContinentCount);
        number = std::atoi(u.Country2.c_str() + 2);
    }
    ComboContinent->setCurrentIndex(continent - 1);
    ContinentChanged();
    ComboCountry->setCurrentIndex(std::clamp(number, 0, ComboCountry->count() - 1));
    PlayForAccount->setChecked(account_.State == AccountState::PlayingForAccount);
    filling_ = false;
    FieldsChanged();
}

void TFAcc1::ContinentChanged() {
    const auto continent = ContinentFromDigit(ComboContinent->currentIndex() + 1);
    if (!continent) return;
    const Language language = LanguageFromIndex(settings().Language).value_or(Language::English);
    ComboCountry->clear();
    for (int n = 0; n <= CountryCount(*continent); ++n)
        ComboCountry->addItem(QString::fromUtf8(CountryName(*continent, n, language)));
}

void TFAcc1::PasswordHiddenChanged() {
    EditPassword->setEchoMode(HidePassword->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
    // The hidden password shows "#" for each character.
    EditPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
}

// Every change of the four texts grades all four and redraws their lamps; the buttons
// follow the grades.
void TFAcc1::FieldsChanged() {
    const std::array<std::pair<QLineEdit*, AccountFieldKind>, 4> fields = {{
        {EditNick, AccountFieldKind::Nick},
        {EditPassword, AccountFieldKind::Password},
        {EditCity, AccountFieldKind::City},
        {EditEMail, AccountFieldKind::EMail},
    }};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        lamps_[i] = int(ValidateAccountField(Bytes(fields[i].first->text()), fields[i].second));
        fieldLampLabels_[i]->setPixmap(QPixmap::fromImage(BuiltInPicture(QString::fromLatin1(LampName(lamps_[i])))));
    }
    const bool signedIn = account_.State != AccountState::SignedOut;
    ButtonCreate->setEnabled(!signedIn && lamps_[0] >= 2 && lamps_[2] >= 2 && lamps_[1] >= 3 && lamps_[3] >= 3);
    ButtonSignIn->setEnabled(signedIn || (lamps_[0] >= 2 && lamps_[1] >= 3));
    if (!filling_ && !signedIn) {
        // The enciphered password follows every change, as the user file will keep it.
        account_.User.PwC = EncipherPassword(Bytes(EditPassword->text()));
    }
}

void TFAcc1::TakeProfileFromFields() {
    QorUser& u = account_.User;
    u.Nick = Bytes(EditNick->text());
    u.Pw = Bytes(EditPassword->text());
    u.PwC = EncipherPassword(u.Pw);
    u.City = Bytes(EditCity->text());
    u.EMail = Bytes(EditEMail->text());
    u.Sex = ComboSex->currentIndex() == 1 ? 'W' : 'M';
    const int continent = ComboContinent->currentIndex() + 1;
    const int number = std::max(0, ComboCountry->currentIndex());
    if (const auto c = ContinentFromDigit(continent)) {
        u.Country1 = std::string(CountryName(*c, number, Language::English));
        // A country name is one word in the requests' records.
        for (char& ch : u.Country1)
            if (ch == ' ') ch = '_';
    }
    char code[32];
    std::snprintf(code, sizeof code, "%d-%03d", continent, number);
    u.Country2 = code;
}

void TFAcc1::CreateClick() {
    context_.Sound("WOpenFo");
    TakeProfileFromFields();
    QorUser& u = account_.User;
    u.DateR = QDate::currentDate().toString(QLocale().dateFormat(QLocale::ShortFormat)).toStdString();
    u.R01 = u.R02 = u.R03 = "xxx";
    u.R04 = u.R05 = u.R06 = 0;
    switch (service_.Create(u)) {
    case CreateResult::Created:
        Inform(WordText(settings(), Word::AccCreated));
        service_.SignIn(account_, u.Nick, u.Pw, PlayForAccount->isChecked());
        ReadAfterSignIn();
        break;
    case CreateResult::NickExists:
        Inform(WordText(settings(), Word::AccNickTaken));
        account_.State = AccountState::SignedOut;
        u.DateR = "00.00.0000";
        break;
    case CreateResult::Failed:
        Inform(WordText(settings(), Word::AccCantCreate));
        account_.State = AccountState::SignedOut;
        u.DateR = "00.00.0000";
        break;
    }
    FieldsChanged();
    ShowStatus();
}

void TFAcc1::SignInClick() {
    if (account_.State != AccountState::SignedOut) {
        // Signing out forgets the balance and the other counters of the session.
        account_.State = AccountState::SignedOut;
        account_.User.R04 = account_.User.R05 = account_.User.R06 = 0;
        resultsRead_ = pointsRead_ = false;
        ownPhoto_ = QImage();
        ShowResults();
        ShowPoints();
        ShowStatus();
        FieldsChanged();
        return;
    }
    const QorUser typed = [this] {
        TakeProfileFromFields();
        return account_.User;
    }();
    if (!service_.SignIn(account_, typed.Nick, typed.Pw, PlayForAccount->isChecked())) {
        context_.Sound("WWrongs");
        Inform(WordText(settings(), Word::AccLoginFailed));
        ShowStatus();
        FieldsChanged();
        return;
    }
    ReadAfterSignIn();
    ShowAccountValues();
    ShowStatus();
}

void TFAcc1::ReadAfterSignIn() {
    resultsRead_ = service_.ReadGame(account_);
    if (resultsRead_) {
        if (const auto place = club_.ReadPlace(account_.Game.Rating)) account_.Game.Place = *place;
    }
    members_ = club_.ReadCount();
    pointsRead_ = club_.ReadPoints(account_);
    const std::string own = service_.AvatarGet(account_.User.Nick);
    ownPhoto_ = QImage::fromData(QByteArray(own.data(), qsizetype(own.size())), "JPG");
    if (const auto info = club_.ReadInfo(account_.User.Nick)) account_.User.Info = *info;
    ReadLeader();
    ShowResults();
    ShowPoints();
    ShowLeader();
    ShowStatus();
}

void TFAcc1::SaveClick() {
    if (!SaveAccountToUserFile(account_, online_.Session.ParentFolder)) return;
    ButtonSave->setEnabled(false);
    ButtonDelete->setEnabled(true);
}

void TFAcc1::DeleteClick() {
    if (!DeleteUserFile(online_.Session.ParentFolder)) return;
    ButtonSave->setEnabled(true);
    ButtonDelete->setEnabled(false);
}

void TFAcc1::PlayForAccountClick() {
    if (account_.State == AccountState::SignedOut) return;
    account_.State = PlayForAccount->isChecked() ? AccountState::PlayingForAccount : AccountState::SignedIn;
    ShowStatus();
}

QString TFAcc1::StarPicture() const { return QString::fromLatin1(AccountStarPicture(account_.State)); }

// The status icon (the account emblem with the state's lamp), the star, the sign-in
// button's caption and the club's size.
void TFAcc1::ShowStatus() {
    QImage emblem = BuiltInPicture(QStringLiteral("Account48")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!emblem.isNull()) {
        QPainter painter(&emblem);
        painter.drawImage(24, 0, BuiltInPicture(QString::fromLatin1(LampName(int(account_.State)))));
    }
    status_->setPixmap(QPixmap::fromImage(emblem));
    star_->setPixmap(QPixmap::fromImage(BuiltInPicture(StarPicture())));
    const bool signedIn = account_.State != AccountState::SignedOut;
    ButtonSignIn->setText(WordText(settings(), signedIn ? Word::AccSignOut : Word::AccLogin));
    PlayForAccount->setChecked(account_.State == AccountState::PlayingForAccount);
    for (QLineEdit* e : {EditNick, EditPassword}) e->setReadOnly(signedIn);
    labelMembers_->setText(WordText(settings(), Word::AccClubMembers) +
                           (members_ ? QString::number(*members_) : (signedIn ? WordText(settings(), Word::AccNoConnect) : QString())));
}

QString TFAcc1::MembersText() const { return labelMembers_->text(); }

void TFAcc1::SetAccountTexts() {
    const Word labels[4] = {Word::AccNick, Word::AccPassword, Word::AccCity, Word::AccEMail};
    const int left = 10, labelWidth = 130, editLeft = left + labelWidth + 6, editWidth = 200;
    for (std::size_t i = 0; i < 4; ++i) {
        fieldLabels_[i]->setText(WordText(settings(), labels[i]) + QLatin1Char(':'));
        StyleLabel(*fieldLabels_[i], 15);
        fieldLabels_[i]->setFont(FitFontToWidth(fieldLabels_[i]->font(), fieldLabels_[i]->text(), labelWidth));
        const int top = 12 + int(i) * 36;
        fieldLabels_[i]->setGeometry(left, top, labelWidth, 26);
        fieldLampLabels_[i]->setGeometry(editLeft + editWidth + 6, top + 1, 24, 24);
    }
    EditNick->setGeometry(editLeft, 12, editWidth, 26);
    EditPassword->setGeometry(editLeft, 48, editWidth, 26);
    EditCity->setGeometry(editLeft, 84, editWidth, 26);
    EditEMail->setGeometry(editLeft, 120, editWidth, 26);
    HidePassword->setText(WordText(settings(), Word::AccHidePassword));
    HidePassword->setGeometry(editLeft + editWidth + 36, 48, 200, 26);

    labelSex_->setText(WordText(settings(), Word::AccSex) + QLatin1Char(':'));
    StyleLabel(*labelSex_, 15);
    labelSex_->setGeometry(left, 160, labelWidth, 26);
    ComboSex->setItemText(0, WordText(settings(), Word::AccMan));
    ComboSex->setItemText(1, WordText(settings(), Word::AccWoman));
    ComboSex->setGeometry(editLeft, 160, editWidth, 26);
    labelCountry_->setText(WordText(settings(), Word::AccCountry) + QLatin1Char(':'));
    StyleLabel(*labelCountry_, 15);
    labelCountry_->setGeometry(left, 196, labelWidth, 26);
    for (int c = 1; c <= ContinentCount; ++c)
        ComboContinent->setItemText(c - 1, WordText(settings(), ContinentWord(*ContinentFromDigit(c))));
    ComboContinent->setGeometry(editLeft, 196, 150, 26);
    ComboCountry->setGeometry(editLeft + 156, 196, 250, 26);
    PlayForAccount->setText(WordText(settings(), Word::AccPlayGlobalRating));
    PlayForAccount->setGeometry(editLeft, 232, 300, 26);

    ButtonCreate->setText(WordText(settings(), Word::AccCreateAccount));
    ButtonSave->setText(WordText(settings(), Word::AccSave));
    ButtonDelete->setText(WordText(settings(), Word::AccDelete));
    const int buttonWidth = (kWidth - 40 - 30) / 4;
    int x = left;
    for (QPushButton* b : {ButtonCreate, ButtonSignIn, ButtonSave, ButtonDelete}) {
        StyleButton(*b, 30);
        b->setGeometry(x, 272, buttonWidth, 30);
        x += buttonWidth + 10;
    }
    StyleLabel(*labelMembers_, 15);
    labelMembers_->setGeometry(left, 312, 300, 26);
    status_->setGeometry(kWidth - 40 - 60, 100, 48, 48);
    star_->setGeometry(kWidth - 40 - 48, 160, 24, 24);
    ShowStatus();
}

void TFAcc1::SetTexts() {
    setWindowTitle(WordText(settings(), Word::AccMyAccount));
    const Word titles[PageCount] = {Word::AccMyAccount, Word::AccMyResults, Word::AccTopTenTab,
                                    Word::AccPointsPage, Word::AccPhotoPage, Word::AccPresident};
    for (int i = 0; i < PageCount; ++i) tabs_->setTabText(i, WordText(settings(), titles[i]));
    tabs_->setFont(DecorFont(14, true));
    tabs_->setGeometry(10, 6, kWidth - 20, kPageHeight);
    SetAccountTexts();
    SetPageTexts();
    if (auto* ok = Content()->findChild<QPushButton*>(QStringLiteral("ok"))) PlaceOkButtonLast(*ok, kWidth, kPageHeight + 14);
}

void ShowAccountWindow(QWidget* parent, RecordsWindowContext& windows, AccountWindowContext& online, TFAcc1::Page page) {
    TFAcc1 window(windows, online, parent);
    window.ShowPage(page);
    window.exec();
}

} // namespace vesrin
