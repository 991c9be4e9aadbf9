#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

class MiniEventRewardProgressBar;
class MoleHolePlayField;
class UiLabel;
struct DBMiniEventReward;

// Whack-a-mole's play tab: the field, the day's plays, the tokens, the orcs whacked and the chests. Each game is paid
// for with a token, or with an advert once the tokens are gone, within the day's plays; while a game is under way
// every way out of it is hidden.
class WhackAMolePlayPanel : public Component {
public:
    void OnEnable() override;

    bool IsPlaying() const;
    void LoadConfig();
    void UpdateUI();
    void UpdateButton();
    void OnClickPlayButton();
    void DoPlayWhackAMole();
    void DoPlayWhackAMoleByAd();

    Ref<UiLabel> txtChancesCount, txtChancesTime, txtTokenCount, txtTotalMoleKill;
    Ref<MoleHolePlayField> moleHolePlayField;
    Ref<MiniEventRewardProgressBar> miniEventRewardProgressBar;
    Ref<Node> iconWatchAd, iconToken, playPriceHolder, btnPlay, btnClose, btnTabMission, btnTabWhack, btnOffer,
        btnX2Score, x2ScoreIcon;
    std::string eventName = "mini_event_whackamole";
    std::vector<Shared<DBMiniEventReward>> dbMiniEventRewards;
    bool firstLoad = true;
    int maxPlay = 100;

private:
    Task<> PlayByAd();
    int PlaysLeft() const;
};
