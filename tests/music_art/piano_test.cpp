// The toy piano, the piano lesson, free play with its recorder and the drum kit, played
// through touches; the tune reader and the recorder on their own.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "catalog/piano.hpp"
#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/sprite.hpp"
#include "music_art/lesson_tunes.hpp"
#include "music_art/recorder.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"
#include "support/play_to_end.hpp"

namespace {

using engine::Vec2;
using shell::SceneId;

class Piano : public test::AppTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the picture
    // is not shown, the failure is recorded and the origin is returned, so the test goes on.
    Vec2 centre_of(std::string_view picture) {
        auto shown = engine::shown_nodes();
        auto* n = engine::find_shown(shown, picture);
        EXPECT_TRUE(n) << "not shown: " << picture;
        return n ? n->box.centre() : Vec2{};
    }
    // White key i, low on the key where no black key covers it.
    static Vec2 white(int i) { return test::play::piano_white_key(i); }
    // Black key j, from the left.
    Vec2 black(int j) {
        std::vector<Vec2> at;
        for (auto& n : engine::shown_nodes())
            if (n.node->describe().what == "asset_piano/all/piano/hitam.png")
                at.push_back(n.box.centre());
        std::sort(at.begin(), at.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        EXPECT_EQ(at.size(), 5u);
        return at.size() == 5 ? at[j] : Vec2{};
    }
    static const engine::Sprite* white_sprite(int i) { return test::play::piano_white_sprite(i); }
    // Counts whole-text matches, for checks that a sound came exactly once, where traced with a
    // text only tells whether it came at all.
    int count(std::string_view kind, std::string_view text) {
        auto all = traced(kind);
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    // A finger down on each of two places.
    static void two_fingers_down(Vec2 first, Vec2 second) {
        engine::stage().touch_began(0, first);
        engine::stage().touch_began(1, second);
    }
    void close_lesson_picker() { tap("asset_piano/all/main_bebas/in_hasil/b_close.png"); }
    // Twenty kept melodies, slots 0 to 19: the recorder's memory is full.
    static void fill_memory() { test::play::piano_memory_full(); }
};

TEST_F(Piano, TwoFingersSoundTwoKeysAndASlideSoundsTheKeyReached) {
    open(SceneId::main_bebas);
    two_fingers_down(white(2), white(5));
    auto& s = engine::stage();
    wait(0.1);
    // White key i plays file i + 1, so keys 2 and 5 are heard as 3 and 6.
    EXPECT_TRUE(traced("sound", "sfx/nada/1/3.mp3"));
    EXPECT_TRUE(traced("sound", "sfx/nada/1/6.mp3"));
    // Finger 1 slides from key 5 to key 6 and back.
    lines.clear();
    s.touch_moved(1, white(6));
    wait(0.05);
    EXPECT_EQ(count("sound", "sfx/nada/1/7.mp3"), 1);
    EXPECT_TRUE(traced("log", "b_piano_besar5_dilepas"));
    // Opacity is how a key shows its state: 255 at rest, 150 while held. Key 5 must be released in
    // the same slide that presses key 6.
    EXPECT_EQ(white_sprite(5)->opacity(), 255);
    EXPECT_EQ(white_sprite(6)->opacity(), 150);
    s.touch_moved(1, white(5));
    wait(0.05);
    // The first sound of key 5 was cleared from the trace, so this single one comes from sliding
    // back: a key sounds anew each time a finger reaches it.
    EXPECT_EQ(count("sound", "sfx/nada/1/6.mp3"), 1);
    s.touch_ended(0, white(2));
    s.touch_ended(1, white(5));
    wait(0.05);
    // Checks all eight white keys, so a key left down by the slide is found even if no finger
    // ended on it.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(white_sprite(i)->opacity(), 255);
}

TEST_F(Piano, KeysHeldWhenTheWindowLosesTheTouchesAreLifted) {
    open(SceneId::main_bebas);
    two_fingers_down(white(3), black(1));
    wait(0.05);
    ASSERT_EQ(white_sprite(3)->opacity(), 150);
    // Neither finger gets a touch_ended, so the keys must be let go by the cancellation itself,
    // white and black alike.
    engine::stage().cancel_touches();
    wait(0.05);
    EXPECT_EQ(white_sprite(3)->opacity(), 255);
    for (auto& n : engine::shown_nodes()) {
        if (n.node->describe().what == "asset_piano/all/piano/hitam.png") {
            EXPECT_EQ(n.node->opacity(), 255) << "a black key stays down";
        }
    }
}

TEST_F(Piano, InstrumentsBlackKeysRhythmsAndTheSkinThatStays) {
    open(SceneId::main_bebas);
    tap("asset_piano/all/piano/btn/t4.png");
    tap(white(0));
    // The instrument button picks the folder and the key picks the file: instrument 4, key 0 is
    // 4/1. Black keys follow the eight white ones, so black key 0 is file 9.
    EXPECT_TRUE(traced("sound", "sfx/nada/4/1.mp3"));
    tap(black(0));  // over the joint of keys 0 and 1
    EXPECT_TRUE(traced("sound", "sfx/nada/4/9.mp3"));
    // The one sound is from the earlier tap on the white key; a second would mean the touch went
    // through the black key to the white one.
    EXPECT_EQ(count("sound", "sfx/nada/4/1.mp3"), 1);  // the white key under it stayed still
    tap("asset_piano/all/piano/btn/b_m_2.png");
    EXPECT_TRUE(traced("sound", "sfx/nada/cimbal.mp3"));

    tap("asset_piano/all/main_bebas/b_skin.png");
    tap("asset_piano/all/piano/icon_skin/2.png");
    tap("asset_piano/all/main_bebas/b_skin.png");
    tap("asset_piano/all/piano/icon_latar/1.png");
    EXPECT_TRUE(shows("asset_piano/all/piano/skin/2.png"));
    // The choice was made in free play and is checked in the lesson, a different scene, so it
    // cannot have been kept in the scene's own fields.
    open(SceneId::belajar_piano);
    close_lesson_picker();
    EXPECT_TRUE(shows("asset_piano/all/piano/skin/2.png"));
    EXPECT_TRUE(shows("asset_piano/bg/1.png"));
}

// Black keys stand where a piano has them: at the joints C-D, D-E, F-G, G-A and A-B, none at
// E-F or B-C, in both scenes and on the playback keyboard; a finger high on each joint sounds
// the black key there or, where there is none, the white key beside it.
TEST_F(Piano, BlackKeysStandBetweenTheWhiteKeysTheySoundBetween) {
    const std::string keys = "asset_piano/all/piano/";
    // Every keyboard in the scene (the panel's and the overlay's): the joints its black keys
    // stand on, by the white keys' edges.
    auto joints_of_black_keys = [&] {
        // Walks the tree instead of the shown nodes, so that the hidden playback keyboard is
        // examined as well. Keys of one keyboard are children of one node, so each node's children
        // are judged together and boxes are compared only between siblings.
        std::vector<std::vector<int>> keyboards;
        std::vector<const engine::Node*> todo{engine::stage().scene()};
        while (!todo.empty()) {
            const engine::Node* n = todo.back();
            todo.pop_back();
            std::vector<float> white_right(8), black_x;
            for (auto& c : n->children()) {
                todo.push_back(c.get());
                std::string what(c->describe().what);
                if (what == keys + "hitam.png") black_x.push_back(c->bounding_box().centre().x);
                for (int i = 0; i < 8; ++i)
                    if (what == keys + std::to_string(i) + ".png")
                        white_right[i] = c->bounding_box().right();
            }
            // Most nodes are not keyboards; those without a black key among their children add
            // nothing.
            if (black_x.empty()) continue;
            std::vector<int> joints;
            for (float x : black_x) {
                // Joint k is the right edge of white key k. Only 0 to 6 are tried, because the
                // right edge of key 7 is the end of the keyboard. If a black key's centre lies at
                // the right edge of key 3, the nearest joint is 3, and up to 5 units of offset are
                // accepted.
                int nearest = 0;
                for (int k = 0; k < 7; ++k)
                    if (std::abs(white_right[k] - x) < std::abs(white_right[nearest] - x))
                        nearest = k;
                EXPECT_NEAR(white_right[nearest], x, 5) << "a black key off its joint";
                joints.push_back(nearest);
            }
            // Children may be added in any order; sorting lets the result be compared with the
            // fixed list below.
            std::sort(joints.begin(), joints.end());
            keyboards.push_back(joints);
        }
        return keyboards;
    };
    // Joints 2 and 6 are absent: they are E-F and B-C, where a piano has no black key.
    const std::vector<int> piano{0, 1, 3, 4, 5};
    for (SceneId id : {SceneId::main_bebas, SceneId::belajar_piano}) {
        SCOPED_TRACE(static_cast<int>(id));
        open(id);
        if (id == SceneId::belajar_piano) close_lesson_picker();
        auto keyboards = joints_of_black_keys();
        // One on the panel and one on the playback overlay. Without this count the loop below
        // would pass even if no keyboard were found.
        EXPECT_EQ(keyboards.size(), 2u);
        for (auto& joints : keyboards) EXPECT_EQ(joints, piano);
        // High on each joint, where a black key hangs over the white ones.
        const char* heard[7] = {"9", "10", "3", "11", "12", "13", "7"};
        // Joints 0, 1, 3, 4 and 5 give the black keys' files 9 to 13 from left to right. At joints
        // 2 and 6 the white key itself answers, with file k + 1: 3 and 7.
        for (int k = 0; k < 7; ++k) {
            auto shown = engine::shown_nodes();
            auto* key = engine::find_shown(shown, keys + std::to_string(k) + ".png");
            ASSERT_TRUE(key);
            lines.clear();
            // 10 to the left of the joint and 30 below the top of the key: still within white key
            // k, but under the black key wherever one hangs over that joint.
            tap(Vec2{key->box.right() - 10, key->box.top() - 30});
            // Compares the whole list of sounds, so a white key sounding along with the black one
            // fails as surely as a wrong note.
            EXPECT_EQ(traced("sound"),
                      std::vector<std::string>{"sfx/nada/1/" + std::string(heard[k]) + ".mp3"})
                << "the joint right of white key " << k;
        }
    }
}

TEST_F(Piano, NoteFliesUseThreePairsInTurn) {
    open(SceneId::main_bebas);
    for (int i = 0; i < 4; ++i) tap(white(i));
    // Short enough that the flies are still on their way when they are counted.
    wait(0.3);
    // The fourth press took pair 0 again: two flies run from each side, not four.
    int flying = 0;
    for (auto& n : engine::shown_nodes())
        flying += n.node->describe().what.starts_with("asset_piano/all/piano/anim_nada/");
    // Three pairs of two. Four presses with a new pair each would give 8.
    EXPECT_EQ(flying, 6);
}

TEST(LessonTunes, KeysOutsideTheWhiteKeysAreLeftOutAndAMissingSongIsEmpty) {
    // The second field is the number of notes expected in the song, so indexes 0 to 3 are read for
    // a, and b is a song the document does not have.
    const catalog::LessonTune tunes[] = {{"a", 4}, {"b", 2}};
    auto doc = kit::XmlDocument::parse(
        R"(<lagu><a note_0="1" jeda_0="0" note_1="9" jeda_1="0.5" note_2="0" note_3="8" jeda_3="0.25"/></lagu>)");
    auto read = music_art::read_lesson_tunes(doc, tunes);
    ASSERT_EQ(read.size(), 2u);
    // Notes 9 and 0 lie outside 1 to 8 and are dropped, leaving keys 1 and 8. The pause 0.25
    // belongs to note_3 and must stay with key 8; the dropped notes must not shift it.
    ASSERT_EQ(read[0].size(), 2u);
    EXPECT_EQ(read[0][0].key, 1);
    EXPECT_EQ(read[0][1].key, 8);
    EXPECT_FLOAT_EQ(read[0][1].pause, 0.25f);
    // A missing song keeps its place as an empty entry, so indexes still match the table; a
    // document that cannot be parsed gives the same for each song.
    EXPECT_TRUE(read[1].empty());
    EXPECT_TRUE(music_art::read_lesson_tunes(kit::XmlDocument::parse("<broken"), tunes)[0].empty());
}

TEST(LessonTunes, ThePackedNoteFileHasEveryNoteOfTheNineSongs) {
    auto doc = kit::XmlDocument::parse([] {
        std::ifstream in(std::string(LIRASENA_RES) + "/" + std::string(catalog::lesson_tunes_file));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    // The reader leaves out notes it cannot use, so one bad or missing note in the file makes a
    // song shorter than the table says. An unreadable file gives empty songs and fails too.
    auto read = music_art::read_lesson_tunes(doc, catalog::lesson_tunes);
    for (size_t s = 0; s < read.size(); ++s)
        EXPECT_EQ(static_cast<int>(read[s].size()), catalog::lesson_tunes[s].notes) << s;
}

TEST_F(Piano, ALessonIsLearntToItsEndAndAWrongKeyStaysSilent) {
    open(SceneId::belajar_piano);
    tap("asset_piano/all/belajar/stage_lagu/7.png");  // the round hat: 24 notes
    auto hinted = [] { return test::play::piano_lit_key(); };
    int first = hinted();
    // A negative answer means that no key is lit, and there would be nothing to follow.
    ASSERT_GE(first, 0);
    lines.clear();
    // The neighbour is a white key other than the lit one; the remainder keeps it on the keyboard,
    // so a lit key 7 gives key 0.
    tap(white((first + 1) % 8));
    EXPECT_TRUE(traced("log", "salah touch"));
    EXPECT_TRUE(traced("sound").empty());
    EXPECT_EQ(hinted(), first);
    for (int n = 0; n < 24; ++n) {
        // Asked again before every note, because each right key moves the light to the next one.
        int key = hinted();
        ASSERT_GE(key, 0) << "no key lit at note " << n;
        tap(white(key));
    }
    EXPECT_TRUE(traced("log", "selesai"));
    EXPECT_TRUE(shows("asset_piano/id/belajar/notif/t_finis_belajar.png"));
    // One sound for each note since the trace was cleared, so the wrong key before them is shown
    // once more to have added none.
    EXPECT_EQ(static_cast<int>(traced("sound").size()), 24);
    tap("asset_piano/id/belajar/notif/b_ulangi_belajar.png");
    EXPECT_EQ(hinted(), first);
}

TEST_F(Piano, TheDemoPlaysEveryNoteAfterItsPause) {
    open(SceneId::belajar_piano);
    tap("asset_piano/all/belajar/stage_lagu/5.png");  // the lizard: 27 notes
    std::vector<double> at;
    // Notes the stage's own time for each sound, which moves with the steps of the test and does
    // not depend on how fast the machine is. The prefix keeps only keys of instrument 1.
    engine::set_trace_sink([&](std::string_view kind, std::string_view text) {
        if (kind == "sound" && text.starts_with("sfx/nada/1/"))
            at.push_back(engine::stage().time());
    });
    double start = engine::stage().time();
    tap("asset_piano/all/belajar/b_play.png");
    wait(30);
    auto tune = music_art::read_lesson_tunes(kit::XmlDocument::open(catalog::lesson_tunes_file),
                                             catalog::lesson_tunes)[5];
    ASSERT_EQ(at.size(), 27u);
    // Counts on from the first note heard and adds the written pauses. Each note is held against
    // the whole sum, not against the note before it, so small delays that add up go past the
    // tolerance of one frame.
    double expected = at[0];
    EXPECT_LT(at[0] - start, 0.1);
    for (size_t k = 1; k < at.size(); ++k) {
        // The pause stored with note k comes before it. The pause of note 0 is left out, because
        // the first note is expected almost at once.
        expected += tune[k].pause;
        EXPECT_NEAR(at[k], expected, 1.0 / 60 + 1e-6) << k;
    }
}

TEST_F(Piano, TheDemoStartedUnderTheSongPickerIsShownAndClosedByItsOwnButton) {
    open(SceneId::belajar_piano);
    ASSERT_TRUE(shows("asset_piano/all/belajar/stage_lagu/0.png"));
    tap("asset_piano/all/belajar/b_play.png");  // pressed through the dimmed picker
    wait(1);
    EXPECT_FALSE(shows("asset_piano/all/belajar/stage_lagu/0.png"));
    tap("asset_piano/all/main_bebas/play/b_close.png");
    // Cleared after the demo is closed, so any sound in the next five seconds can only come from a
    // demo that is still running.
    lines.clear();
    wait(5);
    EXPECT_TRUE(traced("sound").empty()) << "the demo plays on after its close button";
    EXPECT_TRUE(shows("asset_piano/all/belajar/b_play.png"));
}

TEST_F(Piano, TheDrumsSoundUnderTwoFingersAndTheNinthIsSilent) {
    open(SceneId::drum);
    auto& s = engine::stage();
    s.touch_began(0, centre_of("asset_piano/all/main_bebas/play/drum/bass1.png"));
    s.touch_began(1, centre_of("asset_piano/all/main_bebas/play/drum/snare.png"));
    wait(0.05);
    EXPECT_TRUE(traced("sound", "sfx/drum/kick.mp3"));
    EXPECT_TRUE(traced("sound", "sfx/drum/snare.mp3"));
    s.touch_ended(0, {});
    s.touch_ended(1, {});
    lines.clear();
    tap("asset_piano/all/main_bebas/play/drum/bass2.png");
    // Two drum pictures, bass1 and bass2, share the kick sound, so the trace is cleared in between
    // to show that the second one plays it too.
    EXPECT_TRUE(traced("sound", "sfx/drum/kick.mp3"));
    lines.clear();
    // The name differs by one letter from bass1, but this one has no sound; the list must be
    // empty, not merely lack the kick.
    tap("asset_piano/all/main_bebas/play/drum/bas1.png");
    EXPECT_TRUE(traced("sound").empty());
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

// ---- The recorder on its own.

TEST(Recorder, KeepsPausesInRealSecondsAndTwentyMelodiesAtMost) {
    auto store = engine::Store::in_memory();
    music_art::Recorder r(*store);
    ASSERT_TRUE(r.start());
    // The arguments are the note, the instrument and the time in seconds. A pause is the distance
    // to the press before: 10.75 - 10.0 = 0.75 and 12.0 - 10.75 = 1.25. The first press gets 0,
    // although the clock already reads 10.
    r.press(3, 1, 10.0);
    r.press(9, 4, 10.75);
    r.press(1, 4, 12.0);
    EXPECT_EQ(r.stop(), 0);
    auto notes = r.notes(0);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(notes[0].pause, 0);
    EXPECT_FLOAT_EQ(notes[1].pause, 0.75f);
    EXPECT_FLOAT_EQ(notes[2].pause, 1.25f);
    EXPECT_EQ(notes[1].note, 9);
    EXPECT_EQ(notes[1].instrument, 4);
    // Nineteen more make twenty, the limit; after that start answers false.
    for (int i = 1; i < 20; ++i) {
        ASSERT_TRUE(r.start());
        r.stop();
    }
    EXPECT_EQ(r.free_places(), 0);
    EXPECT_FALSE(r.start());
    r.remove(7);
    r.remove(7);  // twice changes nothing more
    EXPECT_EQ(r.count(), 19);
    EXPECT_TRUE(r.start());
    // The freed slot 7 is not used again: the new melody gets the next number, 20. So slot numbers
    // can go past 19 while at most twenty melodies exist.
    EXPECT_EQ(r.stop(), 20);
    auto slots = r.slots();
    EXPECT_EQ(slots.size(), 20u);
    EXPECT_EQ(std::find(slots.begin(), slots.end(), 7), slots.end());
    EXPECT_TRUE(r.notes(1).empty());  // a melody stopped before any key has no notes
}

TEST(Recorder, SlotsFromAHundredOnAreListedAndADroppedMelodyIsNot) {
    auto store = engine::Store::in_memory();
    // Starts the numbering at 130, so that the search for kept melodies has to cope with three
    // digits and with nothing below.
    store->set_int("last_recordss", 130);
    music_art::Recorder r(*store);
    r.start();
    r.press(2, 1, 0);
    // A discarded melody takes no number, so the next one that is stopped still gets 130.
    r.discard();
    EXPECT_TRUE(r.slots().empty());
    r.start();
    r.press(2, 1, 0);
    EXPECT_EQ(r.stop(), 130);
    EXPECT_EQ(r.slots(), std::vector<int>{130});
}

TEST_F(Piano, ARecordingSurvivesARestartAndPlaysBackAsItWasPlayed) {
    open(SceneId::main_bebas);
    tap("asset_piano/id/main_bebas/b_rekam.png");
    // The instrument is chosen while recording, and must be kept with each note for playback to
    // use folder 3.
    tap("asset_piano/all/piano/btn/t3.png");
    tap(white(4));
    wait(0.5);
    tap(white(2));
    wait(1.2);
    tap(black(4));
    tap("asset_piano/id/main_bebas/b_stop_rec.png");
    EXPECT_TRUE(shows("Sedang menyimpan rekaman\nMohon ditunggu sebentar"));
    back_key();  // does nothing while it saves
    EXPECT_EQ(scene_name(), "main_bebas");
    // The scene takes some time to finish saving; only afterwards does the button for the results
    // appear.
    wait(12.5);
    EXPECT_TRUE(shows("asset_piano/id/main_bebas/b_hasil.png"));

    // Acts out a restart: the file is noted, the scene ended, and the store opened again from
    // disk, so the list below cannot come from memory.
    auto file = engine::store().file();
    engine::stage().end();
    engine::open_shared_store(file);
    open(SceneId::main_bebas);
    tap("asset_piano/id/main_bebas/b_hasil.png");
    EXPECT_TRUE(shows("Rekaman 0"));
    // Twenty places less the one recording.
    EXPECT_TRUE(shows("Memori rekaman tersisa : 19"));
    std::vector<std::pair<double, std::string>> heard;
    // Set only after the list is open, so the three sounds counted below are those of the
    // playback.
    engine::set_trace_sink([&](std::string_view kind, std::string_view text) {
        if (kind == "sound") heard.emplace_back(engine::stage().time(), std::string(text));
    });
    tap("asset_piano/id/main_bebas/in_hasil/b_main.png");
    wait(4);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].second, "sfx/nada/3/5.mp3");
    EXPECT_EQ(heard[1].second, "sfx/nada/3/3.mp3");
    EXPECT_EQ(heard[2].second, "sfx/nada/3/13.mp3");
    // Each tap took two frames: the pauses were 0.5 and 1.2 seconds plus those frames.
    EXPECT_NEAR(heard[1].first - heard[0].first, 0.5 + 2.0 / 60, 1.0 / 60 + 1e-6);
    // 1.2 seconds of waiting and two frames make about 1.233, accepted within one frame either
    // way. The two gaps differ clearly, so pauses that were swapped or made equal would be
    // noticed.
    EXPECT_NEAR(heard[2].first - heard[1].first, 1.2 + 2.0 / 60, 1.0 / 60 + 1e-6);
}

TEST_F(Piano, DeletingTheLastMelodyEmptiesTheListAndFreesItsPlace) {
    open(SceneId::main_bebas);
    tap("asset_piano/id/main_bebas/b_rekam.png");
    tap(white(0));
    tap("asset_piano/id/main_bebas/b_stop_rec.png");
    wait(12.5);
    tap("asset_piano/id/main_bebas/b_hasil.png");
    EXPECT_TRUE(shows("Memori rekaman tersisa : 19"));
    tap("asset_piano/id/main_bebas/in_hasil/b_hapus.png");
    EXPECT_TRUE(shows("Berhasil Menghapus"));
    // Lets the notice of the deletion pass before the emptied list is checked.
    wait(1.1);
    EXPECT_TRUE(shows("tidak ada rekaman yang disimpan!"));
    EXPECT_TRUE(shows("Memori rekaman tersisa : 20"));
    // The screen could be right while the store is not, so the total and the slot's own mark are
    // checked there as well.
    EXPECT_EQ(engine::store().get_int("total_data_direcord"), 0);
    EXPECT_FALSE(engine::store().get_bool("ada_rec_0"));
}

// A full memory lists twenty rows; the list fills the screen below its top panel, and scrolled
// to its end it shows the last row whole.
TEST_F(Piano, TheListOfTwentyMelodiesScrollsToItsLastRow) {
    fill_memory();
    open(SceneId::main_bebas);
    tap("asset_piano/id/main_bebas/b_hasil.png");
    auto shown = engine::shown_nodes();
    const engine::ShownNode* first = engine::find_shown(shown, "Rekaman 0");
    ASSERT_TRUE(first);
    // Climbs from the row's label to the scroll view around it. Shown nodes are handed out as
    // const, and scrolling changes the view, hence the cast.
    auto* view = const_cast<engine::ScrollView*>([&]() -> const engine::ScrollView* {
        for (const engine::Node* n = first->node; n; n = n->parent())
            if (auto* v = dynamic_cast<const engine::ScrollView*>(n)) return v;
        return nullptr;
    }());
    ASSERT_TRUE(view);
    const engine::Rect area{view->to_world_space({0, 0}), view->content_size()};
    // The list must reach to within 30 of the bottom of the visible area.
    EXPECT_LT(area.bottom(), engine::visible_area().bottom() + 30) << "the list stops short";

    view->jump_to_percent_vertical(100);
    wait(0.1);
    // Fetched again because the nodes on screen and their places changed with the scrolling.
    shown = engine::shown_nodes();
    const engine::ShownNode* last = engine::find_shown(shown, "Rekaman 19");
    ASSERT_TRUE(last);
    // The label is only part of its row; the parent's box is used so that the whole row must fit,
    // not just its text.
    const engine::Node* row = last->node->parent();
    const engine::Rect box{row->to_world_space({0, 0}), row->content_size()};
    // Together with the next check this holds the row between the lower and the upper edge of the
    // list, so it is not cut off at either end.
    EXPECT_GE(box.bottom(), area.bottom()) << "the last row lies below the list's end";
    EXPECT_LE(box.top(), area.top());
}

TEST_F(Piano, TheTwentyFirstRecordingIsRefused) {
    fill_memory();
    open(SceneId::main_bebas);
    tap("asset_piano/id/main_bebas/b_rekam.png");
    EXPECT_TRUE(shows("asset_piano/id/main_bebas/notif/t_batas_p_penuh.png"));
    tap("asset_piano/all/main_bebas/in_hasil/b_close.png");
    // Played after the notice is closed: with no recording running, the key must not be written
    // down.
    tap(white(1));
    EXPECT_EQ(engine::store().get_int("last_recordss"), 20);
    // Slot 20 would be the next one, so its first note would stand under this name if a recording
    // had started after all.
    EXPECT_FALSE(engine::store().has("note_record20_0"));
}

}  // namespace
