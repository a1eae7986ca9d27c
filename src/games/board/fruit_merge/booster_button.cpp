/*
 * Half a second after the start, reads a settings flag and shows the reward lock if the free use
 * is spent.
 */
#include "games/board/fruit_merge/booster_button.hpp"

#include "engine/settings/settings.hpp"
#include "engine/ui/button.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::fruit_merge {

RewardOnIconInFruitMerg::RewardOnIconInFruitMerg(RewardedVideoAdCaller& lock, std::string usedKey)
    : lock_(lock), PrefesValue(std::move(usedKey)) {}

void RewardOnIconInFruitMerg::start() {
    after(0.5f, &RewardOnIconInFruitMerg::CheckCleanChanceAwail);
}

void RewardOnIconInFruitMerg::CheckCleanChanceAwail() {
    // Only a stored 1 counts as spent; any other value hides the lock and enables its button.
    const bool spent = settings::getInt(PrefesValue) == 1;
    lock_->btn_obj->setActive(spent);
    if (!spent) lock_->CallingBtn->setEnabled(true);
}

} // namespace fb::fruit_merge
