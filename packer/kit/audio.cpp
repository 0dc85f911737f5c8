/*
 * Builds makes that run outside programs to produce speech, tunes and effects as MP3 files. Each
 * builder records params and sources and leaves the work to a run function, which renders a WAV
 * into scratch and passes it to finish for each path still to do. finish trims if asked, levels,
 * checks for silence with measure and encodes. The two score makes share render_tune, and the two
 * eSpeak ones share espeak.
 */
#include "packer/kit/audio.hpp"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "packer/kit/hash.hpp"
#include "packer/kit/process.hpp"
#include "packer/kit/score.hpp"

namespace pack {

namespace {

// Used both as FluidSynth's argument and as a source of each make that renders a score, so the two
// cannot drift apart.
const char* kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Words whose e (schwa, e or è) eSpeak's Indonesian gets wrong, checked with espeak-ng -x.
const std::map<std::string, std::string> kPronunciations{
    {"enam", "@n'am"},
    {"empat", "@mp'at"},
    {"elang", "@l'aN"},
    {"becak", "b'etSak"},
    {"sore", "s'oRe"},
    {"ember", "'Emb@R"},
    {"leher", "l'eh@R"},
    {"monyet", "m'on^et"},
    {"shalat", "S'alat"},
    {"qur'an", "kuR?'an"},
    {"sholat", "S'olat"},
    // Fruit and vegetables.
    {"ceri", "tS'eRi"},
    {"jeruk", "dZ@R'uk"},
    {"mete", "m'ete"},
    {"merah", "m'eRah"},
    {"genjer", "g'endZeR"},
    {"pare", "p'aRe"},
    {"petai", "p@t'ai"},
    {"terung", "t@R'uN"},
    {"tauge", "ta'uge"},
    {"sedang", "s@d'aN"},
    // Animals, things, vehicles and numbers.
    {"banteng", "b'antEN"},
    {"belas", "b@l'as"},
    {"sebelas", "s@b@l'as"},
    {"gelas", "g@l'as"},
    {"kepik", "k@p'ik"},
    {"kerang", "k@R'aN"},
    {"kerbau", "k@Rb'aU"},
    {"lebah", "l@b'ah"},
    {"selam", "s@l'am"},
    {"semut", "s@m'ut"},
    {"tempat", "t@mp'at"},
    {"terbang", "t@Rb'aN"},
    {"cermin", "tS@Rm'in"},
    {"karpet", "k'aRpEt"},
    {"kloset", "kl'osEt"},
    {"walet", "w'alEt"},
    {"wastafel", "wast'afEl"},
    {"penyu", "p@n^'u"},
    {"keledai", "k@l@d'aI"},
    {"penguin", "p'ENuin"},
    // Colours, shapes, planets and the family.
    {"persegi", "p@Rs'@gi"},
    {"segi", "s'@gi"},
    {"belah", "b@l'ah"},
    {"genjang", "g@ndZ'aN"},
    {"neptunus", "nEpt'unus"},
    {"kakek", "k'akEk"},
    {"nenek", "n'EnEk"},
    {"tiket", "tik'Et"},
    {"popcorn", "p'opkOrn"},
    {"pizza", "p'itsa"},
    {"kue", "k'ue"},
    // Appliances.
    {"pengering", "p@N@R'iN"},
    {"oven", "'of@n"},
    {"mesin", "m@s'in"},
    {"penyedot", "p@n^@d'ot"},
    {"debu", "d@b'u"},
    {"handphone", "h'Enpon"},
    {"telepon", "t'elepon"},
    // Professions and what they do.
    {"pekerja", "p@k'@RdZa"},
    {"peternak", "p@t@Rn'ak"},
    {"chef", "S'Ef"},
    {"cepat", "tS@p'at"},
    {"sembuh", "s@mb'uh"},
    {"dengan", "d@N'an"},
    {"mengemudikan", "m@N@mud'ikan"},
    {"gedung", "g@d'uN"},
    {"lezat", "l@z'at"},
    // Traffic signs.
    {"hotel", "h'otel"},
    {"motel", "m'otel"},
    {"berhenti", "b@Rh@nt'i"},
    {"boleh", "b'oleh"},
    {"depan", "d@p'an"},
    {"sebelah", "s@b@l'ah"},
    {"terjal", "t@RdZ'al"},
    {"penyeberangan", "p@n^@b@R'aNan"},
    {"sepeda", "s@p@d'a"},
    // Learning lessons: the principles of Pancasila.
    {"esa", "'esa"},
    {"keempat", "k@'@mpat"},
    {"oleh", "'oleh"},
    {"indonesia", "indon'esia"},
    {"permusyawaratan", "p@Rmu,SawaR'atan"},
    // Learning lessons: comparing.
    {"lebih", "l@b'ih"},
    {"kecil", "k@tS'il"},
    {"besar", "b@s'aR"},
    // The action games' narration.
    {"geser", "g@s'eR"},
    {"membelah", "m@mb@l'ah"},
    {"ketuk", "k@t'uk"},
    {"goreng", "g'oReN"},
    {"hore", "h'oRe"},
};

// Fixed at three decimals, so a level of -1.5 reads "-1.500" both in sox's arguments and in the
// params strings.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Trims silence at both ends, levels to a peak and encodes. Speech keeps 40 ms of air.
void finish(const fs::path& wav, const fs::path& mp3, const fs::path& scratch, double peak_db,
            bool trim, double fade_out = 0) {
    // The intermediate names in scratch are the same on each call, so calls sharing a scratch
    // directory must run one after another, and the input must not be called trimmed.wav or
    // levelled.wav.
    auto source = wav;
    if (trim) {  // sox knows the length only after the silence is gone, so trim first
        source = scratch / "trimmed.wav";
        // The silence effect cuts only from the front, up to the first 0.01 s above -55 dB.
        // Reversing, cutting again and reversing back takes off the tail, and pauses inside the
        // sound stay.
        run_program({"sox", wav.string(), source.string(), "silence", "1", "0.01", "-55d",
                     "reverse", "silence", "1", "0.01", "-55d", "reverse"});
    }
    auto levelled = scratch / "levelled.wav";
    std::vector<std::string> args{"sox", source.string(), "-r", "44100", levelled.string()};
    auto add = [&](std::initializer_list<std::string> more) { args.insert(args.end(), more); };
    // The effects run in the order they are added. The fade comes before the padding so that it
    // falls on sound and not on the added air, and "-0" places its end at the end of the audio.
    // Levelling is last, so the peak holds for the result after fading.
    if (fade_out > 0) add({"fade", "h", "0", "-0", num(fade_out)});
    if (trim) add({"pad", "0.04", "0.04"});
    add({"norm", num(peak_db)});
    run_program(args);
    // Levelling cannot lift pure silence, so a program that ran without an error but made no sound
    // is caught here, before an MP3 is written.
    if (measure(levelled.string()).rms_db < -60) throw Error("the sound came out silent");
    run_program({"lame", "--quiet", "--noreplaygain", "-V", "3", levelled.string(), mp3.string()});
}

// Every language other than Arabic gets the Indonesian voice, here with eSpeak's f3 variant.
// speech turns English away before it asks for a voice.
std::string espeak_voice(Language language) {
    return language == Language::arabic ? "ar" : "id+f3";
}

// Shared by plain text and phonemes, since eSpeak reads [[ ]] inside ordinary input. The caller
// passes params that hold the voice and the exact input, so a changed word or pronunciation
// changes them.
Make espeak(const std::string& input, Language language, const std::string& params) {
    Make make;
    make.process = true;
    make.params = params;
    make.sources.push_back(
        {"/usr/lib/x86_64-linux-gnu/espeak-ng-data/phontab", "deb:espeak-ng-data"});
    // The lambda copies its input because it outlives this call.
    make.run = [input, language](Work& w) {
        auto wav = w.scratch() / "speech.wav";
        // The voice is rendered once, at 130 words a minute, and each path to do is encoded from
        // that one WAV. The -z option leaves out the pause eSpeak adds after the last sentence.
        run_program({"espeak-ng", "-v", espeak_voice(language), "-s", "130", "-p", "60", "-z", "-w",
                     wav.string(), input});
        for (auto& path : w.todo()) finish(wav, w.output(path), w.scratch(), -1.5, true);
    };
    return make;
}

}  // namespace

// Splits the text into words and swaps those on the list for [[ ]] phonemes, leaving everything
// between them as it was: "Enam bola" becomes "[[@n'am]] bola".
std::string with_pronunciations(const std::string& text) {
    std::string out, word;
    auto flush = [&] {
        // Only the lookup key is lowered, so list entries must be in lower case, while a word that
        // is not on the list keeps its capitals.
        std::string lower;
        for (unsigned char c : word) lower += static_cast<char>(std::tolower(c));
        auto it = kPronunciations.find(lower);
        out += it == kPronunciations.end() ? word : "[[" + it->second + "]]";
        word.clear();
    };
    for (char c : text) {
        // The apostrophe counts as a letter so that "qur'an" is looked up whole. A hyphen ends a
        // word, so both halves of a doubled word are looked up separately.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'')
            word += c;
        else
            flush(), out += c;
    }
    // Text that ends in a letter still has its last word waiting. With nothing waiting, flush
    // finds no entry and adds nothing.
    flush();
    return out;
}

Make speech(const std::string& text, Language language) {
    if (language == Language::english) throw Error("English speech goes through english_batch");
    // Replacing the words before building params means that an edit to the pronunciation list
    // changes the params of just the clips that use that word. Arabic text goes through untouched.
    auto input = language == Language::indonesian ? with_pronunciations(text) : text;
    return espeak(input, language, "speech|" + espeak_voice(language) + "|" + input);
}

Make speech_phonemes(const std::string& phonemes, Language language) {
    // Tests only that the string starts with the brackets; without them eSpeak would read the
    // phonemes out as ordinary text.
    if (phonemes.rfind("[[", 0) != 0) throw Error("phonemes go in [[ ]]: " + phonemes);
    return espeak(phonemes, language, "phonemes|" + espeak_voice(language) + "|" + phonemes);
}

void english_batch(Pack& pack, const std::vector<std::pair<std::string, std::string>>& clips) {
    std::vector<std::string> paths, texts;
    for (auto& [path, text] : clips) {
        // Each text is pasted into a Scheme string in the Festival script, where a quote would end
        // the string and a backslash would start an escape.
        if (text.find('"') != std::string::npos || text.find('\\') != std::string::npos)
            throw Error("English text with quotes: " + text);
        paths.push_back(path);
        texts.push_back(text);
    }
    // Lets the run function find a text by path, since the list of paths to do may hold only some
    // of the batch. If a path is given twice, the later text wins.
    std::map<std::string, std::string> text_of;
    for (auto& [path, text] : clips) text_of[path] = text;
    Make make;
    make.process = true;
    make.params = "festival|slt";
    make.sources.push_back(
        {"/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/festvox/cmu_us_slt_arctic_hts.scm",
         "deb:festvox-us-slt-hts"});
    make.run = [text_of](Work& w) {
        // One Festival process for the whole batch: it is slow to start.
        std::string script = "(voice_cmu_us_slt_arctic_hts)\n";
        std::vector<std::pair<std::string, fs::path>> wavs;
        for (auto& path : w.todo()) {
            // Numbered by position, giving en0.wav, en1.wav and so on, so that clips do not
            // overwrite each other in scratch.
            auto wav = w.scratch() / ("en" + std::to_string(wavs.size()) + ".wav");
            script += "(utt.save.wave (SynthText \"" + text_of.at(path) + "\") \"" + wav.string() +
                      "\" 'riff)\n";
            wavs.push_back({path, wav});
        }
        auto file = w.scratch() / "batch.scm";
        write_file(file, script);
        // The script selects the voice once and then saves one WAV per clip, so none of them can
        // be finished until this call returns.
        run_program({"festival", "--batch", file.string()});
        for (auto& [path, wav] : wavs) finish(wav, w.output(path), w.scratch(), -1.5, true);
    };
    // The paths and texts are parallel lists: the text at an index belongs to the path at the same
    // index.
    pack.add_batch(paths, texts, std::move(make));
}

namespace {

// Renders a score's text; `what` names it in errors.
void render_tune(Work& w, const std::string& text, const std::string& what,
                 const TuneOptions& options) {
    // A loop is rendered three times over and the middle period kept: it starts with the
    // last period's ringing notes, so its end runs into its start with no seam.
    int repeats = options.loop ? 3 : 1;
    auto score = parse_score(text, what, repeats);
    auto mid = w.scratch() / "tune.mid", raw = w.scratch() / "tune.wav";
    write_file(mid, score.midi);
    run_program({"fluidsynth", "-ni", "-q", "-g", "0.6", "-r", "44100", "-F", raw.string(),
                 kSoundfont, mid.string()});
    // The score is rendered once above, whatever the number of paths; only cutting and finishing
    // repeat.
    for (auto& path : w.todo()) {
        if (!options.loop) {
            finish(raw, w.output(path), w.scratch(), options.peak_db, true, options.fade_out);
            continue;
        }
        // Counted in samples so that the cut falls on an exact one. A score of 8 seconds gives
        // 352800; sox skips that many samples and keeps the next 352800, which is the middle of
        // the three periods.
        auto period = static_cast<long>(std::lround(score.seconds * 44100));
        auto cut = w.scratch() / "period.wav";
        run_program({"sox", raw.string(), cut.string(), "trim", std::to_string(period) + "s",
                     std::to_string(period) + "s"});
        // A loop is not trimmed, since cutting quiet samples or adding air at the ends would
        // change its length and break the seam. For the same reason fade_out is not applied.
        finish(cut, w.output(path), w.scratch(), options.peak_db, false);
    }
}

std::string tune_params(const TuneOptions& options) {
    // The loop flag is written as 0 or 1, so default options give "tune|0|-1.000|0.000". A new
    // option that alters the sound belongs here too, as both score makes build their params from
    // this.
    return "tune|" + std::to_string(options.loop) + "|" + num(options.peak_db) + "|" +
           num(options.fade_out);
}

}  // namespace

Make tune(const std::string& score_file, TuneOptions options) {
    Make make;
    make.process = true;
    // The score is tracked as a source file here, so its text is not part of the params; tune_text
    // has no file and puts the text there instead.
    make.sources = {{places().assets() / score_file, "own"},
                    {kSoundfont, "deb:musescore-general-soundfont-small"}};
    make.params = tune_params(options);
    make.run = [score_file, options](Work& w) {
        // The file is read when the make runs, not when it is declared, so a missing score or a
        // mistake in it shows up only then.
        render_tune(w, read_file(places().assets() / score_file), score_file, options);
    };
    return make;
}

Make spoken_over_tune(const std::string& text, const std::string& score_file) {
    Make make;
    make.process = true;
    const std::string input = with_pronunciations(text);
    make.sources = {{places().assets() / score_file, "own"},
                    {kSoundfont, "deb:musescore-general-soundfont-small"},
                    {"/usr/lib/x86_64-linux-gnu/espeak-ng-data/phontab", "deb:espeak-ng-data"}};
    make.params = "spoken over tune|" + input;
    make.run = [input, score_file](Work& w) {
        // One pass of the score is enough, as the line is spoken once and nothing loops.
        auto score = parse_score(read_file(places().assets() / score_file), score_file, 1);
        auto mid = w.scratch() / "tune.mid", music = w.scratch() / "tune.wav";
        write_file(mid, score.midi);
        run_program({"fluidsynth", "-ni", "-q", "-g", "0.6", "-r", "44100", "-F", music.string(),
                     kSoundfont, mid.string()});
        auto voice = w.scratch() / "voice.wav", voice2 = w.scratch() / "voice2.wav";
        run_program({"espeak-ng", "-v", espeak_voice(Language::indonesian), "-s", "130", "-p", "60",
                     "-z", "-w", voice.string(), input});
        // The same rate and channels as the music, and a little lead-in so the tune starts first.
        run_program({"sox", voice.string(), "-r", "44100", "-c", "2", voice2.string(), "norm", "-1",
                     "pad", "0.25", "0"});
        auto mixed = w.scratch() / "mixed.wav";
        // The volumes are given outright because sox otherwise scales each input down by the
        // number of inputs. The mix lasts as long as the longer one, so the tune may play on after
        // the voice ends.
        run_program({"sox", "-m", "-v", "1.0", voice2.string(), "-v", "0.45", music.string(),
                     mixed.string()});
        for (auto& path : w.todo()) finish(mixed, w.output(path), w.scratch(), -1.5, true, 0.3);
    };
    return make;
}

Make tune_text(const std::string& score, TuneOptions options) {
    Make make;
    make.process = true;
    make.sources = {{kSoundfont, "deb:musescore-general-soundfont-small"}};
    // The score is the last field, as it may run over several lines and hold any character.
    make.params = tune_params(options) + "|" + score;
    make.run = [score, options](Work& w) { render_tune(w, score, "(a recipe's score)", options); };
    return make;
}

Make effect(const std::string& synth, double peak_db) {
    Make make;
    make.process = true;
    make.params = "effect|" + synth + "|" + num(peak_db);
    make.run = [synth, peak_db](Work& w) {
        // With -n there is no input file and the sound comes from the effects alone. sox expects
        // the output file before the effects, so it is added ahead of the words from synth.
        std::vector<std::string> args{"sox", "-n", "-r", "44100", "-c", "1"};
        auto wav = w.scratch() / "effect.wav";
        args.push_back(wav.string());
        // Split at white space with no quoting, so "synth 0.08 sine 1200" becomes four arguments
        // and no argument can contain a space.
        std::istringstream words(synth);
        for (std::string a; words >> a;) args.push_back(a);
        run_program(args);
        // Not trimmed, so the length and any silence asked for in the chain are kept.
        for (auto& path : w.todo()) finish(wav, w.output(path), w.scratch(), peak_db, false);
    };
    return make;
}

Make recording(const Source& file, double peak_db) {
    Make make;
    make.process = true;
    make.params = "recording|" + num(peak_db);
    make.sources.push_back(file);
    make.run = [file, peak_db](Work& w) {
        auto wav = w.scratch() / "recording.wav";
        // Mixed down to one channel first, which also turns any format sox can read into a WAV for
        // finish.
        run_program({"sox", file.file.string(), "-c", "1", wav.string()});
        for (auto& path : w.todo()) finish(wav, w.output(path), w.scratch(), peak_db, true);
    };
    return make;
}

// Reads the figures from the text sox prints. finish relies on the defaults in Loudness: if the
// RMS line is missing, the level stays at -200 and the sound counts as silent.
Loudness measure(const std::string& file) {
    auto wav = file;
    std::string decoded;
    if (file.size() > 4 && file.substr(file.size() - 4) == ".mp3") {
        // The decoded copy is written beside the MP3, so that directory must be writable. The copy
        // is removed whether or not sox succeeds.
        decoded = file + ".measure.wav";
        run_program({"lame", "--quiet", "--decode", file, decoded});
        wav = decoded;
    }
    // sox prints its statistics on standard error.
    std::string stats;
    try {
        // The shell is there only to join standard error to the output. The file name goes in as
        // $0 instead of being pasted into the command, so spaces or quotes in it are not parsed by
        // the shell.
        stats = run_program({"sh", "-c", "sox \"$0\" -n stats 2>&1", wav});
    } catch (const Error&) {
        if (!decoded.empty()) fs::remove(decoded);
        throw;
    }
    if (!decoded.empty()) fs::remove(decoded);
    Loudness l;
    std::istringstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
        // The first column is the whole file; later ones are single channels.
        auto value = [&](size_t label) { return std::strtod(line.c_str() + label, nullptr); };
        // Each number passed to value is the length of its label, so parsing starts just after it,
        // and strtod skips the padding and stops at the end of the first column. For digital
        // silence sox prints -inf, which strtod also reads and which falls below finish's limit.
        if (line.rfind("Pk lev dB", 0) == 0)
            l.peak_db = value(9);
        else if (line.rfind("RMS lev dB", 0) == 0)
            l.rms_db = value(10);
        else if (line.rfind("Length s", 0) == 0)
            l.seconds = value(8);
    }
    return l;
}

}  // namespace pack
