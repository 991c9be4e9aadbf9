/*
 * Copies out of the playing scene what a saved run needs, so the result does not depend on scene
 * objects that may go away later. Without a hero the capture stops at once and returns an empty
 * result, which SaveMission treats as a run that cannot be resumed. The caller fills in
 * timePlayed.
 */
#include "run/state/saved_run_scene.h"

#include "run/drops/item_drop_controller.h"
#include "run/scene/in_game_base.h"
#include "run/state/hero_in_play.h"

namespace {

// The defended targets' share of their pool, and the pickups that still lie on the map.
void CaptureRunScene(const InGameBase& scene, SavedRunScene& saved) {
    // The second test prevents a division by zero. With 150 of 600 hit points left the ratio is
    // 0.25.
    if (!scene.m_ListDefenseTargets.empty() && scene.maxDefenseTargetHP > 0)
        saved.defenseHPRatio = scene.currentDefenseTargetHP / scene.maxDefenseTargetHP;
    for (const Ref<ItemDropController>& drop : scene.m_ListItemDrops) {
        if (!drop || !drop->IsActive()) continue;
        saved.drops.push_back({.m_ItemDropType = drop->m_ItemDropType,
                               .m_EXPType = drop->m_EXPType,
                               .m_GoldType = drop->m_GoldType,
                               .savedPos = drop->Position()});
    }
}

}  // namespace

SavedRunScene CaptureSavedRunScene() {
    SavedRunScene scene;
    const HeroController* hero = HeroInPlay();
    if (!hero || !hero->m_HeroData) return scene;
    scene.hero = SavedRunScene::Hero{
        .hpRatio = hero->GetHeroHPRatio(), .position = hero->Position(), .nameCode = hero->m_HeroData->m_NameCode};
    InGameManager& run = InGameManager::getInstance();
    for (const Ref<HeroController>& member : run.m_ListHeroParty) {
        // A fallen member is recorded as 0 instead of being skipped, so the ratios after it keep
        // their places.
        if (member) scene.partyHPRatios.push_back(member->IS_ALIVE ? member->GetHeroHPRatio() : 0);
    }
    if (const InGameBase* runScene = run.GetCurrentGameBase()) CaptureRunScene(*runScene, scene);
    return scene;
}
