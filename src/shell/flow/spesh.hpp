#pragma once

#include "engine/core/object.hpp"
#include "kit/bars.hpp"

namespace fb {

/// Runs the loading scene: fills its bar, decides on an interstitial, arranges the banner and the medium rectangle
/// around that decision, and completes the game manager's request, which loads the next scene.
class Spesh : public Component {
public:
    /// How far along Zozev Adu's bar its effect travels.
    static constexpr float effectEndX = 361;

    void LoadSeneOnLoadingScreen();
    void AfterInterCalling() { LoadSeneOnLoadingScreen(); }

    Ref<Object> OtherSelection;
    Ref<kit::Bar> filImage;
    Ref<Object> ZozevAduSelection;
    Ref<kit::Bar> filImageKnife;
    Ref<Object> ParticleMove;

private:
    void start() override;
    void onDisable() override;

    Routine decide();
    Routine decideBehindMrec();
    Routine decideAfterBar();
    Routine showInterstitial();
    void showMrec();

    bool showedMrec_ = false;
};

} // namespace fb
