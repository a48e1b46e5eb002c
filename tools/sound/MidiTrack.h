#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vesrin::sound {

// The tracks of a standard MIDI file: timed events on one channel, written as an MTrk
// chunk with delta times. Used by the background tune and by the songs of the service's
// music area.
constexpr int Ticks = 480; // per quarter note

struct Event {
    std::uint32_t Time;
    int Order; // note-offs before note-ons at the same time
    std::vector<std::uint8_t> Bytes;
};

class Track {
public:
    explicit Track(int channel) : channel_(channel) {}
    void Program(int program) { events_.push_back({0, 0, {std::uint8_t(0xC0 | channel_), std::uint8_t(program)}}); }
    void Volume(int volume) { Control(7, volume); }
    void Control(int controller, int value) {
        events_.push_back({0, 0, {std::uint8_t(0xB0 | channel_), std::uint8_t(controller), std::uint8_t(value)}});
    }
    void Note(double beat, double beats, int note, int velocity) {
        const auto on = std::uint32_t(beat * Ticks);
        const auto off = std::uint32_t((beat + beats) * Ticks) - 10;
        events_.push_back({on, 1, {std::uint8_t(0x90 | channel_), std::uint8_t(note), std::uint8_t(velocity)}});
        events_.push_back({off, 0, {std::uint8_t(0x80 | channel_), std::uint8_t(note), 0}});
    }
    void Meta(std::uint32_t time, int type, std::vector<std::uint8_t> data) {
        std::vector<std::uint8_t> bytes = {0xFF, std::uint8_t(type), std::uint8_t(data.size())};
        bytes.insert(bytes.end(), data.begin(), data.end());
        events_.push_back({time, 0, bytes});
    }
    std::vector<std::uint8_t> Chunk() {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.Time != b.Time ? a.Time < b.Time : a.Order < b.Order;
        });
        std::vector<std::uint8_t> body;
        std::uint32_t now = 0;
        for (const Event& e : events_) {
            Delta(body, e.Time - now);
            now = e.Time;
            body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
        }
        Delta(body, 0);
        body.insert(body.end(), {0xFF, 0x2F, 0x00}); // end of track
        std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
        Be32(chunk, std::uint32_t(body.size()));
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }
    static void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
    }

private:
    static void Delta(std::vector<std::uint8_t>& out, std::uint32_t value) {
        std::uint8_t bytes[5];
        int n = 0;
        bytes[n++] = value & 0x7F;
        while ((value >>= 7) != 0) bytes[n++] = std::uint8_t(0x80 | (value & 0x7F));
        while (n > 0) out.push_back(bytes[--n]);
    }
    int channel_;
    std::vector<Event> events_;
};

// A format 1 MIDI file of the tracks, the first being the tempo track.
std::vector<std::uint8_t> MidiFile(std::initializer_list<Track*> tracks);

} // namespace vesrin::sound
