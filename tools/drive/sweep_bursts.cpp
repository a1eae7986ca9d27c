// Quick taps into the games whose play is a tap. A tap that changes nothing on the screen must be taken however quick
// it comes, also in a scene's first second, so each burst counts what the game itself did with the taps: the sound or
// vibration of a hop, a pop, a strike or a stamp, a cookie's drop, a piano key's pressed look and note.
#include "drive/sweep_bursts.hpp"
#include "drive/output.hpp"
#include "drive/session.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/space.hpp"

#include <fmt/ranges.h>

namespace fb::drive {
namespace {

namespace feed = input::feed;

constexpr int burstTaps = 10;
/// Ten taps a second: a landing, a lift and four frames of rest.
constexpr int framesBetweenTaps = 4;
constexpr double settledSeconds = 1.5;
/// How long a tap waits for a game that holds taps back while it plays the one before (a drop, a stamp).
constexpr double longestWait = 5;
/// Time for the effect of the last tap to show.
constexpr double afterSeconds = 1;

/// When a burst begins: as soon as the scene has started, once it has settled, or at once after a choice on the
/// scene's own interface (for a while after a click, a press is let only at what was there before).
enum class Moment { Opening, Settled, AfterChoice };

const char* nameOf(Moment moment) {
    switch (moment) {
    case Moment::Opening: return "opening";
    case Moment::Settled: return "settled";
    case Moment::AfterChoice: return "after a choice";
    }
    return "";
}

/// A quick game, where its taps land (in the pixels of a screenshot; a burst goes round the spots), and how its taps
/// show.
struct Burst {
    const char* scene;
    std::vector<Vec2> spots;
    /// Counts the effects of the taps so far: a tap that the game took adds one.
    std::function<int(const Session&)> effects;
    /// Whether the game takes a tap now. A game that holds taps back while it plays the one before (Cookie Tap's
    /// button is hidden for a whole drop; Stamp takes no tap while its stamp and paper move) gets each tap as soon as
    /// it is ready again; the others get ten a second.
    std::function<bool(const Session&, double sinceStart)> ready;
    /// Where the effect shows only in the frame of the tap: a button that a taken tap hides.
    const char* hides = nullptr;
    /// A button of the scene that changes what it shows (a skin, an ink), for a burst right after its tap.
    const char* choice = nullptr;
};

int soundsOf(const Session& game, std::string_view clip) {
    return game.record.sounds(clip);
}

/// Shown on the screen, whether or not the press guard would let a finger at it now: that is what the burst tests.
bool shown(const char* name) {
    return findShown(name) != nullptr;
}

/// Stamp's first paper comes in 0.15 s after the scene starts, and takes no stamp before.
constexpr double stampPaperIn = 0.2;
/// Stamp's paper comes back 0.22 s after its page flips, in 0.15 s, and only then takes the next stamp.
constexpr double stampPaperBack = 0.45;

const std::vector<Burst>& bursts() {
    static const std::vector<Burst> all{
        {"TabTabShort",
         {{540, 1220}},
         [](const Session& game) { return soundsOf(game, "shell/tap_tap_ball_jump"); },
         nullptr,
         nullptr,
         "Skin0"},
        // Each bubble pops once and vibrates; its sound does not start again while the last pop still sounds.
        {"PopitGame",
         {{170, 516},
          {318, 516},
          {466, 516},
          {614, 516},
          {762, 516},
          {910, 516},
          {170, 664},
          {318, 664},
          {466, 664},
          {614, 664}},
         [](const Session& game) { return game.record.vibrations(); }},
        {"CookieTap", {{540, 1644}}, nullptr, [](const Session&, double) { return shown("Drop"); }, "Drop"},
        {"HammerTap",
         {{540, 1640}},
         [](const Session& game) { return soundsOf(game, "hammer_tap/strike"); },
         [](const Session&, double) { return shown("TapArea"); }},
        {"Stamp",
         {{540, 1460}},
         [](const Session& game) { return soundsOf(game, "shell/stamp"); },
         [](const Session& game, double sinceStart) {
             int stamps = 0;
             int flips = 0;
             double lastFlip = -1;
             for (const platform::JournalEntry& entry : game.record.all("sound")) {
                 if (entry["clip"] == "shell/stamp") ++stamps;
                 if (entry["clip"] != "shell/page_flip") continue;
                 ++flips;
                 lastFlip = entry.time;
             }
             return flips == stamps &&
                    (lastFlip < 0 ? sinceStart >= stampPaperIn : game.time() >= lastFlip + stampPaperBack);
         },
         nullptr,
         "StampViolet"},
    };
    return all;
}

Vec2 screenSpot(Vec2 shot) {
    return {shot.x, screen::height() - shot.y};
}

/// Ten taps, each as quick as the game can take it, and what the game did with them.
bool sweepBurst(const Burst& burst, Moment moment, std::uint64_t seed) {
    Session game(seed);
    int taken = 0;
    const bool ran = game.attempt([&] {
        game.launch(burst.scene);
        if (moment != Moment::Opening) game.wait(settledSeconds);
        if (moment == Moment::AfterChoice) {
            Object* choice = findShown(burst.choice);
            Button* button = choice ? choice->get<Button>() : nullptr;
            if (!button) throw std::runtime_error(fmt::format("{} is not on the screen", burst.choice));
            const auto clicks = std::make_shared<int>(0);
            button->clicked.subscribe([clicks] { ++*clicks; });
            feed::fingerDown(0, Spot(*choice).point);
            game.frames();
            feed::fingerUp(0);
            game.frames();
            if (*clicks != 1) throw std::runtime_error(fmt::format("{} did not take its tap", burst.choice));
        }
        game.record.clear();
        const double started = game.time();
        const auto ready = [&] { return burst.ready(game, game.time() - started); };
        for (int tap = 0; tap < burstTaps; ++tap) {
            if (burst.ready && !game.waitUntil(ready, longestWait)) break;
            const Vec2 spot = screenSpot(burst.spots[static_cast<std::size_t>(tap) % burst.spots.size()]);
            feed::fingerDown(0, spot);
            game.frames();
            feed::fingerUp(0);
            game.frames();
            if (burst.hides && !shown(burst.hides)) ++taken;
            if (!burst.ready) {
                game.frames(framesBetweenTaps);
            } else if (burst.effects) {
                // The game holds the next tap back until this one has played out.
                game.waitUntil([&] { return burst.effects(game) > tap; }, longestWait);
            }
        }
        game.wait(afterSeconds);
        if (burst.effects) taken = burst.effects(game);
    });
    const bool passed = ran && taken == burstTaps;
    printResult("burst", {{"scene", burst.scene},
                          {"moment", nameOf(moment)},
                          number("taps", burstTaps),
                          number("taken", taken),
                          {"result", passed ? "passed" : "failed"}});
    return passed;
}

/// The piano's keys, as its keys are laid out: the first white key and the one beside it.
constexpr Vec2 pianoKey{106, 1400};
constexpr Vec2 nextPianoKey{318, 1400};

struct Key {
    Ref<Image> look;
    Ref<AudioSource> note;
    Sprite unpressed;
};

Key keyAt(Vec2 shot) {
    Object* top = ui::topmostAt(screenSpot(shot));
    Image* image = top ? top->get<Image>() : nullptr;
    AudioSource* note = top ? top->get<AudioSource>() : nullptr;
    if (!image || !note) throw std::runtime_error(fmt::format("no key at {}, {}", shot.x, shot.y));
    return {*image, *note, image->sprite()};
}

bool pressedLook(const Key& key) {
    return key.look->sprite() != key.unpressed;
}

int notesOf(const Session& game, const Key& key) {
    return soundsOf(game, key.note->clip().name());
}

/// A piano key takes every press: each shows the pressed look until its lift, and strikes the note unless it still
/// sounds. A key held down stays pressed; two keys pressed together both sound.
bool sweepPiano(Moment moment, std::uint64_t seed) {
    Session game(seed);
    std::vector<std::string> faults;
    const bool ran = game.attempt([&] {
        game.launch("PianoGame");
        if (moment == Moment::Settled) game.wait(settledSeconds);
        const Key key = keyAt(pianoKey);
        const Key next = keyAt(nextPianoKey);
        game.record.clear();
        int pressedLooks = 0;
        int expectedNotes = 0;
        for (int tap = 0; tap < burstTaps; ++tap) {
            if (!key.note->isPlaying()) ++expectedNotes;
            feed::fingerDown(0, screenSpot(pianoKey));
            game.frames();
            if (pressedLook(key)) ++pressedLooks;
            feed::fingerUp(0);
            game.frames();
            if (pressedLook(key)) faults.push_back(fmt::format("tap {}: the key stayed down after its lift", tap + 1));
            game.frames(framesBetweenTaps);
        }
        if (pressedLooks != burstTaps)
            faults.push_back(fmt::format("{} of {} taps pressed it", pressedLooks, burstTaps));
        if (notesOf(game, key) != expectedNotes) {
            faults.push_back(fmt::format("{} notes for {} taps on a silent key", notesOf(game, key), expectedNotes));
        }

        // Held: pressed until the lift. Two keys at once: both pressed, and the second's note struck.
        game.wait(afterSeconds * 3);
        const int nextNotes = notesOf(game, next);
        feed::fingerDown(0, screenSpot(pianoKey));
        feed::fingerDown(1, screenSpot(nextPianoKey));
        game.frames(30);
        if (!pressedLook(key) || !pressedLook(next)) faults.emplace_back("two keys held together are not both down");
        if (notesOf(game, next) != nextNotes + 1) faults.emplace_back("the second of two keys did not sound");
        feed::fingerUp(0);
        feed::fingerUp(1);
        game.frames();
        if (pressedLook(key) || pressedLook(next)) faults.emplace_back("a held key stayed down after its lift");
    });
    const bool passed = ran && faults.empty();
    std::vector<Field> fields{{"scene", "PianoGame"}, {"moment", nameOf(moment)}, number("taps", burstTaps)};
    if (!faults.empty()) fields.push_back({"why", fmt::format("{}", fmt::join(faults, "; "))});
    fields.push_back({"result", passed ? "passed" : "failed"});
    printResult("burst", fields);
    return passed;
}

} // namespace

std::vector<Job> burstJobs(const Options& options) {
    std::vector<Job> jobs;
    const auto crashed = [](std::string scene, Moment moment) {
        return [scene, moment](const std::string& cause) {
            printResult("burst", {{"scene", scene}, {"moment", nameOf(moment)}, {"result", "failed"}, {"why", cause}});
        };
    };
    for (const Moment moment : {Moment::Opening, Moment::Settled, Moment::AfterChoice}) {
        for (const Burst& burst : bursts()) {
            if (options.scene != "all" && options.scene != burst.scene) continue;
            if (moment == Moment::AfterChoice && !burst.choice) continue;
            jobs.push_back({[&burst, moment, seed = options.seed] { return sweepBurst(burst, moment, seed); },
                            crashed(burst.scene, moment)});
        }
        if (moment != Moment::AfterChoice && (options.scene == "all" || options.scene == "PianoGame")) {
            jobs.push_back(
                {[moment, seed = options.seed] { return sweepPiano(moment, seed); }, crashed("PianoGame", moment)});
        }
    }
    return jobs;
}

} // namespace fb::drive
