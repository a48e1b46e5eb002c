// Replies of the world lists as the viewer reads them, and the names of the identity.
#include "online/WorldLists.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesrin;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const QorRecord& r : ReadWorldRecords(reply)) {
        for (const std::string* text : {&r.Nick, &r.Country, &r.City, &r.R07, &r.R08, &r.R09, &r.R10})
            if (text->size() > size + 2) std::abort();
    }
    for (const QorTop10& e : ReadAccountTopTenRows(reply)) {
        if (e.Nick.size() > size || e.City.size() > size || e.Country.size() > size) std::abort();
        if (ShowRating(e.Rating).empty()) std::abort();
    }
    for (NameKind kind : {NameKind::Character, NameKind::Nick, NameKind::City}) {
        const NameCheck check = CheckTopTenName(reply, kind);
        // Whatever passes the rule can go into a request body unescaped.
        if (check != NameCheck::Invalid &&
            (reply.find_first_of("&= *$#") != std::string_view::npos || reply.empty()))
            std::abort();
    }
    if (const auto code = ParseCountryCode(reply)) {
        if (WriteCountryCode(*code) != reply) std::abort();
    }
    return 0;
}
