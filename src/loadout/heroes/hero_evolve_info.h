#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "rules/heroes/hero_status.h"

class ItemStarInfo;
struct HeroModel;

// The evolve tab of the loadout's hero panel: the hero's five stars, reached or not, and the evolve button.
class HeroEvolveInfo : public Component {
public:
    void LoadData(const Shared<HeroModel>& hero);
    void UpdateStars();
    // The tab's shard count and lock are drawn by UpdateStars.
    void UpdateHeroStatus() {}
    Task<> ClickEvolve();

    Shared<HeroModel> m_Hero;
    HeroEvolveStatus m_Status;
    bool canClickEvolve = true;
    Action<> m_OnHeroEvolve;
    Prefab<ItemStarInfo> prefab_StarInfo;
    Ref<Node> m_StarHolder, m_BtnEvolve;
};
