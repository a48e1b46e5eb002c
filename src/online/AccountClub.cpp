#include "online/AccountClub.h"

#include "online/ServiceReplies.h"

namespace vesrin {

ServiceReply AccountClub::Call(const ServiceRequest& request) {
    return client_.Send(PlainAddress(addresses_.Account), request);
}

std::optional<long long> AccountClub::ReadPlace(double rating) {
    const ServiceReply reply = Call(AccountPlaceRead(rating));
    if (!reply.Connected) return std::nullopt;
    return NumberAfterLastDollar(reply.Body);
}

std::optional<long long> AccountClub::ReadCount() {
    const ServiceReply reply = Call(AccountCountRead());
    if (!reply.Connected) return std::nullopt;
    return NumberAfterLastDollar(reply.Body);
}

std::optional<std::vector<AccountTopEntry>> AccountClub::ReadTopTen() {
    const ServiceReply reply = Call(AccountTopTenRead());
    if (!reply.Connected) return std::nullopt;
    return ReadAccountTopTen(reply.Body);
}

std::optional<InfoValues> AccountClub::ReadInfo(std::string_view nick) {
    const ServiceReply reply = Call(InfoRead(nick));
    if (!reply.Connected) return std::nullopt;
    return ReadInfoReply(reply.Body);
}

bool AccountClub::SaveInfo(const OnlineAccount& account, const InfoValues& info) {
    if (account.State == AccountState::SignedOut) return false;
    InfoValues clean;
    for (std::size_t i = 0; i < info.size(); ++i) clean[i] = BodyValue(CleanInfoText(info[i]));
    const ServiceReply reply = Call(InfoSave(account.User.Nick, account.User.Pw, clean));
    return reply.Connected && HasMarker(reply.Body, kMarkerOk);
}

bool AccountClub::ReadPoints(OnlineAccount& account) {
    const ServiceReply reply = Call(PointsRead(account.User.Nick));
    if (!reply.Connected) return false;
    const auto points = ReadPointsReply(reply.Body);
    if (!points) return false;
    account.User.R04 = *points;
    return true;
}

TransferOutcome AccountClub::Transfer(OnlineAccount& account, std::string_view receiver, long long amount) {
    if (!ReadPoints(account)) return TransferOutcome::NoConnect;
    if (amount <= 0 || amount > account.User.R04) return TransferOutcome::NotEnough;
    const ServiceReply reply = Call(PointsTransfer(account.User.Nick, account.User.Pw, receiver, amount));
    TransferOutcome outcome = TransferOutcome::NoConnect;
    if (reply.Connected && HasMarker(reply.Body, kMarkerOk))
        outcome = TransferOutcome::Done;
    else if (reply.Connected && HasMarker(reply.Body, kMarkerNo))
        outcome = TransferOutcome::NoSuchMember;
    ReadPoints(account);
    return outcome;
}

std::optional<AccountCycleResult> AccountClub::SendCycle(OnlineAccount& account, long long runningScore) {
    WorldResultValues values;
    values.Gid = kAccountListGid;
    values.Nick = account.User.Nick;
    values.City = account.User.City;
    values.Country = account.User.Country1;
    values.Score = runningScore;
    values.R7 = std::string(1, account.User.Sex);
    values.Pw = account.User.Pw;
    const ServiceReply reply = client_.Send(PlainAddress(addresses_.TopTen), WorldResultSend(values));
    if (!reply.Connected) return std::nullopt;
    const auto place = NumberAfterLastDollar(reply.Body);
    if (!place) return std::nullopt;
    ReadPoints(account);
    return AccountCycleResult{*place, PointsForAccountPlace(*place)};
}

} // namespace vesrin
