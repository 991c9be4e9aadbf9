#pragma once

#include <string>

#include "data/challenge/daily_challenge_data.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "foundation/singletons/singleton_popup.h"

class UiImage;
class UiLabel;

// One of the day's two rules: its picture, its title in the colour of its kind and its description.
class DailyChallengeRuleItem : public Component {
public:
    void SetAdvantage(DailyChallengeAdvantage rule);
    void SetDisadvantage(DailyChallengeDisadvantage rule);

    DailyChallengeAdvantage m_AdvRule = DailyChallengeAdvantage::None;
    DailyChallengeDisadvantage m_DisAdvRule = DailyChallengeDisadvantage::None;
    bool m_IsAdv = true;
    Ref<Node> m_AdvantageImg, m_DisadvantageImg, animUI;
    Ref<UiLabel> m_TxtTitle, m_TxtDescription;
    Color m_AdvColor = Color::Hex(0x5cf08a), m_DisAdvColor = Color::Hex(0xff6b7a);

private:
    void ShowRule(const std::string& name, const std::string& description);
};

// The day's advantage and disadvantage. Over the home it just shows; in a run it shows only in a daily challenge in
// progress, paused, and its close resumes the run and begins the level.
class PopupDailyChallengeRule : public SingletonPopup<PopupDailyChallengeRule> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupDailyChallengeRule";
    static PopupDailyChallengeRule& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupDailyChallengeRule");
    }

    void ShowPopup(Action<> onHide = {});
    void Hide() override;

    Action<> m_OnHide;
    bool m_CanExit = false;
    Ref<Node> m_SkipText;
    Ref<DailyChallengeRuleItem> m_AdvantageItem, m_DisadvantageItem;

private:
    Routine ShowSkipLater();
};
