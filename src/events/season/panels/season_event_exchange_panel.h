#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBSeasonEventShopItem;
class UiButton;
class UiLabel;

// A reward of the coin exchange: its price in coins and how many more times the season exchanges it. Gone once used
// up.
class SeasonEventExchangeItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventExchangeItem";

    void SetData(const Shared<DBSeasonEventShopItem>& row);
    void UpdateUI();
    void OnClickExchange();

    Shared<DBSeasonEventShopItem> m_ExchangeData;
    int m_ChanceRemain = 1;
    Ref<UiLabel> m_LbChanceRemain, m_LbPrice;
    Ref<Node> m_RewardHolder;
    Ref<UiButton> m_BtnExchange;
    std::vector<Action<SeasonEventExchangeItem&, bool>> m_OnClickExchangeResult;
};

// The Exchange tab: the season's coins spent on its rewards.
class SeasonEventExchangePanel : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventExchangePanel";

    void Show();
    void UpdateUI();

    bool first_load = true;
    std::vector<Ref<SeasonEventExchangeItem>> m_ListItems;
    Ref<Node> m_ItemsHolder;

private:
    void OnExchangeResult(SeasonEventExchangeItem& item, bool success);
};
