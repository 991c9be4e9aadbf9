#pragma once

#include <functional>
#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_popup.h"
#include "loadout/equipment/item_card.h"

class BasicSlotItem;
class UiImage;
class UiLabel;

// One button of the chest review: the piece's picture, in the selected look while its piece is on show.
class ButtonItemReview : public Component {
public:
    Ref<UiImage> btnImage, imgGear, imgWeapon;
    Sprite select, unselect;
    Shared<EquipmentModel> equipmentModel;
    EquipmentType equipmentType = EquipmentType::weapon;
    std::string e_name_code;
    Action<const Shared<EquipmentModel>&, ButtonItemReview&> OnClickEquipment;

    void SetEquipmentModel(const Shared<EquipmentModel>& model);
    void UpdateUI();
    // False, after drawing the empty picture, for a name code that the catalogue lacks.
    bool SetConfigEquipment(const std::string& nameCode, int rarity);
    void ResetEmptyItem(EquipmentType type);
    void OnClickItemBtn();
    void TurnOnOff(bool on);
};

// What the S-grade pieces are: a button for each special piece of the catalogue, and the chosen one as it would be at
// Epic and its top level, with its perks. No drop rates.
class PopupChestReview : public SingletonPopup<PopupChestReview>, public ItemCard {
public:
    static PopupChestReview& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupChestReview", "PopupChestReview");
    }
    PopupChestReview() { m_CountsInHome = true; }

    void Show() override;
    // Shows that piece; none hides the popup.
    void Show(const Shared<EquipmentModel>& item);
    void PopulateEquipments();
    void PopulateButtons();
    void ClickEquipment(const Shared<EquipmentModel>& item, ButtonItemReview& button);
    void ShowStat();
    void ClickClose() { Hide(); }

    Ref<BasicSlotItem> slotItem;
    Ref<UiLabel> txtLevel, txtDesc;
    Ref<Node> btn_holder;
    // Makes one more button under the holder.
    std::function<ButtonItemReview&(Node&)> btn_item_prefab;
    std::vector<Shared<EquipmentModel>> listEquipmentModel;
    Shared<EquipmentModel> _equipmentModel;
    std::vector<Ref<ButtonItemReview>> listEquipmentItems;
    Ref<ButtonItemReview> currentBtnReview;
};
