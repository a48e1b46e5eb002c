#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesrin::service {

// Texts are kept in the database as UTF-8 and handed in and out as the code page 1251
// bytes of the wire.

struct AccountRow {
    std::string Nick, City, Country1, Country2, Sex, EMail, DateR, R01, R02, R03;
    long long R04 = 0, R05 = 0, R06 = 0;
    std::string Info; // the fourteen contact details joined by "~"
    std::string PwHash;
};

struct GameRow {
    long long Kon = 0, Best = 0;
    double Rating = 0;
    long long Sessions = 0, KonL = 0, Score = 0, R1 = 0;
    std::string R2 = "#";
};

struct AccountTopRow {
    std::string Nick, City, Country1, Country2, Sex;
    double Rating = 0;
};

struct WorldEntry {
    long long Place = 0;
    int Gid = 0;
    long long Score = 0;
    std::string Nick, Country, City, R07, R08, R09, R10;
};

struct StatRow {
    long long Stat1 = 0, Stat2 = 0, Stat3 = 0;
    std::string Stat4;
    std::array<long long, 12> Counters{};
};

struct SeatRow {
    std::string Nick = "X";
    long long Score = 0, Kon = 0, Rating = 0;
    std::string Country = "X", City = "X", Sex = "X", IP = "X";
};

struct TableRow {
    int Number = 0;
    std::string IP = "0.0.0.0";
    long long Port = 0;
    std::string Free = "X";
    long long R1 = 0;
    std::string R2 = "X";
    std::array<SeatRow, 4> Seats;
};

struct StandingRow {
    std::string Nick, Country, City;
    long long Score = 0, Kon = 0, Rating = 0;
    std::string Sex = "X"; // the account's, one letter; "X" when unknown
};

// One player's part of a tournament game: his account name and his result.
struct TourResult {
    std::string Nick;
    long long Delta = 0;
};

// The tournament rating: the average over a player's games of the result divided by ten,
// rounded, within -99..99 (the scale of the program's own ratings).
long long TourRating(long long score, long long games);

enum class CreateResult { Created, Exists, Failed };
enum class TransferResult { Done, Refused, Failed };

// All the service's state, in one SQL database: SQLite in a file, or PostgreSQL shared by
// several service processes. Every statement is prepared once and run with bound values;
// changes that touch two rows run in one transaction.
class Storage {
public:
    // spec: "sqlite:PATH" or "postgresql://USER[:PASSWORD]@HOST[:PORT]/DB".
    static std::unique_ptr<Storage> Open(const QString& spec, QString* error);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    bool IsPostgres() const { return postgres_; }

    // Accounts.
    CreateResult CreateAccount(const AccountRow& account);
    std::optional<AccountRow> FindAccount(const std::string& nick);
    // Adds delta to the balance; a negative delta only while the balance covers it.
    bool AddPoints(const std::string& nick, long long delta);
    TransferResult TransferPoints(const std::string& from, const std::string& to, long long amount);
    bool SaveInfo(const std::string& nick, const std::string& info);
    std::optional<GameRow> ReadGame(const std::string& nick, const std::string& prefix);
    bool SaveGame(const std::string& nick, const std::string& prefix, const GameRow& game);
    long long CountAccounts();
    std::vector<AccountTopRow> AccountTop(const std::string& prefix, int limit);
    long long AccountPlace(const std::string& prefix, double rating);
    std::vector<std::string> AccountNicks();
    bool RemoveAccount(const std::string& nick);

    // World lists (game identifier per list; 100 is the chat board).
    // Adds an entry and gives its place; the chat's entries are numbered by the service.
    std::optional<long long> AddWorldEntry(WorldEntry entry);
    std::vector<WorldEntry> WorldTop(int gid, int limit);
    std::vector<WorldEntry> WorldNear(int gid, const std::string& nick, const std::string& city);
    long long WorldCount(int gid);
    bool ClearWorldList(int gid);

    // Statistics counters.
    bool AddGameCounters(int gid, const std::array<long long, 12>& counters);
    bool CountStart(int gid, bool unique);
    bool AddLike(int gid, const std::string& name);
    StatRow ReadStats(int gid);

    // Table registry and tournament standing.
    std::vector<TableRow> Tables();
    bool WriteSeat(int table, int seat, const SeatRow& row);
    bool ClearTable(int table);
    void SetTableAddress(const std::string& ip, long long port);
    std::optional<StandingRow> Standing(const std::string& nick);
    std::vector<StandingRow> TourTop(char key, int limit);
    long long TourPlace(char key, long long value);
    bool SetStanding(const StandingRow& row);
    // Adds each result to the player's standing (one more game, the rating anew), all in
    // one transaction; country and city come from the account.
    bool AddTourResults(const std::vector<TourResult>& results);

    // Settings of the operator (news, pauses, welcome text).
    std::string Setting(const QString& key, const std::string& fallback = {});
    bool SetSetting(const QString& key, const std::string& value);

private:
    Storage(QSqlDatabase db, QString connection, bool postgres);
    bool CreateSchema(QString* error);
    // Runs a prepared statement with bound values; nullptr when it failed.
    QSqlQuery* Run(const QString& sql, const QVariantList& values);
    bool Exec(const QString& sql, const QVariantList& values, int* rowsAffected = nullptr);
    bool Reconnect(const QSqlError& error);
    bool Begin();
    bool Commit();
    void Rollback();

    QSqlDatabase db_;
    QString connection_;
    bool postgres_ = false;
    bool inTransaction_ = false;
    QHash<QString, QSqlQuery*> statements_;
};

QString FromWire(const std::string& bytes);
std::string ToWire(const QVariant& value);
// Upper-case and lower-case Latin letters name the same account.
QString NickKey(const std::string& nick);

} // namespace vesrin::service
