#pragma once

#include <array>

#include "data/offers/monthly_card.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
class UiLabel;
struct DBShopItem;

// The two monthly cards side by side: what each gives on purchase and every day, its standing bonuses, and either
// its buy button or, while it runs, its time left and the day's claim.
class PopupMonthlyCard : public SingletonPopup<PopupMonthlyCard> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MonthlyCard/PopupMonthlyCard";
    static PopupMonthlyCard& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMonthlyCard"); }

    PopupMonthlyCard() { m_CountsInHome = true; }

    // One card's views.
    struct CardView {
        Ref<ItemReward> dailyReward, purchaseReward;
        Ref<Node> btnBuy, btnClaim;
        Ref<UiLabel> txtStatus, txtPrice, txtPatrol, txtQuickPatrol, txtStamina, txtChest;
    };

    void Show() override;
    void InitData();
    void UpdateUI();
    void UpdateUI_MonthlyCard() { UpdateCard(MonthlyCardType::MonthlyCard); }
    void UpdateUI_SuperMonthlyCard() { UpdateCard(MonthlyCardType::SuperMonthlyCard); }
    void OnClickBuyMonthlyCard() { DoUnlockMonthlyCard(MonthlyCardType::MonthlyCard); }
    void OnClickBuySuperMonthCard() { DoUnlockMonthlyCard(MonthlyCardType::SuperMonthlyCard); }
    void OnClickClaimDailyReward_MonthlyCard() { DoClaimDailyReward(MonthlyCardType::MonthlyCard); }
    void OnClickClaimDailyReward_SuperMonthlyCard() { DoClaimDailyReward(MonthlyCardType::SuperMonthlyCard); }

    std::array<CardView, 2> m_Cards;
    std::array<Shared<DBShopItem>, 2> m_Rows;

private:
    void UpdateCard(MonthlyCardType cardType);
    Task<> DoUnlockMonthlyCard(MonthlyCardType cardType);
    Task<> DoClaimDailyReward(MonthlyCardType cardType);
    bool m_Busy = false;
};
