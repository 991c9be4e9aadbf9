#pragma once

#include <string>
#include <vector>

#include "data/challenge/challenge_7days_rows.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class ChallengeBarItem;
class ChallengeDayTab;
class ChallengeQuestItem;
class UiLabel;

// The seven-day challenge: seven day tabs, the chosen day's quests with their claim, second claim for an advert and
// go-to, the challenge points collected on a bar of milestones, and the time left. The home's button opens it while
// the challenge runs; only its close button and a go-to shut it, and the home then checks the challenge again. A
// midnight passed while it shows opens the new day, and the end of the challenge closes it.
class Popup7DaysChallenge : public SingletonPopup<Popup7DaysChallenge> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/Popup7DaysChallenge";
    inline static bool IS_SHOW = false;

    static Popup7DaysChallenge& getInstance() { return SingletonPopup::getInstance(kTemplate, "Popup7DaysChallenge"); }
    // Creates and starts the challenge when it is not yet, and brings the talent, level and world points up to date.
    static void LoadConfigStatic();

    Popup7DaysChallenge() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;
    void RemovePopup() override;
    void ClickClose();
    void OnClickDayTab(int day);
    void OnClickClaimChallengeReward(int index);
    void OnClickGoto(ChallengeQuestType type);
    // For testers: 100 points more.
    void AddChallengePoint();
    // The points, the bar, the tabs and the open day's list.
    void UpdateProgress();

    bool first_load = true;
    int current_day_tab = 1;
    Challenge7DaysConfig challengeConfig;
    Challenge7DaysRewardConfig challengeRewardConfig;
    Ref<UiLabel> challengeToken, txtTimeRemain;
    std::vector<Ref<ChallengeDayTab>> listDaytab;
    Ref<Node> challengeBarItemHolder, challengeQuestHolder, m_7DayChallengeTokenTargetTransform;
    std::vector<Ref<ChallengeBarItem>> barItems;
    std::vector<Ref<ChallengeQuestItem>> questItems;

protected:
    void OnCreate() override;

private:
    void CheckTimeChallenge();
    void UpdateProgressTab();
    void UpdateDayTab();
    void ShowListChallengeQuest(int day);
    Task<> ClaimQuest(std::string questId, bool again);
    Task<> ClaimMilestone(int index);
    bool m_ConfigLoaded = false;
    int m_ShownDay = 0;
};
