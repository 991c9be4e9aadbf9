#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BtnHeroInGame;
class HeroController;

// The party bar: a button for each of up to four heroes brought into the run. Tapping a waiting hero switches it in,
// after which every other living hero waits out a cooldown before it can be chosen.
class HeroTeamController : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/InGame/HeroTeam";
    static constexpr int MAX_HERO_DEPLOYABLE = 4;

    void Update() override;

    void SetHeroes(const std::vector<Ref<HeroController>>& heroes);
    void ClearHeroes();
    void OnClickSwitchHeroBtn(BtnHeroInGame& button);
    // Shows `hero` in play and the others selectable or dead, with no cooldowns.
    void SelectHero(const HeroController& hero);

    std::vector<Ref<BtnHeroInGame>> m_ListBtnHero;
    Action<> m_OnSwitchHeroSuccess;
    // Asked before a tap switches heroes; a run sets it to hold the bar while the party's next step is pending.
    std::function<bool()> m_AcceptsTaps;
};
