#pragma once

#include <optional>

#include "data/catalogue/equipment/equipment_model.h"
#include "loadout/equipment/popup_item_detail.h"
#include "rules/equipment/upgrade_requirement.h"

class BasicSlotItem;
class Rig;
class UiImage;
class UiLabel;

// The close-up of one owned piece of gear: to the item card it adds the level out of its cap, the description and
// what the next level costs. Upgrades happen here, one level, as many as the player can pay, or one for an advert,
// and leave the popup open; equip, unequip and scrap are answers for the click flow.
class PopupEquipmentDetail : public PopupItemDetailOf<EquipmentModel, PopupEquipmentDetail> {
public:
    void SetUpgradeValue();
    // The item card's perks and stat icon, and the icon of the material that the item's upgrades take.
    void ShowStat();
    void ReloadEquipment(const std::string& uid);

    void ClickScrap() { Reply(PopupEquipmentAction::Scrap); }
    void ClickUpgrade();
    void ClickUpgradeMax();
    void ClickFreeAdUpgrade();

    void OnShopClose() override { SetUpgradeValue(); }
    void OnBuyMoreGold() override { SetUpgradeValue(); }

    Ref<Node> btnEquip, btnUpgrade, btnUnEquip, btnMaxlevel, btnFreeAdUpgrade;
    Ref<Node> m_GOPriceMaterial, m_GOPriceGold, m_GOPriceRuby;
    Ref<UiLabel> m_LbIsMaxLevel;
    Ref<UiLabel> txtLevel, txtDesc;
    Ref<UiLabel> txtUpgradeRequire, txtMaterial, txtRubyRequire;
    Ref<UiImage> iconMaterial;
    // The pictures of the upgrade and upgrade-to-max buttons: yellow and green.
    Ref<UiImage> imgBtnUpgrade, imgBtnMaxlevel;
    Ref<Rig> m_LevelUpAnim;
    Shared<EquipmentModel> _equipmentModel;
    std::optional<UpgradeEquipmentRequire> upgradeCheck;

protected:
    Shared<EquipmentModel>& ShownItem() override { return _equipmentModel; }
    void ShowKind(const EquipmentModel& item, bool fullRedraw) override;

private:
    // Shortages answer as the rules say: a top-up, the material popup, or a toast.
    bool RefuseUpgrade();
    // One level, or as many as the player can pay. The shortages have been told by then; what the rules still refuse
    // (the item changed or gone under the popup) changes nothing and shows nothing, the costs staying as they read.
    void PaidUpgrade(bool toMax);
    void AfterUpgrade(const std::string& upgradeType, bool freeAd, bool single);

    int m_MaterialIconRequests = 0;
};
