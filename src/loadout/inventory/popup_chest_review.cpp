#include "loadout/inventory/popup_chest_review.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/colors.h"
#include "home/scene/scene_home.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/upgrade_requirement.h"

namespace {

// Once the perk lines are laid out.
constexpr float kBadgeDelaySeconds = 0.05f;

constexpr ItemRarity kPerkRarities[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                        ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ButtonItemReview::SetEquipmentModel(const Shared<EquipmentModel>& model) {
    if (model) {
        GetNode().SetName("Item" + model->m_NameCode);
        equipmentModel = model->Clone();
    } else {
        equipmentModel = nullptr;
    }
    UpdateUI();
}

void ButtonItemReview::UpdateUI() {
    if (!equipmentModel) return ResetEmptyItem(equipmentType);
    SetConfigEquipment(equipmentModel->m_NameCode, equipmentModel->m_Rarity);
}

bool ButtonItemReview::SetConfigEquipment(const std::string& nameCode, int rarity) {
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(nameCode);
    e_name_code = nameCode;
    if (!row) {
        ResetEmptyItem(equipmentType);
        return false;
    }
    // An ordinary piece above Rare has a grander picture; a special one only its own.
    const bool upper = rarity > static_cast<int>(ItemRarity::Rare) && row->special == 0;
    const bool weapon = row->type == "weapon";
    if (imgWeapon) {
        imgWeapon->SetActive(weapon);
        if (weapon) imgWeapon->SetSprite(GameUtils::LoadWeaponSprite(nameCode, true, upper, row->special > 0));
    }
    if (imgGear) {
        imgGear->SetActive(!weapon);
        if (!weapon) imgGear->SetSprite(GameUtils::LoadEquipmentImage(nameCode, upper, row->special > 0));
    }
    if (equipmentModel) equipmentModel->m_Rarity = rarity;
    return true;
}

void ButtonItemReview::ResetEmptyItem(EquipmentType type) {
    equipmentType = type;
    if (imgGear) {
        imgGear->SetActive(true);
        imgGear->SetSprite(GameUtils::LoadDefaultEquipmentImage(type));
    }
    if (imgWeapon) imgWeapon->SetActive(false);
}

void ButtonItemReview::OnClickItemBtn() {
    TurnOnOff(true);
    if (OnClickEquipment) OnClickEquipment(equipmentModel, *this);
}

void ButtonItemReview::TurnOnOff(bool on) {
    if (btnImage) btnImage->SetSprite(on ? select : unselect);
}

void PopupChestReview::Show() {
    if (listEquipmentModel.empty()) PopulateEquipments();
    if (listEquipmentModel.empty()) return;
    PopulateButtons();
    if (listEquipmentItems.empty() || !listEquipmentItems.front()) return;
    SingletonPopup::Show();
    listEquipmentItems.front()->OnClickItemBtn();
}

void PopupChestReview::PopulateEquipments() {
    for (const Shared<DBEquipment>& row : DBHelper::GetListEquipment()) {
        if (!row || row->special <= 0) continue;
        Shared<EquipmentModel> item = row->MakeModel(true);
        if (!item) continue;
        item->m_OnNew = false;
        item->m_Rarity = static_cast<int>(ItemRarity::Epic);
        item->m_Level = EquipmentUtils::GetEquipmentMaxLevel(*item);
        listEquipmentModel.push_back(std::move(item));
    }
}

// Buttons are reused by index; a missing one is made, and those beyond the list hide.
void PopupChestReview::PopulateButtons() {
    std::erase_if(listEquipmentItems, [](const Ref<ButtonItemReview>& button) { return !button; });
    while (listEquipmentItems.size() < listEquipmentModel.size() && btn_item_prefab && btn_holder)
        listEquipmentItems.push_back(btn_item_prefab(*btn_holder));
    for (size_t i = 0; i < listEquipmentItems.size(); ++i) {
        ButtonItemReview& button = *listEquipmentItems[i];
        button.SetActive(i < listEquipmentModel.size());
        if (i >= listEquipmentModel.size()) continue;
        listEquipmentModel[i]->Normalize();
        button.SetEquipmentModel(listEquipmentModel[i]);
        button.GetNode().SetName("EquipmentItem_" + std::to_string(i));
        button.OnClickEquipment = Bind(this, &PopupChestReview::ClickEquipment);
    }
}

void PopupChestReview::ClickEquipment(const Shared<EquipmentModel>& item, ButtonItemReview& button) {
    if (currentBtnReview && &*currentBtnReview != &button) currentBtnReview->TurnOnOff(false);
    currentBtnReview = button;
    Show(item);
}

void PopupChestReview::Show(const Shared<EquipmentModel>& item) {
    _equipmentModel = item;
    if (!item) return Hide();
    if (slotItem) {
        slotItem->SetEquipmentModel(item, true);
        slotItem->ShowNewNotice(false);
    }
    const int rarity = item->m_Rarity;
    SetText(txtName, LanguageUtils::GetLocalizeShort(item->m_NameCode, LanguageCategory::Equipment));
    SetText(txtRarity,
            LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
    if (txtRarity) {
        txtRarity->SetColor(GameUtils::GetColorOfQuality(rarity));
        txtRarity->SetOutlineColor(rarity > 9 ? Color::Hex(0xffc83d) : Color::Hex(0x23182e));
    }
    if (TitleBg) TitleBg->SetSprite(Sprite::Load(PopupEquipmentDetail::GetTitleBgByRarity(rarity)));
    SetText(txtLevel, LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Hero) + ": " +
                          std::to_string(item->m_Level) + "/" +
                          std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*item)));
    SetText(txtDesc, LanguageUtils::GetLocalizeShort(item->m_NameCode + "_desc", LanguageCategory::Equipment));
    SetText(txtMainStat, std::to_string(static_cast<int>(item->CalcMainStat())));
    ShowStat();
    CallFuncDelay::CallFunc(kBadgeDelaySeconds, true, [] {
        if (SceneHome* home = SceneHome::instance()) home->CheckNotiFeature_Loadout();
    });
}

void PopupChestReview::ShowStat() {
    for (const Ref<EquipmentPerkItem>& line : m_PerkLines)
        if (line) line->SetActive(false);
    if (!_equipmentModel) return;
    size_t used = 0;
    if (_equipmentModel->m_ListPerks) {
        for (const ItemRarity rarity : kPerkRarities) {
            const Shared<EquipmentPerkModel> perk = _equipmentModel->m_ListPerks->GetEquipmentPerkModelByRarity(rarity);
            if (!perk || perk->namecode.empty() || used >= m_PerkLines.size() || !m_PerkLines[used]) continue;
            m_PerkLines[used]->SetActive(true);
            m_PerkLines[used++]->SetEquipmentPerk(*perk, rarity, _equipmentModel->m_Rarity >= static_cast<int>(rarity));
        }
    }
    if (iconStat) {
        const std::string& stat = _equipmentModel->main_stat;
        iconStat->SetSprite(stat == "atk"  ? Sprite::Load("Images/UI/icon_atk")
                            : stat == "hp" ? Sprite::Load("Images/UI/icon_hp")
                                           : Sprite());
    }
}
