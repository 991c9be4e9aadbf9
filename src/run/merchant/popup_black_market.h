#pragma once

#include <map>
#include <vector>

#include "data/shop/merchant_data.h"
#include "run/popups/perks/popup_perk.h"
#include "run/popups/perks/run_popup_instance.h"

class MerchantItem;
class MoneyPanel;

// The travelling merchant's popup: the perk cards of a level-up, and beside them goods that can each be bought once
// with gold or rubies. A perk bought here is picked as from a card; once everything is bought the merchant leaves.
class PopupBlackMarket : public PopupPerk, public RunPopupInstance<PopupBlackMarket> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupBlackMarket";
    static PopupBlackMarket& getInstance() { return Get(kTemplate, "PopupBlackMarket"); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    using PopupPerk::Show;
    bool Show(const std::string& merchantBoxId, Action<> onShow, Action<> onHide,
              Action<const Shared<PerkModel>&> onSelectPerk, Action<const PerkList&> onSelectAllPerk);
    // Counts the reroll and its price; the goods and the cards stay.
    void ReRoll() override;
    void LoadMerchant();
    void Reload();
    // Also for no goods at all.
    bool IsFinishBuy() const;
    // Pays and grants through the rules; a bought piece or material is then revealed.
    Routine BuyMerchantItem(MerchantData merchantData);
    void OnMoneyChanged();

    std::string merchantBoxId;
    std::vector<MerchantData> currentMerchantItems;
    std::map<std::string, bool> isBought;
    float m_PriceReduce = 0;
    Ref<Node> itemListHolder;
    Prefab<MerchantItem> prefab_MerchantItem;
    Ref<MoneyPanel> moneyPanel;
    Ref<Node> rectGold, rectRuby, rectEXP, rectStamina;
    Ref<Node> showBtnHolder;

private:
    void OnClickBuy(const MerchantData& merchantData);
};
