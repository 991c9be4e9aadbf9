#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
class MissionEndGoldMultiplier;
class Rig;
class UiButton;
class UiImage;
class UiLabel;
struct BaseRewardResponse;
struct OfferData;
struct RoomModel;
enum class GameMode;

// The screen that closes every run, won or lost. The run has already been paid by the rules when it opens: the screen
// shows what was granted, offers the gold doubling (free the first time, then for an advert, scaled by the needle)
// or the event token doubling, and on receive plays the fly-in, offers the mode's watch-ad bonus where it offered
// neither, and goes home on the tab of the mode. The reward is received once, however often the button is pressed.
class UIMissionComplete : public SingletonPopup<UIMissionComplete> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Missions/UIMissionComplete";
    static UIMissionComplete& getInstance() { return SingletonPopup::getInstance(kTemplate, "UIMissionComplete"); }

    void OnCreate() override;

    using SingletonPopup::Show;
    void Show(bool isWin, float timeSurvived, int killCount, int goldCount, int currentRound,
              const Shared<RoomModel>& roomModel, const Shared<BaseRewardResponse>& rewardResponse,
              const Shared<OfferData>& reward);
    void ShowBossRaid(bool isWin, float timeSurvived, int killCount, int currentRound,
                      const Shared<RoomModel>& roomModel, const Shared<BaseRewardResponse>& rewardResponse,
                      const Shared<OfferData>& reward);

    void OnClickContinue();
    void OnClickReceiveReward();
    void OnClickDoubleGold();
    void OnClickDoubleGoldFree();
    void OnClickDoubleToken();
    void ClickItemAction(ItemReward& item);
    void FinishAction();

    // Leaves a finished run for the home tab of its mode, after the account level-up when the run brought one.
    static Task<> GoHome(GameMode mode, Shared<BaseRewardResponse> response);
    // The best-time line's seconds for a story run.
    static float StoryBestTime(int world, float totalMapTime, float timeSurvived);

    Prefab<ItemReward> itemRewardPrefabs;
    Ref<UiButton> btnContinue, btnDoubleGold, btnDoubleGoldFree;
    Ref<Node> btnDoubleToken;
    Ref<Node> listRewardHolder, rewardHolder;
    Ref<Rig> m_WinPanel, m_LosePanel;
    Ref<UiLabel> txtChapter, txtResult, txtBestTime, txtKillCount, txtGoldCount;
    Ref<Node> m_BestTime, m_BattleResult, m_KillCountContainer, m_GoldCountContainer;
    // The outcome's ribbon, gold for a win and red for a loss.
    Ref<UiImage> m_ImgResult;
    Ref<MissionEndGoldMultiplier> m_GoldMultiplierManager;

    Shared<OfferData> reward;
    Shared<BaseRewardResponse> m_RewardResponse;
    bool _isWin = false;
    float timeSurvived = 0;
    int currentRound = 1;
    bool canClickReward = true;
    int goldEarned = 0;
    int goldReward = 0;
    int tokenReward = 0;
    Ref<ItemReward> goldItem, eventTokenItem;
    Action<> OnClick;
    Tween animationSequence;

private:
    void Open(bool isWin, float time, int round, const Shared<BaseRewardResponse>& response);
    void ResetUI();
    void Appear(bool isWin);
    Routine OnAppearComplete();
    // Switches on the parts of the result that the mode shows.
    void ShowResultParts();
    void PlayResultTween();
    void ShowAll();
    void ShowReward();
    void ShowBtnReceive();
    Routine WaitToShowContinue();
    void PopButton(Node& button, bool realTime);
    void ReceiveBonusGold();
    void ReceiveBonusToken();
    void OnDoubleGoldAd(bool granted);
    void OnDoubleTokenAd(bool granted);
    void DoReceiveReward();
    void OfferAdBonus(Action<> next);
    void CheckShowInter(Action<bool> callback);
    bool ShowsBestTime() const;
    bool ShowsGold() const;
    bool ShowsRewards() const;

    bool m_BossRaid = false;
    // The result offered the gold or token doubling, so it offers no other advert.
    bool m_OfferedAd = false;
};
