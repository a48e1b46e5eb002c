#pragma once

#include "online/ClubReplies.h"
#include "online/OnlineAccount.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vesrin {

// The club requests around the signed-in account that the account window, the start-up
// and the end of a game use beyond signing in and booking games: counts and places,
// the account top ten, contact details, the points balance and its transfer, and the
// account's finished cycle sent to the account list of the world top ten.

enum class TransferOutcome {
    Done,
    NotEnough,    // the fresh balance does not cover the amount
    NoSuchMember, // the service refused: no member with that nick
    NoConnect,
};

struct AccountCycleResult {
    long long Place = 0; // the place in the account list
    long long Bonus = 0; // the points the service granted for it
};

class AccountClub {
public:
    AccountClub(ServiceClient& client, const ServiceAddresses& addresses) : client_(client), addresses_(addresses) {}

    // `AccountPlaceRead`: the place of a rating; nullopt without an answer.
    std::optional<long long> ReadPlace(double rating);
    // `AccountCountRead`: the number of club members; nullopt without an answer.
    std::optional<long long> ReadCount();
    // `AccountTopTenRead`; nullopt when the service could not be reached.
    std::optional<std::vector<AccountTopEntry>> ReadTopTen();
    // `InfoRead` of any member; nullopt when refused or not reached.
    std::optional<InfoValues> ReadInfo(std::string_view nick);
    // `InfoSave` of the account's own details ("$", "~", "&" and "=" become blanks).
    bool SaveInfo(const OnlineAccount& account, const InfoValues& info);
    // `PointsRead` into the account's balance (`R04`); false when it could not be read.
    bool ReadPoints(OnlineAccount& account);
    // Moves amount points to another member: the balance is read fresh first, then one
    // `PointsTransfer` moves them, then the balance is read again.
    TransferOutcome Transfer(OnlineAccount& account, std::string_view receiver, long long amount);
    // The account's finished cycle to the account list. The service grants the points of
    // a top-ten place itself; the balance is then read again. nullopt when not sent.
    std::optional<AccountCycleResult> SendCycle(OnlineAccount& account, long long runningScore);

private:
    ServiceReply Call(const ServiceRequest& request);

    ServiceClient& client_;
    const ServiceAddresses& addresses_;
};

} // namespace vesrin
