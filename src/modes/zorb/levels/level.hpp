#pragma once

#include "engine/animation/clip.hpp"
#include "engine/assets/audio_clip.hpp"
#include "engine/assets/data.hpp"
#include "modes/zorb/levels/path.hpp"

// A level as its file describes it; see docs/zorb.md. Files count in hundredths of the subject's picture, with y down.
// What is read from them is in pixels from the middle of the screen, with y up.
namespace fb::zorb {

inline constexpr float pixelsPerStep = 7.6f;
/// Where a point of a level's file lies on the screen.
Vec2 onStage(Vec2 point);

/// When a thing is seen: until the win, from the win, from the win to the second wave, from that wave, or from the
/// fade.
enum class Showing { Always, Before, After, Briefly, Later, Faded };

/// A picture or a line of the scene. Later ones cover earlier ones.
struct Thing {
    std::string name;
    Showing showing = Showing::Always;
    /// It moves with the subject.
    bool held = false;
    /// What it does all along, and from the win on.
    Clip idle;
    Clip joy;
    Vec2 at{0};
    float width = 0;

    Sprite picture;
    bool flipped = false;
    /// The outline of what the picture lacks until the win.
    Path gap;

    Path line;
    Color color;
    bool filled = false;
};

enum class Fit { Any, Height, Width };

struct Level {
    static Level read(const Data& file);

    std::string name;
    std::string caption;
    Sprite setting;
    std::vector<Thing> things;
    /// What the player draws. The area, the checkpoints, the hint and the tutorial all follow from it.
    Path stroke;
    /// How many dots mark the stroke, where the picture alone leaves its course open.
    int dots = 0;
    /// The pen must keep closer to the stroke.
    bool isStrict = false;
    bool hasTutorial = false;
    Fit fit = Fit::Any;

    /// How the held things move after the win, about which point, and to which sound.
    Clip joy;
    Vec2 pivot{0};
    AudioClip sound;
    /// Names the code for a level that does more than this.
    std::string act;
    std::optional<float> secondWave;
    std::optional<float> fade;
    float tickDelay = 1;

    /// A loop that is heard in place of the mode's music.
    AudioClip ambience;
    bool replacesMusic = false;
    bool raisesPitch = false;
    bool endsInSilence = false;
};

} // namespace fb::zorb
