#include "run/state/saved_run_scene.h"

#include "run/state/hero_in_play.h"

SavedRunScene CaptureSavedRunScene() {
    SavedRunScene scene;
    const HeroController* hero = HeroInPlay();
    if (!hero || !hero->m_HeroData) return scene;
    scene.hero = SavedRunScene::Hero{
        .hpRatio = hero->GetHeroHPRatio(), .position = hero->Position(), .nameCode = hero->m_HeroData->m_NameCode};
    for (const Ref<HeroController>& member : InGameManager::getInstance().m_ListHeroParty) {
        if (member) scene.partyHPRatios.push_back(member->IS_ALIVE ? member->GetHeroHPRatio() : 0);
    }
    // TODO(run): the defended target's share of its hit points and the pickups lying on the map, from the run
    // scene's m_ListDefenseTargets and m_ListItemDrops, once both kinds exist.
    return scene;
}
