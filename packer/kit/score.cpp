/*
 * Turns a text score into the bytes of a MIDI file. Each line of notes is added to the track
 * declared last, with times in ticks from the start of the piece. The longest track then sets the
 * period, and each track is written `repeats` times at that distance, so a shorter one is silent
 * until the others finish. The first chunk after the header carries only the tempo; the score's
 * tracks follow in their order.
 */
#include "packer/kit/score.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "packer/kit/pack.hpp"

namespace pack {

namespace {

constexpr int kTicks = 480;  // per quarter note

struct Note {
    int start, length, key;
};

struct Track {
    std::string name;
    int program = 0, volume = 100, channel = 0;
    bool drums = false;
    std::vector<Note> notes;
    // The tick where the track's next line begins; rests move it on as well.
    int end = 0;
};

const std::map<std::string, int> kDrums{
    {"kick", 36},     {"snare", 38},  {"hat", 42},   {"openhat", 46}, {"clap", 39},
    {"crash", 49},    {"ride", 51},   {"tom", 45},   {"shaker", 70},  {"tambourine", 54},
    {"floortom", 41}, {"midtom", 47}, {"splash", 55}};

// Returns the MIDI key, or -1 for a name it cannot read or a key outside 0 to 127. F#4 is 5 + 1 +
// (4 + 1) * 12 = 66, and G9 is the highest at 127. A flat may cross into the octave below: Cb4 is
// 59, the same key as B3.
int pitch(const std::string& s, bool drums) {
    if (drums) {
        auto it = kDrums.find(s);
        return it == kDrums.end() ? -1 : it->second;
    }
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return -1;
    int key = base[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#')
        key += 1, ++i;
    else if (s[i] == 'b')
        key -= 1, ++i;
    // A letter and a sharp or flat without an octave, such as "C#", ends here.
    if (i >= s.size() || !std::all_of(s.begin() + i, s.end(), ::isdigit)) return -1;
    int octave = std::stoi(s.substr(i));
    key += (octave + 1) * 12;
    return key >= 0 && key < 128 ? key : -1;
}

// MIDI's variable-length number: seven bits to a byte, highest first, the top bit set on all but
// the last. The loop collects them lowest first and writes them backwards: 480 is 3 * 128 + 96, so
// it becomes 83 60 in hex. Five bytes are enough for 32 bits.
void put_var(std::string& out, unsigned v) {
    unsigned char bytes[5];
    int n = 0;
    do bytes[n++] = v & 0x7f, v >>= 7;
    while (v);
    while (n--) out += static_cast<char>(bytes[n] | (n ? 0x80 : 0));
}

void put_be(std::string& out, unsigned v, int bytes) {
    while (bytes--) out += static_cast<char>((v >> (8 * bytes)) & 0xff);
}

// The stored size counts the body alone, without the four letters and the size itself.
std::string chunk(const char* id, const std::string& body) {
    std::string out(id);
    put_be(out, static_cast<unsigned>(body.size()), 4);
    return out + body;
}

// Collects events at absolute ticks, sorts them, and only then writes the distances between them,
// as MIDI wants. Sorting is needed because a chord's or a repeat's note ends are pushed in between
// later starts.
std::string track_chunk(const Track& t, int repeats, int period) {
    struct Event {
        int tick, order;
        std::string bytes;
    };
    std::vector<Event> events;
    int ch = t.channel;
    events.push_back({0, 0, {char(0xC0 | ch), char(t.program)}});
    events.push_back({0, 0, {char(0xB0 | ch), 7, char(t.volume)}});
    for (int r = 0; r < repeats; ++r)
        for (auto& n : t.notes) {
            int at = n.start + r * period;
            // A melodic quarter of 480 ticks sounds for 468, so the same key struck twice is heard
            // twice. Drums keep the full length.
            int off = at + std::max(1, n.length - (t.drums ? 0 : 12));  // a hair of air
            events.push_back({at, 2, {char(0x90 | ch), char(n.key), 100}});
            events.push_back({off, 1, {char(0x80 | ch), char(n.key), 0}});
        }
    // At the same tick, settings come first, then note ends, then note starts. Were a start to
    // come before the end of the same key, that end would silence the new note; drum hits in a row
    // meet exactly so.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int now = 0;
    for (auto& e : events) {
        put_var(body, static_cast<unsigned>(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    // Puts the end of the track at the end of the last repeat, so closing rests are kept and all
    // tracks last equally long.
    put_var(body, static_cast<unsigned>(std::max(0, repeats * period - now)));
    body += "\xFF\x2F";
    // Added as a single char, since appending a C string stops at its first zero byte.
    body += '\0';
    return chunk("MTrk", body);
}

}  // namespace

Score parse_score(const std::string& text, const std::string& what, int repeats) {
    Score score;
    std::vector<Track> tracks;
    std::istringstream lines(text);
    std::string line;
    int number = 0, length = kTicks;
    // Always throws, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& why) {
        throw Error("broken score " + what + " line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(lines, line)) {
        ++number;
        // A comment starts with "#" at the start or after a space; F#4 is a note.
        for (size_t at = 0; (at = line.find('#', at)) != std::string::npos; ++at)
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.resize(at);
                break;
            }
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        if (tokens[0] == "tempo") {
            if (tokens.size() != 2) fail("tempo takes one number");
            try {
                // There is one tempo for the whole piece, wherever the line stands; a later one
                // replaces it.
                score.tempo = std::stod(tokens[1]);
            } catch (...) {
                fail("tempo is not a number");
            }
            if (score.tempo < 20 || score.tempo > 400) fail("tempo out of range");
            continue;
        }
        if (tokens[0] == "track") {
            Track t;
            t.name = tokens.size() > 1 ? tokens[1] : "";
            t.channel = static_cast<int>(tracks.size());
            // Counted from 0 the drum channel is 9, so the tenth track, index 9, moves to 10 and
            // those after it shift along.
            if (t.channel >= 9) ++t.channel;  // channel 10 is for drums
            for (size_t i = 2; i < tokens.size(); ++i) {
                auto& w = tokens[i];
                try {
                    if (w == "drums")
                        t.drums = true, t.channel = 9;
                    else if (w.rfind("program=", 0) == 0)
                        t.program = std::stoi(w.substr(8));
                    else if (w.rfind("volume=", 0) == 0)
                        t.volume = std::stoi(w.substr(7));
                    else
                        fail("unknown track setting '" + w + "'");
                } catch (const Error&) {
                    // Lets the message from fail() above through unchanged; the handler below is
                    // for what stoi throws.
                    throw;
                } catch (...) {
                    fail("bad number in '" + w + "'");
                }
            }
            if (t.program < 0 || t.program > 127 || t.volume < 0 || t.volume > 127)
                fail("program and volume run from 0 to 127");
            tracks.push_back(t);
            length = kTicks;
            continue;
        }
        if (tracks.empty()) fail("notes before any track");
        auto& t = tracks.back();
        int times = 1;
        if (tokens.back().size() > 1 && tokens.back()[0] == 'x' && std::isdigit(tokens.back()[1])) {
            times = std::stoi(tokens.back().substr(1));
            tokens.pop_back();
        }
        std::vector<Note> bar;
        int start = t.end, at = t.end;
        for (auto& token : tokens) {
            if (token == "|") continue;
            auto slash = token.find('/');
            std::string keys = token.substr(0, slash);
            if (slash != std::string::npos) {
                std::string len = token.substr(slash + 1);
                bool dotted = !len.empty() && len.back() == '.';
                if (dotted) len.pop_back();
                if (len.empty() || !std::all_of(len.begin(), len.end(), ::isdigit))
                    fail("bad length in '" + token + "'");
                int n = std::stoi(len);
                // The length must divide a whole note of 1920 ticks evenly: 3 gives 640, 7 is
                // refused. Up to 64 the result is always even, so the half that a dot adds is
                // exact too: a dotted quarter is 480 + 240 = 720.
                if (n <= 0 || n > 64 || (4 * kTicks) % n) fail("bad length in '" + token + "'");
                length = 4 * kTicks / n;
                if (dotted) length += length / 2;
            }
            if (keys != "r") {
                std::istringstream parts(keys);
                for (std::string k; std::getline(parts, k, '+');) {
                    int key = pitch(k, t.drums);
                    if (key < 0) fail("unknown note '" + k + "'");
                    bar.push_back({at, length, key});
                }
            }
            at += length;
        }
        int span = at - start;
        // `bar` holds the line once, and each pass is shifted by its span. "kick+hat/8 hat x4"
        // spans 480 ticks, so its passes begin at 0, 480, 960 and 1440 and the track moves on by
        // 1920.
        for (int r = 0; r < times; ++r)
            for (auto n : bar) t.notes.push_back({n.start + r * span, n.length, n.key});
        t.end = start + span * times;
    }
    if (tracks.empty()) throw Error("broken score " + what + ": it has no tracks");
    int period = 0;
    for (auto& t : tracks) period = std::max(period, t.end);
    if (period == 0) throw Error("broken score " + what + ": it has no notes");
    // The time of one pass, without `repeats`: 1920 ticks at tempo 96 are 4 quarters, or 2.5
    // seconds.
    score.seconds = period / double(kTicks) * 60.0 / score.tempo;

    std::string header;
    // Format 1, several tracks played together; the count has one more for the tempo track.
    put_be(header, 1, 2);
    put_be(header, static_cast<unsigned>(tracks.size() + 1), 2);
    put_be(header, kTicks, 2);
    std::string tempo_track;
    // MIDI gives tempo as microseconds per quarter: 96 becomes 625000. The lowest tempo allowed,
    // 20, gives 3000000, which still fits the three bytes.
    auto us = static_cast<unsigned>(std::lround(60e6 / score.tempo));
    tempo_track += '\0';
    tempo_track += "\xFF\x51\x03";
    put_be(tempo_track, us, 3);
    put_var(tempo_track, static_cast<unsigned>(period * repeats));
    tempo_track += "\xFF\x2F";
    tempo_track += '\0';
    score.midi = chunk("MThd", header) + chunk("MTrk", tempo_track);
    for (auto& t : tracks) score.midi += track_chunk(t, repeats, period);
    return score;
}

}  // namespace pack
