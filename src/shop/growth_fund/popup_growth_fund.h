#pragma once

#include <vector>

#include "data/offers/growth_fund.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"
#include "rewards/ladder/ladder_row.h"

class UiScroll;

// A rung of the growth fund on screen: the account level it needs and its free and two funds' rewards.
class GrowthFundRewardItem : public LadderRow {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/GrowthFund/GrowthFundRewardItem";

    void SetGF(Shared<DBGrowthFund> fund);
    void UpdateUI();
    void ClickTrack(int track) override { ClickReward(static_cast<GrowthFundType>(track)); }
    void ClickReward(GrowthFundType type);
    bool HasSomethingToDo() const;

    Shared<DBGrowthFund> row;
    Action<Shared<DBGrowthFund>, GrowthFundType> ClaimRewardAction, ClaimAdRewardAction;
    bool canClaimFree = false, canClaimFund1 = false, canClaimFund2 = false;
    bool canReClaimFree = false, canReClaimFund1 = false, canReClaimFund2 = false;
};

// The growth fund: its rungs by account level on a three-track ladder, the two funds' buy buttons, and the claims.
// A fund is bought through the store's purchase; a claim is marked and stored by the rules before its reveal.
class PopupGrowthFund : public SingletonPopup<PopupGrowthFund> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/GrowthFund/PopupGrowthFund";
    static PopupGrowthFund& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupGrowthFund"); }
    static void ShowPopupGrowth() { getInstance().Show(); }

    PopupGrowthFund() { m_CountsInHome = true; }
    void Show() override;
    void OnUpdateGrowthFund() { UpdateGFStatus(); }
    void ClickClaim(Shared<DBGrowthFund> fund, GrowthFundType type);
    void ClickClaimAd(Shared<DBGrowthFund> fund, GrowthFundType type);
    void OnClickPurchaseFund1() { ClickPurchaseFund(GrowthFundType::Fund1); }
    void OnClickPurchaseFund2() { ClickPurchaseFund(GrowthFundType::Fund2); }

    std::vector<Ref<GrowthFundRewardItem>> listItems;
    Ref<Node> holder, bpProgressBar, btnBuyFund1, btnBuyFund2, txtFund1Title, txtFund2Title;
    Ref<UiLabel> txtPrice1, txtPrice2;
    Ref<UiScroll> m_ScrollRect;
    int m_MinItemShouldFocus = 0;
    bool initialized = false;

protected:
    void OnCreate() override;

private:
    void InitPopup();
    void UpdateItemList();
    void UpdateReward();
    void UpdateProgressBar();
    void UpdateGFStatus();
    void Wire(GrowthFundRewardItem& item, const Shared<DBGrowthFund>& fund);
    Task<> Claim(Shared<DBGrowthFund> fund, GrowthFundType type, bool again);
    Task<> ClickPurchaseFund(GrowthFundType type);
    bool m_Buying = false;
};
