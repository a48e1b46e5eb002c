#include "online/ViewerWindow.h"

#include "base/FileBytes.h"
#include "online/PassportWindow.h"
#include "online/ServiceReplies.h"
#include "online/WorldPictures.h"
#include "online/WorldService.h"
#include "records/RecordsFile.h"
#include "records/WindowWords.h"
#include "words/Countries.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace vesrin {

namespace {

constexpr int kWidth = 640;
constexpr int kTabSize = 46;
constexpr int kBlockLeft = 10;
constexpr int kRefreshDelayMs = 10000;

// The pictures of the seven tabs.
constexpr const char* kTabPictures[kListKinds] = {"Account48", "StarY0", "Windows", "Android", "GTour48", "GClubA",
                                                   "GClubB"};

int Index(ListKind kind) { return static_cast<int>(kind) - 1; }

// The fixed title of each list.
constexpr Word kTitles[kListKinds] = {Word::WorldTitleAccountRating,    Word::WorldTitleAccountCycle,
                                      Word::WorldTitleWindowsCycle,     Word::WorldTitleAndroidCycle,
                                      Word::FixedTitleOnlineTournament, Word::FixedTitleLocalGames,
                                      Word::FixedTitleNetGames};

QString Bytes(std::string_view cp1251) { return FileText(cp1251); }

// The place, flag, face, nick, city and score of a world record.
WorldRow RecordRow(const QorRecord& r) {
    WorldRow row;
    row.Place = QStringLiteral("%1.").arg(r.Place);
    row.Flag = ViewerFlag(r.Country);
    row.Face = FacePicture(r.R07.empty() ? 'W' : r.R07[0]);
    row.Nick = Bytes(r.Nick);
    row.Where = IsShownNick(r.City) ? Bytes(r.City) : QString();
    row.Value = QString::number(r.Score);
    return row;
}

// The country's name for the settings' language: a country code names its entry of the
// lists, any other text is shown as it is.
QString CountryText(std::string_view country, const Settings& settings) {
    const auto code = ParseCountryCode(country);
    const auto continent = code ? ContinentFromDigit(code->Continent) : std::nullopt;
    if (!continent) return Bytes(country);
    const Language language = LanguageFromIndex(settings.Language).value_or(Language::English);
    const std::string_view name = CountryName(*continent, code->Number, language);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

WorldRow Heading(const QString& nick, const QString& where, const QString& value) {
    WorldRow row;
    row.Heading = true;
    row.Nick = nick;
    row.Where = where;
    row.Value = value;
    return row;
}

// A name field of the records file as shown: blanks trimmed, an empty slot ("#...") none.
QString RecordsName(std::string_view field) {
    const QString name = Bytes(field).trimmed();
    return name.isEmpty() || name.startsWith(QLatin1Char('#')) ? QString() : name;
}

} // namespace

TFormServerRead::TFormServerRead(WorldWindowContext& world, ListKind kind, QWidget* parent)
    : AuxWindow(world.Records, {}, parent), world_(world), kind_(kind) {
    setObjectName(QStringLiteral("TFormServerRead"));
    QWidget* page = Content();
    for (int i = 0; i < kListKinds; ++i) {
        auto* tab = new QToolButton(page);
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        tab->setIconSize(QSize(36, 36));
        tab->setIcon(QPixmap::fromImage(BuiltInPicture(QString::fromLatin1(kTabPictures[i]))));
        connect(tab, &QToolButton::clicked, this, [this, i] { SelectKind(static_cast<ListKind>(i + 1)); });
        Tabs[std::size_t(i)] = tab;
    }
    const char keys[3] = {'s', 'r', 'k'};
    for (std::size_t i = 0; i < OrderButtons.size(); ++i) {
        OrderButtons[i] = MakeWindowButton(page);
        const char key = keys[i];
        connect(OrderButtons[i], &QPushButton::clicked, this, [this, key] { SelectTournamentOrder(key); });
    }
    title_ = new QLabel(page);
    title_->setAlignment(Qt::AlignCenter);
    placeLine_ = new QLabel(page);
    placeLine_->setAlignment(Qt::AlignCenter);
    top_ = new WorldListBlock(page);
    near_ = new WorldListBlock(page);
    RefreshButton = MakeWindowButton(page);
    PassportButton = MakeWindowButton(page);
    CloseButton = MakeWindowButton(page);
    connect(RefreshButton, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(PassportButton, &QPushButton::clicked, this, [this] { PassportClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    Timer1.setSingleShot(true);
    Timer1.setInterval(kRefreshDelayMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { RefreshButton->setVisible(true); });
}

QString TFormServerRead::HeaderWord() const { return WordText(settings(), Word::WorldTopTen); }

QString TFormServerRead::Title() const { return title_->text(); }

QString TFormServerRead::PlaceLine() const { return placeLine_->isHidden() ? QString() : placeLine_->text(); }

bool TFormServerRead::NearShown() const { return !near_->isHidden(); }

void TFormServerRead::SetTexts() {
    const Settings& s = settings();
    setWindowTitle(WordText(s, Word::WorldTopTen));
    for (int i = 0; i < kListKinds; ++i) Tabs[std::size_t(i)]->setToolTip(WordText(s, kTitles[i]));
    const Word orders[3] = {Word::TourScore, Word::TourRating, Word::TourGames};
    for (std::size_t i = 0; i < OrderButtons.size(); ++i) {
        OrderButtons[i]->setText(WordText(s, orders[i]));
        StyleButton(*OrderButtons[i], 26);
    }
    RefreshButton->setText(WordText(s, Word::AccRefresh));
    PassportButton->setText(WordText(s, Word::WorldPassport));
    CloseButton->setText(WordText(s, Word::AdvClose));
    for (QPushButton* button : {RefreshButton, PassportButton, CloseButton}) StyleButton(*button);
    StyleLabel(*title_, 20, true);
    StyleLabel(*placeLine_, 17, true);
    const QFont rows = DecorFont(15);
    top_->SetRowFont(rows);
    near_->SetRowFont(rows);
    Load();
}

void TFormServerRead::Arrange() {
    const int tabsWidth = kListKinds * (kTabSize + 6) - 6;
    int left = (kWidth - tabsWidth) / 2;
    for (int i = 0; i < kListKinds; ++i) {
        QToolButton* tab = Tabs[std::size_t(i)];
        tab->setGeometry(left, 4, kTabSize, kTabSize);
        tab->setChecked(i == Index(kind_));
        left += kTabSize + 6;
    }
    title_->setGeometry(10, kTabSize + 8, kWidth - 20, 28);
    int top = kTabSize + 40;
    const bool tournament = kind_ == ListKind::Tournament;
    const int orderWidth = (kWidth - 40) / 3;
    for (std::size_t i = 0; i < OrderButtons.size(); ++i) {
        OrderButtons[i]->setVisible(tournament);
        OrderButtons[i]->setGeometry(10 + int(i) * (orderWidth + 10), top, orderWidth, 26);
    }
    if (tournament) top += 32;
    const int blockWidth = kWidth - 2 * kBlockLeft;
    const auto blockHeight = [](const WorldListBlock& block, int minRows) {
        const int rows = std::max<int>(int(block.Rows().size()), minRows);
        return rows * WorldListBlock::RowHeight + 4;
    };
    top_->setGeometry(kBlockLeft, top, blockWidth, blockHeight(*top_, 11));
    top += top_->height() + 4;
    const bool cycle = IsCycleList(kind_);
    placeLine_->setVisible(cycle);
    near_->setVisible(cycle);
    if (cycle) {
        placeLine_->setGeometry(10, top, kWidth - 20, 26);
        top += 30;
        near_->setGeometry(kBlockLeft, top, blockWidth, blockHeight(*near_, 11));
    }
    // The window keeps the size of its largest list, so switching tabs does not move it.
    const int buttonsTop = kTabSize + 40 + 2 * (11 * WorldListBlock::RowHeight + 4) + 4 + 30 + 10;
    const int buttonWidth = (kWidth - 40) / 3;
    int buttonLeft = 10;
    for (QPushButton* button : {RefreshButton, PassportButton, CloseButton}) {
        button->setGeometry(buttonLeft, buttonsTop, buttonWidth, button->height());
        buttonLeft += buttonWidth + 10;
    }
    SetContentSize(kWidth, buttonsTop + CloseButton->height() + 10);
}

void TFormServerRead::SelectKind(ListKind kind) {
    world_.Sound("WOpenFo");
    kind_ = kind;
    world_.LastViewerKind = kind;
    Load();
}

void TFormServerRead::SelectTournamentOrder(char key) {
    order_ = key;
    if (kind_ == ListKind::Tournament) Load();
}

void TFormServerRead::Refresh() { Load(); }

void TFormServerRead::PassportClick() {
    ShowPassport(this, world_);
    Load();
}

void TFormServerRead::Load() {
    const Settings& s = settings();
    title_->setText(WordText(s, kTitles[Index(kind_)]));
    near_->SetRows({});
    placeLine_->clear();
    switch (kind_) {
    case ListKind::AccountRating: LoadAccountRating(); break;
    case ListKind::Tournament: LoadTournament(); break;
    case ListKind::LocalGames:
    case ListKind::NetGames: LoadLocalFile(); break;
    default: LoadCycleList(); break;
    }
    Arrange();
    RefreshButton->setVisible(false);
    Timer1.start();
}

void TFormServerRead::LoadCycleList() {
    const Settings& s = settings();
    const QString noConnect = WordText(s, Word::WorldNoConnect);
    const int gid = CycleListGameId(kind_);
    WorldService service(world_.Client, world_.Addresses);
    const WorldRow heading =
        Heading(WordText(s, Word::WorldNick), WordText(s, Word::WorldCity), WordText(s, Word::MenuScore));
    const auto fill = [&](WorldListBlock& block, const std::optional<QorRecords>& records, const WorldRow& first) {
        if (!records) {
            block.SetMessage(noConnect);
            return;
        }
        std::vector<WorldRow> rows{first};
        for (const QorRecord& r : *records)
            if (IsShownNick(r.Nick)) rows.push_back(RecordRow(r));
        block.SetRows(std::move(rows));
    };
    fill(*top_, service.ReadTopTen(gid), heading);
    const auto count = service.ReadPlace(gid);
    placeLine_->setText(WordText(s, Word::WorldNumberOfGames) + QStringLiteral(": ") +
                        (count ? QString::number(*count) : noConnect));
    fill(*near_, service.ReadNear(gid, s.TopTenNick, s.TopTenCity),
         Heading(WordText(s, Word::WorldNearYou), QString(), QString()));
}

void TFormServerRead::LoadAccountRating() {
    const Settings& s = settings();
    WorldService service(world_.Client, world_.Addresses);
    const auto entries = service.ReadAccountTopTen();
    if (!entries) {
        top_->SetMessage(WordText(s, Word::WorldNoConnect));
        return;
    }
    std::vector<WorldRow> rows{
        Heading(WordText(s, Word::WorldNick), WordText(s, Word::WorldCity), WordText(s, Word::TourRating))};
    int place = 0;
    for (const QorTop10& e : *entries) {
        ++place;
        if (!IsShownNick(e.Nick)) continue;
        WorldRow row;
        row.Place = QStringLiteral("%1.").arg(place);
        row.Flag = ViewerFlag(e.Country);
        row.Face = FacePicture(e.Sex);
        row.Nick = Bytes(e.Nick);
        const QString city = IsShownNick(e.City) ? Bytes(e.City) : QString();
        const QString country = IsShownNick(e.Country) ? CountryText(e.Country, s) : QString();
        row.Where = city.isEmpty() || country.isEmpty() ? city + country : city + QStringLiteral(", ") + country;
        row.Value = QString::fromStdString(ShowRating(e.Rating));
        rows.push_back(std::move(row));
    }
    top_->SetRows(std::move(rows));
}

void TFormServerRead::LoadTournament() {
    const Settings& s = settings();
    WorldService service(world_.Client, world_.Addresses);
    const auto records = service.ReadTournamentTopTen(order_);
    if (!records) {
        top_->SetMessage(WordText(s, Word::WorldNoConnect));
        return;
    }
    const Word value = order_ == 'r' ? Word::TourRating : order_ == 'k' ? Word::TourGames : Word::TourScore;
    std::vector<WorldRow> rows{Heading(WordText(s, Word::WorldNick), WordText(s, Word::WorldCity), WordText(s, value))};
    for (const QorRecord& r : *records)
        if (IsShownNick(r.Nick)) rows.push_back(RecordRow(r));
    top_->SetRows(std::move(rows));
}

void TFormServerRead::LoadLocalFile() {
    const Settings& s = settings();
    const bool net = kind_ == ListKind::NetGames;
    const auto file = RecordsFilePath(world_.Records.ProgramFolder, net);
    const auto bytes = ReadFileBytes(file);
    const auto records = bytes ? ParseRecordsFile(*bytes) : std::nullopt;
    if (!records) {
        top_->SetMessage(WordText(s, bytes ? Word::FileIncorrect : Word::FileCantFind) + QStringLiteral(" \"") +
                         QString::fromStdString(file.string()) + QStringLiteral("\"!"));
        return;
    }
    // The roster by rating, then the top ten by cycle score: the file's first fifteen lines.
    std::vector<WorldRow> rows;
    // Each line: its place, the name in columns 1-20 (an empty slot is not drawn) and the
    // value that follows it.
    const auto addLines = [&rows](const auto& lines, std::size_t valueWidth, bool rating) {
        int place = 0;
        for (const std::string& line : lines) {
            ++place;
            const QString name = RecordsName(std::string_view(line).substr(0, 20));
            if (name.isEmpty()) continue;
            const std::string_view value = std::string_view(line).substr(20, valueWidth);
            WorldRow row;
            row.Place = QStringLiteral("%1.").arg(place);
            row.Nick = name;
            // The file keeps the rating in ten columns with all its decimals; the list shows three.
            row.Value = rating ? QString::fromStdString(ShowRating(ReadRating(value))) : Bytes(value).trimmed();
            rows.push_back(std::move(row));
        }
    };
    rows.push_back(Heading(WordText(s, Word::WorldNick), QString(), WordText(s, Word::TourRating)));
    addLines(records->Roster, 10, true);
    rows.push_back(Heading(WordText(s, Word::MainTopTen), QString(), WordText(s, Word::MenuScore)));
    addLines(records->TopTen, 6, false);
    top_->SetRows(std::move(rows));
}

QImage ViewerFlag(std::string_view countryCode) { return FlagPicture(countryCode, UnknownFlag::FirstGlyph); }

void ShowTopTenViewer(QWidget* parent, WorldWindowContext& world, ListKind kind) {
    world.LastViewerKind = kind;
    TFormServerRead window(world, kind, parent);
    window.exec();
}

void OpenTopTenFromMenu(QWidget* parent, WorldWindowContext& world) {
    world.Sound("WOpenFo");
    if (!world.Addresses.TopTenOn) {
        world.ShowAttention(parent, WordText(world.Values(), Word::AdvWorldTopTenUnavailable));
        return;
    }
    ShowTopTenViewer(parent, world, MenuViewerKind(world.LastViewerKind));
}

} // namespace vesrin
