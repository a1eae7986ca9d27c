/*
 * Checks the scoring of how alike two sounds are, from single pairs up to the finished sound
 * sheet. Signals made in code, or clips baked from recipe text, are turned into prints, and
 * likeness compares two prints at a time. scorePairs does that for whole folders, and lookAlikes
 * and mostAlike pick their results from its list. The last tests write a small project to disk,
 * run hear over it and check the table and the picture made from what it returns.
 */
#include "bake/image.hpp"
#include "bake/likeness.hpp"
#include "bake/sound_sheet.hpp"
#include "bake/sounds.hpp"
#include "engine/assets/baked_files.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace fb::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

/// Prints of clips baked from recipes, as the game's are.
std::map<std::string, SoundPrint> bakePrints(std::string_view recipes) {
    // The clips are read back from files under this folder, so the prints have to be taken while
    // it is still in scope.
    const Scratch scratch;
    const Cache cache(scratch / "cache");
    writeFile(scratch / "toy.sounds", recipes);
    std::map<std::string, SoundPrint> prints;
    for (const auto& [name, clip] : bakeEffects(cache, "toy", scratch / "toy.sounds").clips) {
        // The key is the name after its first slash, so toy/shot is stored as shot. A name without
        // a slash stays whole, since npos + 1 wraps round to 0.
        prints[name.substr(name.find('/') + 1)] = printOf(readClip(cache.pathOf(clip.file)));
    }
    return prints;
}

Signal tone(float hertz, float seconds) {
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / assets::sampleRate);
    }
    return signal;
}

Signal hiss(float seconds) {
    // The seed is fixed, so two calls of the same length give the same noise. The symmetry check
    // below relies on this when it builds hiss(0.3f) once for each side.
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
    Signal signal(samplesIn(seconds));
    for (float& value : signal) value = sample(chance);
    return signal;
}

TEST(Likeness, IgnoresLevelAndASmallDelayButNotWhatIsHeard) {
    const Signal original = tone(440, 0.3f);
    Signal quieter = original;
    scale(quieter, 0.1f);
    // Starts as 30 ms of silence, with the whole tone appended after it.
    Signal later(samplesIn(0.03f));
    later.insert(later.end(), original.begin(), original.end());

    EXPECT_THAT(likeness(printOf(original), printOf(original)), FloatNear(1, 1e-4f));
    EXPECT_THAT(likeness(printOf(original), printOf(quieter)), FloatNear(1, 1e-4f));
    EXPECT_GT(likeness(printOf(original), printOf(later)), 0.97f);
    // 1760 Hz is two octaves above the original, and the next line keeps the pitch but lasts four
    // times as long. Pitch and length must each lower the score by themselves.
    EXPECT_LT(likeness(printOf(original), printOf(tone(1760, 0.3f))), 0.5f);
    EXPECT_LT(likeness(printOf(original), printOf(tone(440, 1.2f))), 0.7f);
    EXPECT_FLOAT_EQ(likeness(printOf(original), printOf(hiss(0.3f))), likeness(printOf(hiss(0.3f)), printOf(original)));
}

TEST(Likeness, ALightlyVariedCopyIsAlikeAndDifferentClipsAreFarFromIt) {
    // Each varied recipe shifts lengths, filters, reverb and gain a little, such as noise of 0.22
    // s for 0.2 s, but keeps the same instruments and notes.
    auto prints = bakePrints(R"(shot: reverb 20
  noise len 0.2 lowpass 7000>900
  sine 220>42 len 0.14 gain -1
  gunshot E4 len 0.2 gain -4
shot_varied: reverb 25 level -4
  noise len 0.22 lowpass 6500>800
  sine 200>42 len 0.15 gain -1.5
  gunshot E4 len 0.21 gain -3
jingle:
  marimba C5 E5 G5 . C6 step 0.09
jingle_varied: reverb 15
  marimba C5 E5 G5 . C6 step 0.095 gain -2
click:
  noise len 0.05 bandpass 3000
chord:
  harp C4+E4+G4 len 0.8
noise:
  noise len 0.4
tone:
  sine 660 len 0.4
)");
    // Looking up with at makes a misspelt recipe name throw instead of scoring an empty print.
    const auto score = [&](const char* a, const char* b) { return likeness(prints.at(a), prints.at(b)); };

    EXPECT_GT(score("shot", "shot_varied"), lookAlikeAbove);
    EXPECT_GT(score("jingle", "jingle_varied"), lookAlikeAbove);
    EXPECT_LT(score("click", "chord"), 0.5f);
    EXPECT_LT(score("noise", "tone"), 0.5f);
    EXPECT_LT(score("shot", "jingle"), 0.6f);
    EXPECT_LT(score("shot", "click"), 0.7f);
}

TEST(Likeness, NumberedVariantsDifferOnlyByATrailingNumberOrAPitch) {
    // A number may be missing on one side, as in pop and pop_1, but a name is no variant of
    // itself. Numbers inside a name do not count, nor does a pitch that ends a longer name, as in
    // tile_b2.
    const struct {
        const char* a;
        const char* b;
        bool variants;
    } cases[] = {
        {"toy/note_1", "toy/note_2", true},      {"toy/pop_0", "toy/pop_12", true},
        {"toy/pop", "toy/pop_1", true},          {"toy/bg_music1", "toy/bg_music2", true},
        {"piano/C4", "piano/Db4", true},         {"piano/F#5", "piano/A4", true},
        {"toy/pop_1", "toy/pop_1", false},       {"toy/pop_1", "toy/plop_1", false},
        {"toy/lv1_fail", "toy/lv2_fail", false}, {"toy/tile_b2", "toy/tile_c2", false},
        {"toy/grow", "toy/glow", false},         {"toy/C4", "toy/C", false},
    };
    for (const auto& [a, b, variants] : cases) {
        EXPECT_EQ(areNumberedVariants(a, b), variants) << a << " and " << b;
        // The answer must not depend on the order of the two names.
        EXPECT_EQ(areNumberedVariants(b, a), variants) << b << " and " << a;
    }
}

TEST(Likeness, FlagsLookAlikesWithinAFolderButNotNumberedVariants) {
    const std::map<std::string, SoundPrint> prints{
        {"a/beep", printOf(tone(440, 0.3f))},   {"a/bleep", printOf(tone(445, 0.3f))},
        {"a/pop_1", printOf(tone(1200, 0.1f))}, {"a/pop_2", printOf(tone(1200, 0.1f))},
        {"a/hiss", printOf(hiss(0.5f))},        {"b/beep", printOf(tone(440, 0.3f))},
    };
    const std::vector<LookAlike> pairs = scorePairs(prints);
    // The five clips of folder a make 5 * 4 / 2 = 10 pairs. The lone clip of folder b adds none,
    // although it equals a/beep; pairing across folders would give 15.
    EXPECT_EQ(pairs.size(), 10);
    EXPECT_THAT(lookAlikes(pairs), ElementsAre(FieldsAre("a/beep", "a/bleep", testing::Gt(lookAlikeAbove))));

    const auto nearest = mostAlike(pairs);
    EXPECT_EQ(nearest.at("a/beep").other, "a/bleep");
    // The two pops are the same signal, so they would be each other's nearest if numbered variants
    // were not passed over.
    EXPECT_NE(nearest.at("a/pop_1").other, "a/pop_2");
    EXPECT_FALSE(nearest.contains("b/beep"));
}

/// A project of two folders: in "toy", a look-alike pair, numbered variants and a reward; in "other", one clip.
class SoundSheetTest : public testing::Test {
protected:
    SoundSheetTest() {
        // fs::copy creates only the last folder of its target, so the content folder has to exist
        // first.
        fs::create_directories(folders.content);
        fs::copy(fs::path(PROJECT_FOLDER) / "content/shared", folders.content / "shared");
        writeFile(folders.content / "toy/sounds/all.sounds",
                  "hiss:\n noise len 0.3 lowpass 3000\nfizz: level -6\n noise len 0.31 lowpass 3200\n"
                  "step_1:\n woodblock C5\nstep_2:\n woodblock C5\nbell: role reward\n tubular_bells C5\n");
        // The same recipe as toy/hiss, so a comparison across folders would show up as a match.
        writeFile(folders.content / "other/sounds/all.sounds", "hiss:\n noise len 0.3 lowpass 3000\n");
    }

    Scratch scratch;
    // Built from scratch, which must therefore be declared before it.
    Folders folders{scratch / "content", fs::path(PROJECT_FOLDER) / "node_modules", scratch / "cache", scratch / "out"};
};

TEST_F(SoundSheetTest, TheTableGivesEachClipItsFiguresAndFlagsOnlyTheLookAlikesOfItsOwnFolder) {
    const Hearing hearing = hear(folders, "toy/");
    ASSERT_EQ(hearing.clips.size(), 5);
    EXPECT_THAT(hearing.lookAlikes, ElementsAre(FieldsAre("toy/fizz", "toy/hiss", testing::Gt(lookAlikeAbove))));
    const std::string table = soundTable(hearing);
    EXPECT_THAT(table,
                testing::ContainsRegex(R"(\| toy/hiss \| action \| -[0-9.]+ LUFS \| -[0-9.]+ dBTP \| 0\.[0-9]+ s \| )"
                                       R"(fizz \| 0\.9[0-9] ! \|)"));
    EXPECT_THAT(table, testing::HasSubstr("| toy/bell | reward | -20.0 LUFS |"));
    // Both steps come from the same recipe and would score 1.00 if variants were compared.
    EXPECT_THAT(table, testing::Not(testing::HasSubstr("step_2 | 1.00")));
    EXPECT_THAT(table, testing::Not(testing::HasSubstr("other/")));
}

TEST_F(SoundSheetTest, TheSheetFramesLookAlikesInCoral) {
    const Studio studio(folders);
    const auto hasCoral = [&](const std::string& prefix) {
        const Image sheet = Image::fromPng(soundSheet(studio, hear(folders, prefix)));
        // Only the exact colour counts, so a pixel blended with its surroundings is no match.
        return std::ranges::any_of(sheet.pixels,
                                   [](Pixel pixel) { return pixel.r == 0xF0 && pixel.g == 0x47 && pixel.b == 0x6B; });
    };
    EXPECT_TRUE(hasCoral("toy/"));
    EXPECT_FALSE(hasCoral("other/"));
}

} // namespace
} // namespace fb::bake
