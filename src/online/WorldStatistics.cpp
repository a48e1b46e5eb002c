#include "online/WorldStatistics.h"

#include "online/ServiceReplies.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vesrin {

namespace {

long long Number(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace

QorStat ReadStatisticsReply(std::string_view reply, long long gid) {
    QorStat stat;
    stat.GID = gid;
    const std::size_t dollar = reply.find('$');
    if (dollar == std::string_view::npos) return stat;
    std::string_view data = reply.substr(dollar + 1);
    data = data.substr(0, data.find('*'));
    const std::vector<std::string> f = RecordFields(data);
    const auto at = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    stat.Stat1 = Number(at(1));
    stat.Stat2 = Number(at(2));
    stat.Stat3 = Number(at(3));
    stat.Stat4 = at(4);
    for (std::size_t i = 0; i < stat.StatX.size(); ++i) stat.StatX[i] = Number(at(5 + i));
    stat.StatY = Number(at(17));
    stat.StatZ = at(18);
    return stat;
}

StatsPanelFigure StatsPanelCount(long long count) {
    count = std::max(count, 0LL);
    char suffix = ' ';
    // Four places: up to three digits and the suffix, so that a count of any size fits.
    static constexpr struct {
        long long Above;
        char Suffix;
    } kSteps[] = {{999'999'999, 'G'}, {999'999, 'M'}, {999, 'K'}};
    for (const auto& step : kSteps)
        if (count > step.Above) {
            count /= step.Above + 1;
            suffix = step.Suffix;
            break;
        }
    // A milliard of milliards still has to fit the three places.
    count = std::min(count, 999LL);
    std::string text = std::to_string(count);
    // A plain count keeps two digits, as the panel's "00" does.
    if (suffix != ' ')
        text.push_back(suffix);
    else if (text.size() < 2)
        text.insert(0, 1, '0');
    StatsPanelFigure figure;
    figure.Places.fill(' ');
    std::copy(text.begin(), text.end(), figure.Places.end() - std::ptrdiff_t(text.size()));
    return figure;
}

StatsPanelFigure StatsPanelFigureOf(const QorStat& stat, int variant) {
    variant = std::clamp(variant, 1, 7);
    const auto& x = stat.StatX;
    if (variant != 1) {
        static constexpr std::array<std::size_t, 6> kCounter = {0, 4, 5, 1, 2, 3}; // R1, R5, R6, R2, R3, R4
        return StatsPanelCount(x[kCounter[std::size_t(variant - 2)]]);
    }
    const double won = double(std::max(x[2], 0LL));
    const double lost = double(std::max(x[3], 0LL));
    // Hundredths of a percent; the two places before the point hold at most 99.
    const long long hundredths = won + lost > 0 ? std::llround(won * 10000.0 / (won + lost)) : 0;
    const long long shown = std::min(hundredths, 9999LL);
    StatsPanelFigure figure;
    figure.Point = true;
    figure.Places = {char('0' + shown / 1000), char('0' + shown / 100 % 10), char('0' + shown / 10 % 10),
                     char('0' + shown % 10)};
    // The tens of a percentage below 10 are left out, as the clock leaves out the tens
    // of the hours.
    if (figure.Places[0] == '0') figure.Places[0] = ' ';
    return figure;
}

} // namespace vesrin
