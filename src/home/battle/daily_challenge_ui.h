#pragma once

#include <vector>

#include "data/challenge/daily_challenge_data.h"
#include "engine/scene/component.h"

class DailyChallengeChest;
class ItemWorld;
class UiLabel;

// The Battle tab's daily-challenge panel: the day's map, the countdown to the next day, the advantage and the
// disadvantage with their notes, the chests, and the plays left. The first show of a day presents the day's rules.
class DailyChallengeUI : public Component {
public:
    void Show();
    void Hide();
    void OnClickAdvantageButton();
    void OnClickDisadvantageButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    Ref<UiLabel> m_TimeText, m_PlayTimeLeftText, m_TxtMap, m_TxtAdvantage, m_TxtDisadvantage, m_TxtStamina;
    DailyChallengeAdvantage advantage = DailyChallengeAdvantage::None;
    DailyChallengeDisadvantage disadvantage = DailyChallengeDisadvantage::None;
    Ref<Node> m_AdvantageTransform, m_DisadvantageTranform, m_ButtonPlay, m_UIAnim;
    Ref<ItemWorld> m_MapArt;
    std::vector<Ref<DailyChallengeChest>> m_DailyChallengeChests;

private:
    Routine Countdown();
    Routine PresentRulesLater();
    // Reads the day again: rules, chests, plays and badge, and presents the rules on the day's first show.
    void Refresh();
    void ShowPlaysLeft();
    void ShowRules();
};
