/*
 * Draws a chest from its completed and claimed flags and passes on a tap only while it waits to be
 * claimed.
 */
#include "progression/quests/quest_chest.h"

#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"

void QuestChest::SetChest(bool completed, int goal, bool claimed) {
    isCompleted = completed;
    goalPoint = goal;
    isClaimed = claimed;
    UpdateUI();
}

void QuestChest::UpdateUI() {
    txtGoal->SetText(std::to_string(goalPoint));
    // An unreached goal overrides a claimed flag, so the chest shows "idle", never "open".
    if (!isCompleted) isClaimed = false;
    iconNotice->SetActive(isCompleted && !isClaimed);
    if (!anim) return;
    const bool waiting = isCompleted && !isClaimed;
    anim->Set(0, !isCompleted ? "idle" : isClaimed ? "open" : "noti", waiting);
}

void QuestChest::OnClickClaim() {
    if (isCompleted && !isClaimed) CallIfSet(onClick, questId);
}
