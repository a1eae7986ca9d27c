/*
 * Runs the whole bake on small sources and checks both the manifest it returns and the files it
 * leaves in the output folder. Each test writes its sources into the game "toy" in a scratch
 * folder, calls `bakeAll`, and looks the results up under names that start with "toy/". Sprites
 * are checked texel by texel, clips by measuring their samples again, and faulty sources by the
 * message of the error they raise.
 */
#include "bake/bake.hpp"
#include "bake/loudness.hpp"
#include "engine/assets/baked_files.hpp"

#include <gmock/gmock.h>

namespace fb::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A project of one game, "toy", with the real shared definitions.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // The copy needs its parent folder to exist. With the default options it takes only the
        // files directly in content/shared and does not go down into subfolders.
        fs::create_directories(folders.content);
        fs::copy(fs::path(PROJECT_FOLDER) / "content/shared", folders.content / "shared");
    }

    void write(const std::string& path, std::string_view text) { writeFile(folders.content / "toy" / path, text); }

    /// Counted from the sprite's bottom left.
    Pixel texel(const assets::SpriteEntry& sprite, int x, int y) const {
        // The coordinates are added to the sprite's corner on its page, so values outside the
        // sprite, such as -3, read the texels around it.
        const auto page = assets::readPage(folders.output / sprite.page, sprite.pageWidth, sprite.pageHeight);
        return page.at((sprite.y + y) * sprite.pageWidth + sprite.x + x);
    }

    // Declared before `folders`, whose paths are built from it.
    Scratch scratch;
    Folders folders{scratch / "content", fs::path(PROJECT_FOLDER) / "node_modules", scratch / "cache", scratch / "out"};
};

TEST_F(BakeTest, SpritesShareAPageUprightPremultipliedAndWithBleed) {
    write("art/sheet.svg", R"(<svg>
        <symbol id="flag" viewBox="0 0 10 10" slice="1 2 3 4" pivot="0 1">
          <rect width="10" height="5" fill="red"/><rect y="5" width="10" height="5" fill="white" opacity="0.2"/>
        </symbol>
        <symbol id="chip" viewBox="0 0 8 8" variants="coral sea=#0000FF"><rect width="8" height="8" fill="$main"/></symbol>
      </svg>)");
    const auto sprites = bakeAll(folders).sprites;

    const auto& flag = sprites.at("toy/flag");
    // SVG counts y downwards and `texel` upwards, so the red upper half is at y = 9 and the faint
    // white one at y = 0. White at opacity 0.2 is stored premultiplied: 0.2 * 255 = 51 in all four
    // channels.
    EXPECT_EQ(texel(flag, 5, 9), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(texel(flag, 5, 0), (Pixel{51, 51, 51, 51}));
    // Three texels left of the top left corner and three above it, the bleed still repeats the
    // corner's own texel.
    EXPECT_EQ(texel(flag, -3, 12), texel(flag, 0, 9));
    // The slice 1 2 3 4 is stored with its second and fourth numbers swapped.
    EXPECT_THAT(flag.border, ElementsAre(1, 4, 3, 2));
    EXPECT_FALSE(flag.opaque);

    EXPECT_EQ(texel(sprites.at("toy/chip_coral"), 4, 4), (Pixel{0xF0, 0x47, 0x6B, 255}));
    EXPECT_EQ(texel(sprites.at("toy/chip_sea"), 4, 4), (Pixel{0, 0, 255, 255}));
    EXPECT_TRUE(sprites.at("toy/chip_sea").opaque);
    EXPECT_EQ(sprites.at("toy/chip_sea").page, flag.page);
    // The three sprites have 100 + 64 + 64 = 228 texels of their own, so this leaves room for the
    // bleed but not for a mostly empty page.
    EXPECT_LT(flag.pageWidth * flag.pageHeight, 2000);
}

TEST_F(BakeTest, AScaledTextureKeepsItsDesignSize) {
    write("art/tiles.svg", R"svg(<svg viewBox="0 0 200 100" scale="0.5" texture="repeat">
        <rect width="200" height="100" fill="url(#sky)"/></svg>)svg");
    const auto tiles = bakeAll(folders).sprites.at("toy/tiles");
    EXPECT_EQ(tiles.designWidth, 200);
    EXPECT_EQ(tiles.width, 100);
    // The page is exactly as wide as the sprite, with no bleed at the sides, so that the texture
    // can repeat.
    EXPECT_EQ(tiles.pageWidth, 100);
    EXPECT_TRUE(tiles.repeat && tiles.opaque);
}

// Both a symbol of the sheet and a shared fill are called "sky". The `use` must find the symbol,
// and the symbol's own fill must still find the shared one.
TEST_F(BakeTest, SymbolsUseEachOtherAtTheirOwnSizeWithoutHidingSharedDefinitions) {
    write("art/sheet.svg", R"svg(<svg>
        <symbol id="sky" viewBox="0 0 10 10"><rect width="10" height="10" fill="url(#sky)"/></symbol>
        <symbol id="scene" viewBox="0 0 40 40"><use href="#sky"/></symbol>
      </svg>)svg");
    const auto scene = bakeAll(folders).sprites.at("toy/scene");
    // The symbol keeps its 10 by 10 size in the top left of the 40 by 40 scene, which is y 30 to
    // 39 here. So x = 5 is sky, and x = 15 is already empty.
    EXPECT_GT(texel(scene, 5, 35).b, 230);
    EXPECT_EQ(texel(scene, 15, 35).a, 0);
}

TEST_F(BakeTest, ATrimmedEmojiReachesItsEdges) {
    write("art/emoji.txt", "red-circle 64 trim as ball\nred_circle 64\numbrella 64\n");
    const auto sprites = bakeAll(folders).sprites;
    // Both read the second column at half height: the trimmed circle is solid there, while the
    // untrimmed one still has its margin.
    EXPECT_GT(texel(sprites.at("toy/ball"), 1, 32).a, 200);
    EXPECT_EQ(texel(sprites.at("toy/red_circle"), 1, 32).a, 0);
}

TEST_F(BakeTest, ClipsAreAsLoudAsTheirRoleAndPeakBelowTheCeiling) {
    // "soft" and "loud" differ by 30 dB in their sources and must come out equally loud. Only a
    // role or a level, as in "back", moves the target.
    write("sounds/all.sounds", "soft:\n sine 440 gain -30\nloud:\n sine 440\ntick: role click\n sine 2000 len 0.05\n"
                               "back: level -4\n saw 220 len 0.5\nhum: loop 0.5\n saw 71 lowpass 900\n"
                               "ding: role reward\n marimba C5 E5\nsnap:\n noise len 0.05 hold 0.002\n");
    std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    // Sixteen bars of four quarter notes at 120 a minute last 16 * 4 * 0.5 = 32 seconds, the
    // length expected below.
    for (int bar = 0; bar < 16; ++bar) tune += "CEGc|";
    write("sounds/tune.abc", tune);
    const auto clips = bakeAll(folders).clips;
    const auto figures = [&](const std::string& name) {
        const assets::ClipEntry& clip = clips.at("toy/" + name);
        Signal signal;
        for (const std::int16_t sample : assets::readSamples(folders.output / clip.file)) {
            signal.push_back(static_cast<float>(sample) / INT16_MAX);
        }
        // The last argument tells that the clip loops. It goes by name, so a new looping clip has
        // to be added here.
        return measure(signal, clip.channels, name == "hum" || name == "tune");
    };
    const struct {
        std::string clip;
        float loudness;
    } expected[] = {
        {"soft", targetOf(Role::Action)},     {"loud", targetOf(Role::Action)}, {"tick", targetOf(Role::Click)},
        {"back", targetOf(Role::Action) - 4}, {"hum", targetOf(Role::Action)},  {"ding", targetOf(Role::Reward)},
        {"snap", targetOf(Role::Action)},
    };
    for (const auto& [clip, loudness] : expected) {
        const Figures heard = figures(clip);
        EXPECT_NEAR(heard.loudest, loudness, 0.5) << clip;
        EXPECT_LE(heard.truePeak, peakCeiling + 0.05f) << clip;
    }
    EXPECT_NEAR(figures("tune").integrated, targetOf(Role::Music), 0.3);
    EXPECT_EQ(clips.at("toy/hum").frames, assets::sampleRate / 2);
    EXPECT_EQ(clips.at("toy/tune").frames, assets::sampleRate * 32);
    // Twice as many samples as frames, because the tune is in stereo.
    EXPECT_EQ(assets::readSamples(folders.output / clips.at("toy/tune").file).size(), assets::sampleRate * 32 * 2);
}

TEST_F(BakeTest, TheSameSourcesBakeAlikeAndOldOutputGoes) {
    write("art/dot.svg", R"(<svg viewBox="0 0 30 30"><text y="20">Hi</text></svg>)");
    write("sounds/all.sounds", "hiss:\n noise repeat 3 0.1 scatter 1\n");
    write("levels/far/1.json", "[1]");
    write("packs.txt", "extra levels/far/ hiss\n");
    const auto first = bakeAll(folders);
    // A pack takes in a folder as the files inside it, and a clip by its name.
    EXPECT_THAT(first.packs.at("extra"), ElementsAre("toy/levels/far/1.json", "toy/hiss"));

    // Without the cache the second bake has to make everything again, including the scattered
    // noise, so equal text shows that nothing random gets in.
    fs::remove_all(folders.cache);
    EXPECT_EQ(bakeAll(folders).toText(), first.toText());

    write("art/dot.svg", R"(<svg viewBox="0 0 30 30"><text y="20">Ho</text></svg>)");
    // Changed art gets a page of another name, and the page it replaces must be gone from the
    // output folder.
    EXPECT_NE(bakeAll(folders).sprites.at("toy/dot").page, first.sprites.at("toy/dot").page);
    EXPECT_FALSE(fs::exists(folders.output / first.sprites.at("toy/dot").page));
}

TEST_F(BakeTest, AFaultySourceIsNamed) {
    const struct {
        std::string file;
        std::string text;
        std::string complaint;
    } cases[] = {
        {"art/a.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/a.svg", "<svg><g/></svg>", "viewBox"},
        {"art/a.svg", R"(<svg viewBox="0 0 9 9"><use href="#gone"/></svg>)", "gone"},
        {"art/a.svg", R"(<svg viewBox="0 0 9 9"><g fill="$puce"/></svg>)", "$puce"},
        {"art/a.svg", R"(<svg><symbol id="x" viewBox="0 0 9 9"/><symbol id="x" viewBox="0 0 9 9"/></svg>)", "also in"},
        {"art/emoji.txt", "purple-apple", "red-apple"},
        {"sounds/a.sounds", "x:\n kazoo C4", ":2: \"kazoo\""},
        {"sounds/a.sounds", "x:\n sine 440 len", "needs a value"},
        {"sounds/a.sounds", "x:\n", "silent"},
        {"sounds/a.sounds", "x: level 20\n sine 440", "outside"},
        {"sounds/a.sounds", "x: role hero\n sine 440", "\"click\", \"action\""},
        {"sounds/a.sounds", "x: role music\n sine 440", "not the role of an effect"},
        {"sounds/a.sounds", "x:\n sine 2000 len 0.02", "too short to be heard"},
        {"sounds/a.sounds", "x:\n sine 28 len 0.5\n sine 1000 len 0.5 gain -30", "of its energy lies below 40 Hz"},
        {"sounds/a.sounds", "x:\n pluck 300>500", "pluck cannot glide"},
        {"sounds/a.sounds", "x:\n saw 30000", "not at the 30000 Hz"},
        {"sounds/a.sounds", "x:\n square 440 attack 0", "click"},
        {"sounds/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCEGc|CEG|CEGc|CEGc|\n", "time units"},
        {"packs.txt", "extra nothing", "nothing"},
    };
    for (const auto& [file, text, complaint] : cases) {
        // Starts each case from an empty game, or the fault of the case before would be reported
        // instead.
        fs::remove_all(folders.content / "toy");
        write(file, text);
        // The message must name both the file and the fault. In the tune, for example, the second
        // bar has three time units where the others have four.
        EXPECT_THAT([&] { bakeAll(folders); }, ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace fb::bake
