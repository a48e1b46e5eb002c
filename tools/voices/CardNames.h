#pragma once

#include <string>
#include <vector>

namespace vesrin::voices {

// One spoken card name of one language: the card's picture code ("Pi3Q") and the text
// the speech synthesiser reads.
struct CardName {
    std::string Code;
    std::string Text;
};

struct VoiceLanguage {
    std::string Code;  // the language code of the resource names ("Eng", "Rus", ...)
    std::string Voice; // the espeak-ng voice
    std::vector<CardName> Cards; // all 52
};

// The languages of the program in their order, each with the names a native player
// uses at the card table.
std::vector<VoiceLanguage> VoiceLanguages();

} // namespace vesrin::voices
