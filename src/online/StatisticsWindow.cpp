#include "online/StatisticsWindow.h"

#include "base/Cp1251.h"
#include "online/AccountFields.h"
#include "online/OnlineStatistics.h"
#include "records/WindowWords.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesrin {

namespace {

constexpr int kWidth = 520;
constexpr int kRowHeight = 28;

// The like name follows the world top ten's nick rules: 2 to 12 characters of the
// allowed set (Cyrillic letters included).
bool LikeNameValid(const std::string& bytes) {
    if (bytes.size() < 2 || bytes.size() > 12) return false;
    for (const char c : bytes)
        if (ValidateAccountField(std::string_view(&c, 1), AccountFieldKind::Character) == FieldGrade::Invalid) return false;
    return true;
}

} // namespace

std::optional<QorStat> ReadWorldStatistics(ServiceClient& client, const std::string& address) {
    // This read must not hold the window up: from now on the shared client gives up
    // after the short time-out.
    client.SetReadTimeout(ServiceClient::kShortReadTimeoutMs);
    const ServiceReply reply = client.ServicePostFields(address, {{"gid", std::to_string(kServiceGameId)}});
    if (!reply.Connected) return std::nullopt;
    return ReadStatisticsReply(reply.Body, kServiceGameId);
}

TFStat::TFStat(RecordsWindowContext& windows, StatisticsWindowContext& stats, QWidget* parent)
    : AuxWindow(windows, {}, parent), stats_(stats) {
    for (int row = 0; row < Rows; ++row) {
        labels_[std::size_t(row)] = new QLabel(Content());
        values_[std::size_t(row)] = new QLabel(Content());
        values_[std::size_t(row)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    note_ = new QLabel(Content());
    note_->setAlignment(Qt::AlignCenter);
    like_ = MakeWindowButton(Content());
    connect(like_, &QPushButton::clicked, this, &TFStat::LikeClick);
    MakeOkButton()->setObjectName(QStringLiteral("ok"));
    stat_ = ReadWorldStatistics(stats_.Client, stats_.Address);
}

QString TFStat::HeaderWord() const { return WordText(settings(), Word::StatCaption); }
QString TFStat::LabelText(int row) const { return labels_[std::size_t(row)]->text(); }
QString TFStat::ValueText(int row) const { return values_[std::size_t(row)]->text(); }

void TFStat::ShowValues() {
    for (QLabel* value : values_) value->clear();
    if (!stat_) {
        values_[0]->setText(WordText(settings(), Word::AccNoConnect));
        return;
    }
    const QorStat& s = *stat_;
    values_[0]->setText(QString::number(s.Stat1));
    values_[1]->setText(QString::number(s.Stat2));
    values_[2]->setText(QString::number(s.Stat3));
    values_[3]->setText(FileText(s.Stat4));
    for (int i = 0; i < 6; ++i) values_[std::size_t(4 + i)]->setText(QString::number(s.StatX[std::size_t(i)]));
}

void TFStat::SetTexts() {
    const Settings& o = settings();
    // The title names the game; the header says what the window shows.
    setWindowTitle(WordText(o, Word::TitleMixed));
    const Word rows[Rows] = {Word::StatStarts,       Word::StatUniqueStarts, Word::StatLikes,      Word::StatLastLike,
                             Word::StatGamesWithPc1, Word::StatCyclesWithPc, Word::StatPeopleWins, Word::StatPeopleLosses,
                             Word::StatGamesNet,     Word::StatGamesOnline};
    const int valueWidth = 150;
    const int labelWidth = kWidth - 30 - valueWidth;
    for (int row = 0; row < Rows; ++row) {
        QLabel& label = *labels_[std::size_t(row)];
        QLabel& value = *values_[std::size_t(row)];
        label.setText(WordText(o, rows[row]) + QLatin1Char(':'));
        StyleLabel(label, 16);
        label.setFont(FitFontToWidth(label.font(), label.text(), labelWidth));
        StyleLabel(value, 17, true, Design().Look == AuxLook::Purple ? QColor() : QColor(0, 0, 128));
        label.setGeometry(10, 8 + row * kRowHeight, labelWidth, kRowHeight);
        value.setGeometry(kWidth - 10 - valueWidth, 8 + row * kRowHeight, valueWidth, kRowHeight);
    }
    ShowValues();
    const int below = 8 + Rows * kRowHeight + 6;
    note_->setText(WordText(o, Word::StatSinceVersion));
    StyleLabel(*note_, 13);
    note_->setGeometry(10, below, kWidth - 20, 22);
    like_->setText(WordText(o, Word::StatILikeThisGame));
    StyleButton(*like_, 30);
    like_->setGeometry(10, below + 28, kWidth - 20, 30);
    like_->setEnabled(!o.StatsVoted);
    if (auto* ok = Content()->findChild<QPushButton*>(QStringLiteral("ok"))) PlaceOkButtonLast(*ok, kWidth, below + 68);
}

void TFStat::LikeClick() {
    Settings& o = context_.Values;
    if (o.StatsVoted) return;
    if (o.TopTenNick == "Incognito") {
        const QString word = WordText(o, Word::WorldNick);
        for (;;) {
            const std::optional<QString> name =
                stats_.AskName ? stats_.AskName(word, word) : [&]() -> std::optional<QString> {
                    bool ok = false;
                    const QString text = QInputDialog::getText(this, word, word, QLineEdit::Normal, QString(), &ok);
                    return ok ? std::optional<QString>(text) : std::nullopt;
                }();
            if (!name) return;
            const std::string bytes = Utf8ToCp1251(name->toStdString()).value_or(std::string());
            if (!LikeNameValid(bytes)) continue;
            o.TopTenNick = bytes.substr(0, 12);
            break;
        }
    }
    if (!SendLike(stats_.Client, stats_.Address, o.TopTenNick)) return;
    like_->setEnabled(false);
    if (stat_) {
        stat_->Stat3 += 1;
        stat_->Stat4 = o.TopTenNick;
        ShowValues();
    }
    o.StatsVoted = true;
    if (stats_.SaveSettings) stats_.SaveSettings();
}

void ShowWorldStatistics(QWidget* parent, RecordsWindowContext& windows, StatisticsWindowContext& stats) {
    TFStat window(windows, stats, parent);
    window.exec();
}

} // namespace vesrin
