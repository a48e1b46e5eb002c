#pragma once

#include "online/AccountRecords.h"

#include <string>

namespace vesrin::test {

// A club member's profile as the tests create it.
inline QorUser ClubMember(const std::string& nick, const std::string& pw = "secret1") {
    QorUser user;
    user.Nick = nick;
    user.Pw = pw;
    user.City = "Paris";
    user.Country1 = "France";
    user.Country2 = "1-015";
    user.Sex = 'W';
    user.EMail = "a@b.c";
    user.DateR = "11.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

} // namespace vesrin::test
