// vesrin-voices speak LANGUAGE-CODE FOLDER   the 52 card names of one language as WAV files
// vesrin-voices qrc FOLDER                   the resource list of the voice library
//
// The voice library is spoken by espeak-ng at build time, one language a command so
// that the build runs the languages side by side. A clip is named by its resource name
// lower-cased ("pi3qvoiceeng.wav"); the resource compiler packs them into the library.

#include "CardNames.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using vesrin::voices::VoiceLanguage;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string ResourceName(const std::string& card, const std::string& language) {
    return Lower(card + "Voice" + language);
}

std::vector<short> g_samples;

int Collect(short* wav, int count, espeak_EVENT*) {
    if (wav != nullptr && count > 0) g_samples.insert(g_samples.end(), wav, wav + count);
    return 0;
}

void Le(std::vector<char>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// 16-bit mono PCM: the silence espeak leaves around a phrase is cut to a short margin and
// the loudest sample is brought to a fixed level, so every card sounds equally loud.
std::vector<char> Wav(std::vector<short> samples, int rate) {
    const int threshold = 300;
    const auto loud = [&](short v) { return std::abs(int(v)) > threshold; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first < last) {
        const long margin = rate / 40;
        first = samples.begin() + std::max<long>(0, long(first - samples.begin()) - margin);
        last = samples.begin() + std::min<long>(long(samples.size()), long(last - samples.begin()) + margin);
        samples = std::vector<short>(first, last);
    }
    int peak = 1;
    for (short v : samples) peak = std::max(peak, std::abs(int(v)));
    const double gain = 0.8 * 32767 / peak;
    std::vector<char> out;
    const unsigned dataBytes = unsigned(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Le(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(c);
    Le(out, 16, 4);
    Le(out, 1, 2);
    Le(out, 1, 2);
    Le(out, unsigned(rate), 4);
    Le(out, unsigned(rate * 2), 4);
    Le(out, 2, 2);
    Le(out, 16, 2);
    for (char c : std::string("data")) out.push_back(c);
    Le(out, dataBytes, 4);
    for (short v : samples) Le(out, unsigned(std::uint16_t(short(std::lround(std::clamp(v * gain, -32767.0, 32767.0))))), 2);
    return out;
}

// Writes only a changed clip, so the library is packed again only when a voice changed.
bool WriteFile(const std::string& path, const std::vector<char>& data) {
    {
        std::ifstream old(path, std::ios::binary);
        if (old && std::vector<char>(std::istreambuf_iterator<char>(old), {}) == data) return true;
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), std::streamsize(data.size()));
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int Speak(const VoiceLanguage& language, const std::string& folder) {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) {
        std::fprintf(stderr, "espeak-ng cannot start\n");
        return 1;
    }
    espeak_SetSynthCallback(Collect);
    if (espeak_SetVoiceByName(language.Voice.c_str()) != EE_OK) {
        std::fprintf(stderr, "espeak-ng has no voice %s\n", language.Voice.c_str());
        return 1;
    }
    espeak_SetParameter(espeakRATE, 150, 0);
    for (const auto& card : language.Cards) {
        g_samples.clear();
        espeak_Synth(card.Text.c_str(), card.Text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        espeak_Synchronize();
        if (g_samples.empty()) {
            std::fprintf(stderr, "no sound for %s in %s\n", card.Code.c_str(), language.Code.c_str());
            return 1;
        }
        const std::string file = folder + "/" + ResourceName(card.Code, language.Code) + ".wav";
        if (!WriteFile(file, Wav(g_samples, rate))) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    espeak_Terminate();
    return 0;
}

int Qrc(const std::string& folder) {
    std::string qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const VoiceLanguage& language : vesrin::voices::VoiceLanguages())
        for (const auto& card : language.Cards) {
            const std::string name = ResourceName(card.Code, language.Code);
            qrc += "  <file alias=\"" + name + "\">" + name + ".wav</file>\n";
        }
    qrc += "</qresource>\n</RCC>\n";
    return WriteFile(folder + "/voices.qrc", std::vector<char>(qrc.begin(), qrc.end())) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "speak") == 0) {
        for (const VoiceLanguage& language : vesrin::voices::VoiceLanguages())
            if (language.Code == argv[2]) return Speak(language, argv[3]);
        std::fprintf(stderr, "no language %s\n", argv[2]);
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "qrc") == 0) return Qrc(argv[2]);
    std::fprintf(stderr, "usage: vesrin-voices speak LANGUAGE-CODE FOLDER | qrc FOLDER\n");
    return 2;
}
