#include "online/AccountFields.h"

#include <cmath>
#include <cstdio>

namespace vesrin {

namespace {

bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

bool IsPlain(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
    }
}

std::size_t MaxLength(AccountFieldKind kind) {
    switch (kind) {
    case AccountFieldKind::Character: return 1;
    case AccountFieldKind::Nick: return 12;
    case AccountFieldKind::City: return 15;
    case AccountFieldKind::Password: return 12;
    case AccountFieldKind::EMail: return 30;
    }
    return 0;
}

} // namespace

FieldGrade ValidateAccountField(std::string_view text, AccountFieldKind kind) {
    if (text.empty() || text.size() > MaxLength(kind)) return FieldGrade::Invalid;
    if (kind != AccountFieldKind::Character && text.size() == 1) return FieldGrade::Invalid;
    if (kind == AccountFieldKind::Password && text.size() < 4) return FieldGrade::Invalid;
    FieldGrade grade = FieldGrade::Good;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsPlain(c)) continue;
        if (!IsCyrillic(c)) return FieldGrade::Invalid;
        // Only the city and a typed character may be Cyrillic; nick, password and e-mail
        // go into addresses and sign-ins where the other games expect Latin letters.
        if (kind != AccountFieldKind::City && kind != AccountFieldKind::Character) return FieldGrade::Invalid;
        grade = FieldGrade::Acceptable;
    }
    if (kind == AccountFieldKind::EMail) {
        const std::size_t at = text.find('@');
        if (at == std::string_view::npos || at == 0 || text.back() == '@') return FieldGrade::Invalid;
    }
    return grade;
}

std::string AccountRatingText(double rating) {
    if (!std::isfinite(rating)) rating = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", rating);
    std::string text(buffer);
    if (text == "-0.000") text = "0.000";
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

} // namespace vesrin
