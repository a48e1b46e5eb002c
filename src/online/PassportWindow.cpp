#include "online/PassportWindow.h"

#include "base/Cp1251.h"
#include "online/WorldLists.h"
#include "online/WorldPictures.h"
#include "records/WindowWords.h"
#include "table/HintBalloon.h"
#include "words/Countries.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>

namespace vesrin {

namespace {

constexpr int kWidth = 430;
constexpr int kLabelWidth = 120;
constexpr int kFieldLeft = 140;
constexpr int kRowHeight = 28;

std::string Bytes(const QString& text) { return Utf8ToCp1251(text.toStdString()).value_or(std::string()); }

// Refuses a typed or pasted character that the name rule does not allow; deleting
// always passes because a shorter text of allowed characters is still acceptable.
class TopTenNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (const QChar c : input) {
            const auto byte = Utf8ToCp1251(QString(c).toStdString());
            if (!byte || CheckTopTenName(*byte, NameKind::Character) == NameCheck::Invalid) return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

TFormServerInfo::TFormServerInfo(WorldWindowContext& world, QWidget* parent)
    : AuxWindow(world.Records, {}, parent), world_(world), balloons_(std::make_unique<HintBalloons>()) {
    setObjectName(QStringLiteral("TFormServerInfo"));
    QWidget* page = Content();
    nickLabel_ = new QLabel(page);
    cityLabel_ = new QLabel(page);
    sexLabel_ = new QLabel(page);
    countryLabel_ = new QLabel(page);
    Edit1 = new QLineEdit(page);
    Edit1->setMaxLength(int(kTopTenNickMax));
    Edit2 = new QLineEdit(page);
    Edit2->setMaxLength(int(kTopTenCityMax));
    for (QLineEdit* edit : {Edit1, Edit2}) edit->setValidator(new TopTenNameValidator(edit));
    ComboBox3 = new QComboBox(page);
    ComboBox1 = new QComboBox(page);
    ComboBox2 = new QComboBox(page);
    ComboBox2->setMaxVisibleItems(16);
    ComboBox2->setIconSize(QSize(kFlagWidth, kFlagHeight));
    ButtonOk = MakeOkButton();

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox3Change(i); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Change(i); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox2Change(i); });
}

TFormServerInfo::~TFormServerInfo() = default;

QString TFormServerInfo::HeaderWord() const { return WordText(settings(), Word::WorldMyPassport); }

QString TFormServerInfo::OpenBalloonText() const {
    const auto open = balloons_->Open();
    return open.empty() ? QString() : open.back()->Text();
}

std::string TFormServerInfo::NickBytes() const { return Bytes(Edit1->text()); }
std::string TFormServerInfo::CityBytes() const { return Bytes(Edit2->text()); }

void TFormServerInfo::SetTexts() {
    const Settings& s = settings();
    filling_ = true;
    setWindowTitle(WordText(s, Word::WorldMyPassport));
    const std::pair<QLabel*, Word> labels[] = {{nickLabel_, Word::WorldNick},
                                               {cityLabel_, Word::WorldCity},
                                               {sexLabel_, Word::WorldSex},
                                               {countryLabel_, Word::WorldCountry}};
    int top = 12;
    for (const auto& [label, word] : labels) {
        label->setText(WordText(s, word));
        StyleLabel(*label, 17, true);
        label->setGeometry(10, top, kLabelWidth, kRowHeight);
        top += kRowHeight + 10;
    }
    const QFont fieldFont = DecorFont(16);
    QWidget* fields[] = {Edit1, Edit2, ComboBox3, ComboBox1};
    top = 12;
    for (QWidget* field : fields) {
        field->setFont(fieldFont);
        field->setGeometry(kFieldLeft, top, kWidth - kFieldLeft - 10, kRowHeight);
        top += kRowHeight + 10;
    }
    ComboBox2->setFont(fieldFont);
    ComboBox2->setGeometry(kFieldLeft, top, kWidth - kFieldLeft - 10, kRowHeight);
    top += kRowHeight + 16;

    Edit1->setText(FileText(s.TopTenNick));
    Edit2->setText(FileText(s.TopTenCity));
    ComboBox3->clear();
    ComboBox3->addItem(WordText(s, Word::WorldMale));
    ComboBox3->addItem(WordText(s, Word::WorldFemale));
    ComboBox3->setCurrentIndex(s.TopTenSex == 'W' ? 1 : 0);
    ComboBox1->clear();
    for (int digit = 1; digit <= ContinentCount; ++digit)
        ComboBox1->addItem(WordText(s, ContinentWord(*ContinentFromDigit(digit))));
    const CountryCode code = ParseCountryCode(s.TopTenCountry).value_or(CountryCode{});
    ComboBox1->setCurrentIndex(code.Continent - 1);
    FillCountries(code.Continent);
    ComboBox2->setCurrentIndex(code.Number < ComboBox2->count() ? code.Number : 0);
    filling_ = false;

    PlaceOkButtonLast(*ButtonOk, kWidth, top);
}

void TFormServerInfo::FillCountries(int continent) {
    const Language language = LanguageFromIndex(settings().Language).value_or(Language::English);
    const auto which = ContinentFromDigit(continent).value_or(Continent::Europe);
    const bool wasFilling = filling_;
    filling_ = true;
    ComboBox2->clear();
    for (int number = 0; number <= CountryCount(which); ++number) {
        const std::string_view name = CountryName(which, number, language);
        ComboBox2->addItem(QPixmap::fromImage(FlagPicture(continent, number, UnknownFlag::FirstGlyph)),
                           QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    filling_ = wasFilling;
}

void TFormServerInfo::Edit1Change() {
    if (filling_) return;
    balloons_->CloseAll();
    const std::string nick = NickBytes();
    const std::string city = CityBytes();
    if (!PassportComplete(nick, city)) return;
    Settings& s = world_.Values();
    s.TopTenNick = nick.substr(0, kTopTenNickMax);
    s.TopTenCity = city.substr(0, kTopTenCityMax);
}

void TFormServerInfo::ComboBox3Change(int index) {
    if (filling_ || index < 0) return;
    world_.Values().TopTenSex = index == 1 ? 'W' : 'M';
}

void TFormServerInfo::ComboBox1Change(int index) {
    if (filling_ || index < 0) return;
    world_.Values().TopTenCountry = WriteCountryCode({index + 1, 0});
    FillCountries(index + 1);
    ComboBox2->setCurrentIndex(0);
}

void TFormServerInfo::ComboBox2Change(int index) {
    if (filling_ || index < 0) return;
    world_.Values().TopTenCountry = WriteCountryCode({ComboBox1->currentIndex() + 1, index});
}

void TFormServerInfo::done(int result) {
    const std::string nick = NickBytes();
    if (!PassportComplete(nick, CityBytes())) {
        const bool nickWrong = CheckTopTenName(nick, NameKind::Nick) == NameCheck::Invalid;
        QLineEdit* field = nickWrong ? Edit1 : Edit2;
        field->setFocus();
        BalloonStyle style;
        style.FontName = DecorFont(12).family();
        style.Kind = 2;
        balloons_->CloseAll();
        balloons_->Show(field, WordText(settings(), nickWrong ? Word::WorldNick : Word::WorldCity),
                        WordText(settings(), nickWrong ? Word::WorldNickRule : Word::WorldCityRule), style);
        return;
    }
    balloons_->CloseAll();
    AuxWindow::done(result);
}

void ShowPassport(QWidget* parent, WorldWindowContext& world) {
    TFormServerInfo window(world, parent);
    window.exec();
}

} // namespace vesrin
