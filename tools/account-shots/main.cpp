// Shows the account window (pages 1, 2, 3 and 6) and the statistics window in a language
// against a running service and saves a picture of each. The service gets two members,
// a leader with contacts and a player with a few games, when they are not there yet.
//
//   vesrin-account-shots --service http://127.0.0.1:PORT --language eng|jap|... --out FOLDER
//                        [--remember PARENT_FOLDER]
// --remember also saves the player's account in the user file of that folder, so that a
// program in a folder below it signs in at its start.

#include "ShotTool.h"
#include "WindowShot.h"

#include "online/AccountClub.h"
#include "online/AccountWindow.h"
#include "online/StatisticsWindow.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

std::string Face(QColor colour) {
    QImage picture(200, 250, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setBrush(QColor(250, 220, 180));
    painter.drawEllipse(50, 40, 100, 130);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes.toStdString();
}

vesrin::QorUser Member(const std::string& nick, const std::string& city, const std::string& country,
                       const std::string& code) {
    vesrin::QorUser user;
    user.Nick = nick;
    user.Pw = "secret1";
    user.City = city;
    user.Country1 = country;
    user.Country2 = code;
    user.Sex = 'M';
    user.EMail = "a@b.c";
    user.DateR = "13.12.2026";
    return user;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vesrin;
    ShotTool tool(argc, argv);
    Settings settings = tool.Choices();
    const QString name = tool.LanguageName();
    const std::string base = tool.Value("--service").value_or("http://127.0.0.1:8042");
    const std::string remember = tool.Value("--remember").value_or("");

    ServiceClient client;
    OnlineSession session;
    session.Addresses = AddressesUnder(base);
    session.ParentFolder = QDir(tool.OutFolder()).absolutePath().toStdString();
    AccountService accounts(client, session.Addresses);
    AccountClub club(client, session.Addresses);

    // The leader: a good rating, contacts and a picture.
    accounts.Create(Member("Victoria", "Praha", "Czech_Republic", "1-010"));
    OnlineAccount leader;
    if (accounts.SignIn(leader, "Victoria", "secret1")) {
        QorGame game;
        game.Kon = 64;
        game.Rating = 8.125;
        game.Sessions = 3;
        game.Best = 140;
        accounts.SaveGame(leader, game);
        InfoValues info;
        info = {"Victoria", "Novak", "Hearts_since_1999", "+420-123-456", "victoria@example.org",
                "http://example.org/victoria", "vic.novak", "", "", "@victoria", "", "", "", ""};
        club.SaveInfo(leader, info);
        accounts.AvatarUpload(leader, Face(QColor(120, 40, 40)));
    }
    accounts.Create(Member("Alice", "Paris", "France", "1-015"));
    accounts.SignIn(session.Account, "Alice", "secret1", true);
    QorGame mine;
    mine.Kon = 27;
    mine.Rating = -1.375;
    mine.Sessions = 1;
    mine.KonL = 7;
    mine.Score = 31;
    mine.Best = 85;
    accounts.SaveGame(session.Account, mine);
    accounts.AvatarUpload(session.Account, Face(QColor(40, 80, 140)));
    if (!remember.empty() && !SaveAccountToUserFile(session.Account, remember))
        std::fprintf(stderr, "cannot remember the account in %s\n", remember.c_str());
    std::array<long long, 12> counters{1, 0, 12, 0, 1, 0};
    client.Send(PlainAddress(session.Addresses.Stats), GameStatisticsSend(kServiceGameId, counters));

    RecordsWindowContext windows{settings, session.ParentFolder,
                                 LibraryPlaces::Beside(QString::fromStdString(session.ParentFolder.string())), {}, {}};
    AccountWindowContext online{session, client, {}, {}, {}, {}};
    TFAcc1 account(windows, online, nullptr);
    const std::pair<TFAcc1::Page, const char*> pages[] = {{TFAcc1::PageAccount, "1-account"},
                                                          {TFAcc1::PageResults, "2-results"},
                                                          {TFAcc1::PageTopTen, "3-top-ten"},
                                                          {TFAcc1::PageLeader, "6-leader"}};
    for (const auto& [page, label] : pages) {
        account.ShowPage(page);
        SaveWindowShot(account, tool.OutFile(QStringLiteral("account-%1-%2.png").arg(QLatin1String(label), name)));
    }
    account.hide();
    settings.StatsVoted = false;
    StatisticsWindowContext stats{client, PlainAddress(session.Addresses.Stats), {}, {}};
    TFStat statistics(windows, stats, nullptr);
    SaveWindowShot(statistics, tool.OutFile(QStringLiteral("statistics-%1.png").arg(name)));
    return 0;
}
