// The account window's pages beyond the account itself: the results, the club's top ten,
// the points and their transfer, the own photo and the leader's contacts; and the
// profile editor.

#include "online/AccountWindow.h"

#include "base/Cp1251.h"
#include "online/AccountFields.h"
#include "records/WindowWords.h"
#include "table/Attention.h"
#include "words/Countries.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

#include <cstdlib>
#include <functional>

namespace vesrin {

namespace {

constexpr int kPageWidth = 600;
constexpr int kPhotoWidth = 200;
constexpr int kPhotoHeight = 250;

std::string Bytes(const QString& text) { return Utf8ToCp1251(text.toStdString()).value_or(std::string()); }

QImage JpegImage(const std::string& bytes) {
    return QImage::fromData(QByteArray(bytes.data(), qsizetype(bytes.size())), "JPG");
}

void ShowPhoto(QLabel& label, const QImage& photo) {
    if (photo.isNull()) {
        label.setPixmap(QPixmap());
        return;
    }
    label.setPixmap(QPixmap::fromImage(photo.scaled(label.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Rows of the leader's contacts that are copied (the others are addresses to open).
bool CopiedRow(int row) { return row == 2 || row == 3 || row == 4 || row == 6 || row == 9; }

// A label that reports a click (the leader's contact rows).
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && click_) click_();
    }

private:
    std::function<void()> click_;
};

const Word kLeaderRows[14] = {Word::AccInfoName,  Word::AccInfoLastName, Word::AccInfoAbout, Word::AccInfoPhone,
                              Word::AccEMail,     Word::AccInfoWebSite,  Word::AccSkype,     Word::AccOk,
                              Word::AccVk,        Word::AccTelegram,     Word::AccFacebook,  Word::AccTwitter,
                              Word::AccInstagram, Word::AccYouTube};

const Word kEditorRows[14] = {Word::AccYourName,     Word::AccYourLastName,  Word::AccAboutYouBrief, Word::AccYourPhone,
                              Word::AccYourEmail,    Word::AccYourWebSite,   Word::AccYourSkype,     Word::AccYourOk,
                              Word::AccYourVk,       Word::AccYourTelegram,  Word::AccYourFacebook,  Word::AccYourTwitter,
                              Word::AccYourInstagram, Word::AccYourYouTube};

} // namespace

void TFAcc1::BuildResultsPage(QWidget* page) {
    infoTitle_ = new QLabel(page);
    for (std::size_t i = 0; i < resultLabels_.size(); ++i) {
        resultLabels_[i] = new QLabel(page);
        resultValues_[i] = new QLabel(page);
        resultValues_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ButtonRefreshResults = MakeWindowButton(page);
    connect(ButtonRefreshResults, &QPushButton::clicked, this, &TFAcc1::RefreshResultsClick);
}

void TFAcc1::BuildTopTenPage(QWidget* page) {
    TopTable = new QTableWidget(10, 5, page);
    TopTable->verticalHeader()->setVisible(false);
    TopTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TopTable->setSelectionMode(QAbstractItemView::NoSelection);
    ButtonRefreshTop = MakeWindowButton(page);
    connect(ButtonRefreshTop, &QPushButton::clicked, this, &TFAcc1::RefreshTopClick);
}

void TFAcc1::BuildPointsPage(QWidget* page) {
    pointsLabel_ = new QLabel(page);
    pointsValue_ = new QLabel(page);
    ButtonRefreshPoints = MakeWindowButton(page);
    receiverLabel_ = new QLabel(page);
    EditReceiver = new QLineEdit(page);
    EditReceiver->setMaxLength(12);
    amountLabel_ = new QLabel(page);
    SpinAmount = new QSpinBox(page);
    SpinAmount->setRange(0, 1000000000);
    ButtonTransfer = MakeWindowButton(page);
    connect(ButtonRefreshPoints, &QPushButton::clicked, this, &TFAcc1::RefreshPointsClick);
    connect(ButtonTransfer, &QPushButton::clicked, this, &TFAcc1::TransferClick);
}

void TFAcc1::BuildPhotoPage(QWidget* page) {
    ownPhotoLabel_ = new QLabel(page);
    ownPhotoLabel_->setFrameShape(QFrame::Box);
    ownPhotoLabel_->setAlignment(Qt::AlignCenter);
    photoNote_ = new QLabel(page);
    photoNote_->setWordWrap(true);
    ButtonRefreshPhoto = MakeWindowButton(page);
    connect(ButtonRefreshPhoto, &QPushButton::clicked, this, &TFAcc1::RefreshPhotoClick);
}

void TFAcc1::BuildLeaderPage(QWidget* page) {
    leaderPhotoLabel_ = new QLabel(page);
    leaderPhotoLabel_->setFrameShape(QFrame::Box);
    leaderPhotoLabel_->setAlignment(Qt::AlignCenter);
    leaderNick_ = new QLabel(page);
    for (std::size_t i = 0; i < leaderLabels_.size(); ++i) {
        leaderLabels_[i] = new QLabel(page);
        leaderValues_[i] = new ClickLabel(page, [this, i] { LeaderRowClick(int(i)); });
    }
}

void TFAcc1::SetPageTexts() {
    const Settings& o = settings();
    const int rowHeight = 30;
    // Page 2.
    infoTitle_->setText(WordText(o, Word::AccGamesInfo));
    StyleLabel(*infoTitle_, 17, true);
    infoTitle_->setGeometry(10, 8, kPageWidth - 20, 28);
    const Word results[7] = {Word::AccPlayedGames, Word::AccPlayedCycles, Word::AccRating,      Word::AccPlace,
                             Word::AccBestScore,   Word::AccCurrentDeal,  Word::AccCurrentScore};
    for (std::size_t i = 0; i < resultLabels_.size(); ++i) {
        resultLabels_[i]->setText(WordText(o, results[i]) + QLatin1Char(':'));
        StyleLabel(*resultLabels_[i], 15);
        StyleLabel(*resultValues_[i], 16, true, QColor(0, 0, 128));
        const int top = 44 + int(i) * rowHeight;
        resultLabels_[i]->setGeometry(20, top, 330, rowHeight);
        resultValues_[i]->setGeometry(360, top, 200, rowHeight);
    }
    ButtonRefreshResults->setText(WordText(o, Word::AccRefresh));
    StyleButton(*ButtonRefreshResults, 30);
    ButtonRefreshResults->setGeometry(20, 44 + 7 * rowHeight + 10, 200, 30);
    ShowResults();

    // Page 3.
    const Word columns[5] = {Word::AccPlace, Word::AccPlayer, Word::AccCountry, Word::AccCity, Word::AccRating};
    for (int c = 0; c < 5; ++c) TopTable->setHorizontalHeaderItem(c, new QTableWidgetItem(WordText(o, columns[c])));
    TopTable->setGeometry(8, 8, kPageWidth - 16, 290);
    TopTable->setFont(DecorFont(13));
    // Ten rows and five columns fit without scrolling; the rating takes what is left.
    TopTable->verticalHeader()->setDefaultSectionSize(25);
    TopTable->horizontalHeader()->setStretchLastSection(true);
    const int widths[4] = {50, 140, 150, 120};
    for (int c = 0; c < 4; ++c) TopTable->setColumnWidth(c, widths[c]);
    ButtonRefreshTop->setText(WordText(o, Word::AccRefresh));
    StyleButton(*ButtonRefreshTop, 30);
    ButtonRefreshTop->setGeometry(8, 306, 200, 30);
    ShowTopTen();

    // Page 4.
    pointsLabel_->setText(WordText(o, Word::AccBalance));
    StyleLabel(*pointsLabel_, 17);
    pointsLabel_->setGeometry(20, 20, 160, 30);
    StyleLabel(*pointsValue_, 20, true, QColor(0, 0, 128));
    pointsValue_->setGeometry(180, 20, 300, 30);
    ButtonRefreshPoints->setText(WordText(o, Word::AccRefresh));
    StyleButton(*ButtonRefreshPoints, 30);
    ButtonRefreshPoints->setGeometry(20, 60, 200, 30);
    receiverLabel_->setText(WordText(o, Word::AccTransferTo));
    StyleLabel(*receiverLabel_, 15);
    receiverLabel_->setGeometry(20, 120, 400, 28);
    EditReceiver->setGeometry(20, 152, 200, 26);
    amountLabel_->setText(WordText(o, Word::AccAmount));
    StyleLabel(*amountLabel_, 15);
    amountLabel_->setGeometry(240, 120, 150, 28);
    SpinAmount->setGeometry(240, 152, 120, 26);
    ButtonTransfer->setText(WordText(o, Word::AccTransfer));
    StyleButton(*ButtonTransfer, 30);
    ButtonTransfer->setGeometry(20, 196, 200, 30);
    ShowPoints();

    // Page 5.
    ownPhotoLabel_->setGeometry(20, 16, kPhotoWidth, kPhotoHeight);
    photoNote_->setText(WordText(o, Word::AccPhotoFormat));
    StyleLabel(*photoNote_, 14);
    photoNote_->setGeometry(240, 16, kPageWidth - 260, 90);
    ButtonRefreshPhoto->setText(WordText(o, Word::AccRefresh));
    StyleButton(*ButtonRefreshPhoto, 30);
    ButtonRefreshPhoto->setGeometry(240, 120, 200, 30);
    ShowPhoto(*ownPhotoLabel_, ownPhoto_);

    // Page 6.
    leaderPhotoLabel_->setGeometry(10, 34, 160, 200);
    StyleLabel(*leaderNick_, 17, true, QColor(128, 0, 0));
    leaderNick_->setGeometry(10, 4, 300, 26);
    for (std::size_t i = 0; i < leaderLabels_.size(); ++i) {
        leaderLabels_[i]->setText(WordText(o, kLeaderRows[i]) + QLatin1Char(':'));
        StyleLabel(*leaderLabels_[i], 13);
        StyleLabel(*leaderValues_[i], 13, false, QColor(0, 0, 160));
        const int top = 34 + int(i) * 22;
        leaderLabels_[i]->setGeometry(180, top, 130, 22);
        leaderValues_[i]->setGeometry(316, top, kPageWidth - 326, 22);
    }
    ShowLeader();
}

QString TFAcc1::ResultText(int row) const { return resultValues_[std::size_t(row)]->text(); }
QString TFAcc1::PointsText() const { return pointsValue_->text(); }
QString TFAcc1::LeaderText(int row) const { return leaderValues_[std::size_t(row)]->text(); }

void TFAcc1::ShowResults() {
    const QorGame& g = account_.Game;
    const bool shown = resultsRead_ && account_.State != AccountState::SignedOut;
    const QString values[7] = {QString::number(g.Kon),
                               QString::number(g.Sessions),
                               QString::fromStdString(AccountRatingText(g.Rating)),
                               g.Place > 0 ? QString::number(g.Place) : QStringLiteral("-"),
                               QString::number(g.Best),
                               QString::number(g.KonL),
                               QString::number(g.Score)};
    for (std::size_t i = 0; i < resultValues_.size(); ++i) resultValues_[i]->setText(shown ? values[i] : QString());
    if (!shown && account_.State != AccountState::SignedOut) resultValues_[0]->setText(WordText(settings(), Word::AccNoConnect));
}

void TFAcc1::ShowPoints() {
    if (account_.State == AccountState::SignedOut) {
        pointsValue_->clear();
    } else if (!pointsRead_) {
        pointsValue_->setText(WordText(settings(), Word::AccNoConnect));
    } else {
        pointsValue_->setText(QString::number(account_.User.R04) + QLatin1Char(' ') + WordText(settings(), Word::EndQors));
    }
    const bool signedIn = account_.State != AccountState::SignedOut;
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonRefreshPoints, ButtonTransfer, EditReceiver, SpinAmount})
        w->setEnabled(signedIn);
    ButtonRefreshResults->setEnabled(signedIn);
    ButtonRefreshPhoto->setEnabled(signedIn);
}

void TFAcc1::ShowTopTen() {
    TopTable->clearContents();
    if (!top_) {
        TopTable->setItem(0, 1, new QTableWidgetItem(WordText(settings(), Word::AccNoConnect)));
        return;
    }
    for (std::size_t i = 0; i < top_->size() && i < 10; ++i) {
        const AccountTopEntry& e = (*top_)[i];
        const int row = int(i);
        QString country = FileText(e.Country);
        // The list gives the country code; the player reads its name.
        if (e.Country.size() == 5 && e.Country[1] == '-') {
            const Language language = LanguageFromIndex(settings().Language).value_or(Language::English);
            if (const auto continent = ContinentFromDigit(e.Country[0] - '0'))
                country = QString::fromUtf8(CountryName(*continent, std::atoi(e.Country.c_str() + 2), language));
        }
        country.replace(QLatin1Char('_'), QLatin1Char(' '));
        const QString cells[5] = {QString::number(i + 1), FileText(e.Nick), country, FileText(e.City),
                                  QString::fromStdString(AccountRatingText(e.Rating))};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0 || c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TopTable->setItem(row, c, item);
        }
    }
}

void TFAcc1::ShowLeader() {
    leaderNick_->setText(FileText(leaderName_));
    for (std::size_t i = 0; i < leaderValues_.size(); ++i) leaderValues_[i]->setText(FileText(leaderInfo_[i]));
    ShowPhoto(*leaderPhotoLabel_, leaderPhoto_);
    ShowPhoto(*ownPhotoLabel_, ownPhoto_);
}

// The leader of the club's top ten: contacts and picture.
void TFAcc1::ReadLeader() {
    top_ = club_.ReadTopTen();
    leaderName_.clear();
    leaderInfo_ = {};
    leaderPhoto_ = QImage();
    if (top_ && !top_->empty()) {
        leaderName_ = top_->front().Nick;
        if (const auto info = club_.ReadInfo(leaderName_)) leaderInfo_ = *info;
        leaderPhoto_ = JpegImage(service_.AvatarGet(leaderName_));
    }
    ShowTopTen();
}

void TFAcc1::RefreshResultsClick() {
    resultsRead_ = service_.ReadGame(account_);
    if (resultsRead_) {
        if (const auto place = club_.ReadPlace(account_.Game.Rating)) account_.Game.Place = *place;
    }
    ShowResults();
}

void TFAcc1::RefreshTopClick() {
    top_ = club_.ReadTopTen();
    ShowTopTen();
}

void TFAcc1::RefreshPointsClick() {
    pointsRead_ = club_.ReadPoints(account_);
    ShowPoints();
}

void TFAcc1::TransferClick() {
    const Settings& o = settings();
    const long long amount = SpinAmount->value();
    const QString receiver = EditReceiver->text().trimmed();
    if (amount > account_.User.R04) {
        Inform(WordText(o, Word::AccNotEnoughQors));
        return;
    }
    if (amount == 0) {
        Inform(WordText(o, Word::AccEmptyTransfer));
        return;
    }
    const QString question = WordText(o, Word::AccTransferAsk) + QStringLiteral(" \"") + receiver + QStringLiteral("\" ") +
                             QString::number(amount) + QLatin1Char(' ') + WordText(o, Word::EndQors) + QLatin1Char('?');
    if (!Ask(question)) return;
    switch (club_.Transfer(account_, Bytes(receiver), amount)) {
    case TransferOutcome::Done: Inform(WordText(o, Word::AccTransferDone)); break;
    case TransferOutcome::NotEnough: Inform(WordText(o, Word::AccNotEnoughQors)); break;
    case TransferOutcome::NoSuchMember: Inform(WordText(o, Word::AccNoSuchMember)); break;
    case TransferOutcome::NoConnect: Inform(WordText(o, Word::AccNoConnectMark)); break;
    }
    pointsRead_ = true;
    ShowPoints();
}

void TFAcc1::RefreshPhotoClick() {
    {
        TFAcc2 editor(context_, online_, this);
        editor.exec();
    }
    ownPhoto_ = JpegImage(service_.AvatarGet(account_.User.Nick));
    ReadLeader();
    ShowLeader();
}

void TFAcc1::LeaderRowClick(int row) {
    const QString text = leaderValues_[std::size_t(row)]->text();
    if (text.isEmpty()) return;
    if (CopiedRow(row)) {
        QGuiApplication::clipboard()->setText(text);
        Inform(WordText(settings(), Word::AccCopied));
    } else if (online_.OpenAddress) {
        online_.OpenAddress(text);
    } else {
        QDesktopServices::openUrl(QUrl::fromUserInput(text));
    }
}

// --- the profile editor ---

TFAcc2::TFAcc2(RecordsWindowContext& windows, AccountWindowContext& online, QWidget* parent)
    : AuxWindow(windows, {}, parent), online_(online), account_(online.Session.Account),
      club_(online.Client, online.Session.Addresses) {
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        labels_[i] = new QLabel(Content());
        Fields[i] = new QLineEdit(Content());
        Fields[i]->setMaxLength(120);
        Fields[i]->setText(FileText(account_.User.Info[i]));
    }
    note_ = new QLabel(Content());
    note_->setWordWrap(true);
    visible_ = new QLabel(Content());
    visible_->setWordWrap(true);
    photoLabel_ = new QLabel(Content());
    photoLabel_->setFrameShape(QFrame::Box);
    ButtonUpdate = MakeWindowButton(Content());
    ButtonPhoto = MakeWindowButton(Content());
    ButtonClose = MakeWindowButton(Content());
    connect(ButtonUpdate, &QPushButton::clicked, this, &TFAcc2::UpdateClick);
    connect(ButtonPhoto, &QPushButton::clicked, this, &TFAcc2::PhotoClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFAcc2::HeaderWord() const { return WordText(settings(), Word::AccAboutMe); }

void TFAcc2::SetTexts() {
    const Settings& o = settings();
    setWindowTitle(WordText(o, Word::AccAboutMe));
    const int width = 640;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        labels_[i]->setText(WordText(o, kEditorRows[i]) + QLatin1Char(':'));
        StyleLabel(*labels_[i], 13);
        labels_[i]->setFont(FitFontToWidth(labels_[i]->font(), labels_[i]->text(), 190));
        const int top = 8 + int(i) * 26;
        labels_[i]->setGeometry(10, top, 190, 24);
        Fields[i]->setGeometry(204, top, 220, 24);
    }
    photoLabel_->setGeometry(width - 10 - 160, 8, 160, 200);
    ShowPhoto(*photoLabel_, photo_);
    note_->setText(WordText(o, Word::AccPhotoFormat));
    StyleLabel(*note_, 12);
    note_->setGeometry(width - 10 - 190, 214, 190, 80);
    const int below = 8 + 14 * 26 + 6;
    visible_->setText(WordText(o, Word::AccInfoVisible));
    StyleLabel(*visible_, 13);
    visible_->setGeometry(10, below, width - 20, 24);
    ButtonUpdate->setText(WordText(o, Word::AccUpdateInfo));
    ButtonPhoto->setText(WordText(o, Word::AccRefreshPhoto));
    ButtonClose->setText(WordText(o, Word::AccClose));
    const int buttonWidth = (width - 40) / 3;
    int x = 10;
    for (QPushButton* b : {ButtonUpdate, ButtonPhoto, ButtonClose}) {
        StyleButton(*b, 30);
        b->setGeometry(x, below + 30, buttonWidth, 30);
        x += buttonWidth + 10;
    }
    SetContentSize(width, below + 70);
}

void TFAcc2::UpdateClick() {
    InfoValues info;
    for (std::size_t i = 0; i < Fields.size(); ++i) info[i] = CleanInfoText(Bytes(Fields[i]->text()));
    if (!club_.SaveInfo(account_, info)) {
        const QString text = WordText(settings(), Word::AccNoConnectMark);
        if (online_.Inform) online_.Inform(text); else ShowAttention(this, text);
        return;
    }
    ButtonUpdate->setEnabled(false);
    if (const auto read = club_.ReadInfo(account_.User.Nick)) account_.User.Info = *read;
}

void TFAcc2::PhotoClick() {
    const QString file = online_.ChooseJpeg
                             ? online_.ChooseJpeg()
                             : QFileDialog::getOpenFileName(this, WordText(settings(), Word::AccRefreshPhoto), QString(),
                                                            QStringLiteral("JPEG (*.jpg *.jpeg)"));
    if (file.isEmpty()) return;
    QFile in(file);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.read(512 * 1024) : QByteArray();
    const QImage picture = QImage::fromData(bytes, "JPG");
    AccountService service(online_.Client, online_.Session.Addresses);
    const bool uploaded =
        !picture.isNull() && service.AvatarUpload(account_, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!uploaded) {
        const QString text = WordText(settings(), picture.isNull() ? Word::AccPhotoFormat : Word::AccPhotoUploadFailed);
        if (online_.Inform) online_.Inform(text); else ShowAttention(this, text);
        return;
    }
    photo_ = JpegImage(service.AvatarGet(account_.User.Nick));
    ShowPhoto(*photoLabel_, photo_);
    ButtonPhoto->setEnabled(false);
}

} // namespace vesrin
