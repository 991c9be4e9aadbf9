#pragma once

#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"
#include "rules/equipment/upgrade_requirement.h"

class BasicSlotItem;
class EquipmentPerkItem;
class Rig;
class UiImage;
class UiLabel;

GV_ENUM(PopupEquipmentAction, None, Equip, UnEquip, Scrap, Replace);

// One owned item close up: its picture, name, rarity, level out of its cap, description, main stat, and the perk of
// each rarity (lit up to its own), with what the next level costs. Upgrades happen here, one level, as many as the
// player can pay, or one for an advert, and leave the popup open; equip, unequip and scrap are answers for the click
// flow, given once a showing.
class PopupEquipmentDetail : public SingletonPopup<PopupEquipmentDetail> {
public:
    static PopupEquipmentDetail& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupEquipmentDetail", "PopupEquipmentDetail");
    }

    PopupEquipmentDetail() { m_CountsInHome = true; }

    // The first answer of this showing; None when it closes.
    static Task<PopupEquipmentAction> OpenAsync(Shared<EquipmentModel> item, bool isEquipped);

    using SingletonPopup::Show;
    void Show(Shared<EquipmentModel> item, bool isEquipped, Action<PopupEquipmentAction> callback, bool fullRedraw);
    void Hide() override;
    void SetUpgradeValue();
    void ShowStat();
    void ReloadEquipment(const std::string& uid);

    void ClickEquip() { Reply(PopupEquipmentAction::Equip); }
    void ClickUnEquip() { Reply(PopupEquipmentAction::UnEquip); }
    void ClickScrap() { Reply(PopupEquipmentAction::Scrap); }
    void ClickClose() { Reply(PopupEquipmentAction::None); }
    void ClickUpgrade();
    void ClickUpgradeMax();
    void ClickFreeAdUpgrade();

    void OnShopClose() { SetUpgradeValue(); }
    void OnBuyMoreGold() { SetUpgradeValue(); }

    // "Images/UI/Header_White" for Common up to "Header_Red" for Mythical; white above.
    static std::string GetTitleBgByRarity(int rarity);

    Ref<BasicSlotItem> slotItem;
    Ref<Node> btnEquip, btnUpgrade, btnUnEquip, btnMaxlevel, btnFreeAdUpgrade;
    Ref<Node> m_GOPriceMaterial, m_GOPriceGold, m_GOPriceRuby;
    Ref<UiLabel> m_LbIsMaxLevel;
    Ref<UiLabel> txtName, txtRarity, txtLevel, txtMainStat, txtDesc;
    Ref<UiLabel> txtUpgradeRequire, txtMaterial, txtRubyRequire;
    Action<PopupEquipmentAction> ActionCallback;
    Ref<Node> statHolder;
    std::vector<Ref<EquipmentPerkItem>> m_PerkLines;
    Ref<UiImage> iconStat, TitleBg, iconMaterial;
    Ref<Rig> m_LevelUpAnim;
    bool _isEquipped = false;
    Shared<EquipmentModel> _equipmentModel;
    std::optional<UpgradeEquipmentRequire> upgradeCheck;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reply(PopupEquipmentAction action);
    // Shortages answer as the rules say: a top-up, the material popup, or a toast.
    bool RefuseUpgrade();
    void AfterUpgrade(const std::string& upgradeType, bool freeAd, bool single);
};
