#include "CardNames.h"

#include <array>

namespace vesrin::voices {

namespace {

// Suits in the order of the picture codes: diamonds ("Bu"), hearts ("Ch"), clubs ("Kr"),
// spades ("Pi"); ranks two to ace with their picture codes.
constexpr std::array<const char*, 4> kSuitCodes = {"Bu", "Ch", "Kr", "Pi"};
constexpr std::array<const char*, 13> kRankCodes = {"02", "03", "04", "05", "06", "07", "08",
                                                    "09", "10", "2J", "3Q", "4K", "5A"};

using Ranks = std::array<const char*, 13>;
using Suits = std::array<const char*, 4>;

// A language whose names join rank and suit with a word or a sign between them, the
// rank first ("queen of spades", "dama pik") or the suit first ("Pik-Dame").
enum class Order { RankFirst, SuitFirst };

VoiceLanguage Joined(std::string code, std::string voice, Order order, const Ranks& ranks, const char* joiner,
                     const Suits& suits) {
    VoiceLanguage language{std::move(code), std::move(voice), {}};
    for (std::size_t s = 0; s < 4; ++s)
        for (std::size_t r = 0; r < 13; ++r) {
            const std::string text = order == Order::RankFirst ? std::string(ranks[r]) + joiner + suits[s]
                                                               : std::string(suits[s]) + joiner + ranks[r];
            language.Cards.push_back({std::string(kSuitCodes[s]) + kRankCodes[r], text});
        }
    return language;
}

// The suit-first languages are written suit, joiner, ranks, as they are read.
VoiceLanguage SuitFirst(std::string code, std::string voice, const Suits& suits, const char* joiner, const Ranks& ranks) {
    return Joined(std::move(code), std::move(voice), Order::SuitFirst, ranks, joiner, suits);
}

// Czech suits are adjectives that agree with the rank's gender.
VoiceLanguage Czech() {
    const Ranks ranks = {"dvojka", "trojka", "čtyřka", "pětka", "šestka", "sedmička", "osmička",
                         "devítka", "desítka", "kluk", "dáma", "král", "eso"};
    // f: the numbers and the queen; m: the jack and the king; n: the ace.
    const std::array<char, 13> gender = {'f', 'f', 'f', 'f', 'f', 'f', 'f', 'f', 'f', 'm', 'f', 'm', 'n'};
    const Suits stems = {"károv", "srdcov", "křížov", "pikov"};
    VoiceLanguage language{"Cze", "cs", {}};
    for (std::size_t s = 0; s < 4; ++s)
        for (std::size_t r = 0; r < 13; ++r) {
            const char* ending = gender[r] == 'f' ? "á" : gender[r] == 'm' ? "ý" : "é";
            language.Cards.push_back(
                {std::string(kSuitCodes[s]) + kRankCodes[r], std::string(stems[s]) + ending + " " + ranks[r]});
        }
    return language;
}

} // namespace

std::vector<VoiceLanguage> VoiceLanguages() {
    return {
        Joined("Eng", "en", Order::RankFirst, {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"},
                  " of ", {"diamonds", "hearts", "clubs", "spades"}),
        Joined("Rus", "ru", Order::RankFirst, {"двойка", "тройка", "четвёрка", "пятёрка", "шестёрка", "семёрка", "восьмёрка",
                                "девятка", "десятка", "валет", "дама", "король", "туз"},
                  " ", {"бубен", "червей", "треф", "пик"}),
        SuitFirst("Deu", "de", {"Karo", "Herz", "Kreuz", "Pik"}, "-",
                  {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König", "Ass"}),
        Joined("Fra", "fr", Order::RankFirst, {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi", "as"},
                  " de ", {"carreau", "cœur", "trèfle", "pique"}),
        Joined("Spa", "es", Order::RankFirst, {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "jota", "reina", "rey", "as"},
                  " de ", {"diamantes", "corazones", "tréboles", "picas"}),
        // Pinyin with tone numbers: fang1 kuai4 (diamonds), hong2 tao2 (hearts), mei2 hua1
        // (clubs), hei1 tao2 (spades). Players say the court cards and the ace by their
        // letters ("hei1 tao2 Q" for the queen of spades, "hong2 tao2 A"); the pinyin voice reads
        // a capital letter the way a Mandarin speaker does (J "zhei", Q "kiu", K "kei", A "ei").
        SuitFirst("Chi", "cmn-latn-pinyin", {"fang1 kuai4", "hong2 tao2", "mei2 hua1", "hei1 tao2"}, " ",
                  {"er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "J", "Q", "K", "A"}),
        Joined("Ita", "it", Order::RankFirst, {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci", "fante", "donna", "re", "asso"},
                  " di ", {"quadri", "cuori", "fiori", "picche"}),
        Czech(),
        // Kana: "supeedo no kuiin" and so on.
        SuitFirst("Jap", "ja", {"ダイヤ", "ハート", "クラブ", "スペード"}, "の",
                  {"に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう", "ジャック", "クイーン", "キング", "エース"}),
        // Players shorten diamonds to "다이아" and read the numbers in Sino-Korean ("하트 칠").
        SuitFirst("Kor", "ko", {"다이아", "하트", "클로버", "스페이드"}, " ",
                  {"이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "잭", "퀸", "킹", "에이스"}),
    };
}

} // namespace vesrin::voices
