#pragma once

#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"
#include "loadout/equipment/popup_equipment_detail.h"

class AlchemySlotItem;
class EquipmentPerkItem;
class UiImage;
class UiLabel;

// One owned stone close up: its picture, name, rarity, kind, main stat and the perks of the six main rarities (lit up
// to its own). Opened from a socket it offers to take the stone out or to put another in its place, and answers its
// opener once; opened from a list it only shows.
class PopupAlchemyStoneDetail : public SingletonPopup<PopupAlchemyStoneDetail> {
public:
    static PopupAlchemyStoneDetail& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupAlchemyStoneDetail", "PopupAlchemyStoneDetail");
    }
    PopupAlchemyStoneDetail() { m_CountsInHome = true; }

    // The first answer of this showing; None when it closes or the stone is gone.
    static Task<PopupEquipmentAction> OpenAsync(Shared<AlchemyStoneModel> stone, bool showActions);

    using SingletonPopup::Show;
    void Show(Shared<AlchemyStoneModel> stone, bool showActions, Action<PopupEquipmentAction> callback, bool loadPerks);
    void Hide() override;
    void ShowStat();

    void ClickEquip() { Reply(PopupEquipmentAction::Equip); }
    void ClickUnEquip() { Reply(PopupEquipmentAction::UnEquip); }
    void ClickReplace() { Reply(PopupEquipmentAction::Replace); }
    void ClickClose() { Reply(PopupEquipmentAction::None); }
    void OnShopClose() {}
    void OnBuyMoreGold() {}

    // As the gear detail's.
    static std::string GetTitleBgByRarity(int rarity) { return PopupEquipmentDetail::GetTitleBgByRarity(rarity); }

    Ref<AlchemySlotItem> slotItem;
    Ref<Node> m_BtnLayout, btnReplace, btnUnequip;
    Ref<UiLabel> txtName, txtRarity, txtMainStat, txtType;
    Action<PopupEquipmentAction> ActionCallback;
    Ref<Node> statHolder;
    std::vector<Ref<EquipmentPerkItem>> prefab_ItemPerk;  // one line for each of the six main rarities
    Ref<UiImage> iconStat, TitleBg, imgIconType, imgIconTypeBG;
    Shared<AlchemyStoneModel> _alchemyModel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reply(PopupEquipmentAction action);
};
