#pragma once

#include <optional>
#include <vector>

#include "data/season_event/season_lottery.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "events/season/panels/season_event_play_panel.h"
#include "rules/season_event/season_lottery_rules.h"

class ItemReward;
class Rig;
class UiButton;
class UiImage;
class UiLabel;

// One of the board's 25 tickets: face down until a play or a purchase turns it over onto its prize.
class SeasonEventLotteryTicketItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventLotteryTicketItem";

    void SetReward(const SeasonEventLotteryTicketModel& model);
    void UpdateUI();
    void UpdateReward();
    void SetOpenLottery(bool isOpen);
    void SetDisableTicket(bool isDisable);
    void ShowGlowEffect(bool on);
    void ShowFlipEffect();
    // Buys the ticket with gems, after a confirmation.
    void OnClick();

    std::optional<SeasonEventLotteryTicketModel> lotteryTicketModel;
    bool isFlipping = false, faceUp = false;
    int price = 1000;
    std::vector<Action<>> onBuyLotteryRewardDone;
    Ref<ItemReward> itemReward;
    Ref<Node> model, backLottery, frontLottery, glowEffect;
    Ref<UiButton> btnBuy;
    Ref<UiImage> imgModel;

private:
    Task<> Buy();
    Routine Flip();
};

// One of the board's twelve lines and its reward: locked, to claim once its tickets are all open, or claimed.
class SeasonEventLotteryRewardItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventLotteryRewardItem";

    void SetReward(const SeasonEventLotteryRewardModel& model);
    void UpdateUI();
    void OnClick();

    std::optional<SeasonEventLotteryRewardModel> lotteryRewardModel;
    Ref<ItemReward> itemReward;
    Ref<Node> lockMask, claimedMask, claimNoti;
    Action<> onResetRound;

private:
    Task<> Claim();
};

// The Lottery tab, in a season that has the lottery in place of the wheel: a play for a token (or an advert once they
// are spent) lights the face-down tickets in turn and turns one over onto its prize, which the rules have granted
// already; a press during the light show skips to it. A line of five open tickets pays its reward, and three complete
// lines end the round: the rest grey out until the rewards are claimed and a new board is dealt. The plays count
// against the day's limit and towards the event chest, as the wheel's do.
class SeasonEventLotteryPanel : public SeasonEventPlayPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventLotteryPanel";
    static constexpr int kPickSteps = 10;

    SeasonEventLotteryPanel() : SeasonEventPlayPanel(EventTab::Lottery, true) {}
    void UpdateUISpin() override;
    void UpdateRewardItems();
    void UpdateStatus();
    void UpdateButton(bool isRoundOver);
    void ReloadRound();
    void OnClickPlay();
    // The light show that ends on the ticket at `index`; by itself it plays and pays nothing.
    void RunAnimSpin(int index);
    void Skip();
    void OnClickClaimAllLotteryReward();
    void OnClickShowLotteryGuide();

    float spinDuration = 3;
    std::optional<SeasonEventLotteryPlayResponse> m_CurSpinResponse;
    std::vector<Ref<SeasonEventLotteryTicketItem>> lotteryItems;
    std::vector<Ref<SeasonEventLotteryRewardItem>> lotteryRewardItems;
    Ref<Node> ticketHolder, btnPlay, btnClaimAll, iconWatchAd, iconToken, txtPlayGroup, txtSkip;
    // The event chest: it rests, or hops once it can be claimed.
    Ref<Rig> m_AnimNotiClaimChestSpin;
    bool first_load = true;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void InitListLottery();
    void InitListReward();
    void Play(bool byAd);
    Task<> PlayAd();
    Routine IDecide(int steps, float duration, int slot);
    void DoSpinEnd();
    Task<> ClaimAll();
    bool IsRoundOver() const;
    RoutineHandle m_Pick;
};
