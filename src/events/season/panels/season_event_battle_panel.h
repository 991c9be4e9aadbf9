#pragma once

#include "data/enums/game_mode.h"
#include "engine/scene/component.h"

struct SeasonEventConfigModel;
class EventDifficultyPlay;
class UiLabel;

// The Battle tab: the season's battle on its own maps, in the standard play type or, where the season defends, at
// one of three difficulties whose tokens the defended target's health earns. With a ticket price the day has so many
// battles; after them a defense can be played for an advert, then tickets are bought with gems. The double-token
// offer doubles the tokens that the battle pays for the rest of the season.
class SeasonEventBattlePanel : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventBattlePanel";

    void UpdateUIBattle();
    void OnClickPlayStandard();
    void DoStartEventBattle_Defense(EventDifficult difficulty);
    void DoStartEventBattle_Defense_ByAd(EventDifficult difficulty);
    void OnClickGuideDefense();
    void OnClickBuyX2EventToken();
    // The standard battle's start, which the hub's play button also calls.
    static void DoStartEventBattle();

    Shared<SeasonEventConfigModel> m_SeasonEventConfig;
    Ref<Node> m_BtnBuyX2Token, m_HasBoughtX2Token, m_StandardBattlePanel, m_DefenseBattlePanel;
    // The battle map's picture, made once under its holder.
    Ref<Node> m_BattleHolder, m_BattleIsland;
    Ref<UiLabel> txtBattleStamina, txtBattleChanceRemain;
    Ref<EventDifficultyPlay> m_EasyDefense, m_NormalDefense, m_HardDefense;

protected:
    void OnCreate() override;
    Ref<EventDifficultyPlay>& CardOf(EventDifficult difficulty);
    void OnEnable() override { UpdateUIBattle(); }
};
