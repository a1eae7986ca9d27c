/*
 * Stretches a second button over the given one, so that presses land on the cover and start the
 * advertisement instead of the button's own click. The caller component on the button's object
 * gets both buttons and the reward's settings, and the cover passes its pressed state down to the
 * button underneath.
 */
#include "shell/ui/reward_lock.hpp"

#include "engine/core/template.hpp"
#include "engine/ui/ui.hpp"
#include "kit/buttons.hpp"
#include "monetization/monetization.hpp"

namespace fb {

RewardedVideoAdCaller& addRewardLock(Button& button, const RewardLockOptions& options) {
    const Wiring wiring;
    Object& owner = button.object();
    if (!options.key.empty()) owner.setName(options.key);

    Button& cover = addButton(owner, "Lock", fillParent());
    if (options.badgeSize > 0) kit::badge(cover, "kit/video", options.badgeSize);

    auto& lock = owner.add<RewardedVideoAdCaller>();
    lock.CallingBtn = button;
    lock.btn_obj = cover.object();
    lock.RewardName = options.placement;
    lock.PlacementOFRawData = options.raw;
    lock.CanOnce = options.once;

    // `kit::clicked` is looked up at each press, not when the lock is built.
    cover.onClick([] { (*kit::clicked)(); }).onClick(lock, &RewardedVideoAdCaller::WatchRewardedVideo);
    // The cover takes the finger, and the button squashes as if it had.
    cover.pressedChanged.subscribe(button, [&button](bool pressed) { button.pressedChanged(pressed); });
    return lock;
}

} // namespace fb
