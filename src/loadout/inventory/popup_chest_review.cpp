/*
 * Shows the special pieces of the catalogue, one button each, with the chosen one drawn as a card.
 * Show() makes the models if there are none yet, brings the buttons into line with them and then
 * clicks the first button itself, so opening and a player's tap take the same path. On that path
 * OnClickItemBtn lights the button, ClickEquipment dims the one before it, and Show(item) draws
 * the card. A static initializer at the end gives the shop a callback that opens the review.
 */
#include "loadout/inventory/popup_chest_review.h"

#include <algorithm>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/colors.h"
#include "loadout/merge/item_kinds.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/upgrade_requirement.h"
#include "shop/tab/ui_shop.h"

namespace {

// Once the perk lines are laid out.
constexpr float kBadgeDelaySeconds = 0.05f;
constexpr float kGrowSeconds = 0.05f;  // a new button grows in

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The button works on a clone, so the rarity that SetConfigEquipment writes stays with the button
// and does not reach the caller's model. Null clears the model and draws the empty picture.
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

// The name code is stored before the row is tested, so it is kept even when the lookup fails. In
// this review the pieces have special above 0, so upper is false and the special flag true,
// although they are Epic.
bool ButtonItemReview::SetConfigEquipment(const std::string& nameCode, int rarity) {
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(nameCode);
    e_name_code = nameCode;
    if (!row) {
        ResetEmptyItem(equipmentType);
        return false;
    }
    // An ordinary piece above Rare has a grander picture; a special one only its own.
    const bool upper = rarity > static_cast<int>(ItemRarity::Rare) && row->special == 0;
    // Weapons and other gear have their own image and loader. Each branch sets both visibility and
    // sprite, so a reused button does not keep the picture of the other sort.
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

// Remembers the type so that a later UpdateUI without a model draws the same empty picture. That
// picture goes into the gear image even for the weapon type, which is why the weapon image is
// hidden.
void ButtonItemReview::ResetEmptyItem(EquipmentType type) {
    equipmentType = type;
    if (imgGear) {
        imgGear->SetActive(true);
        imgGear->SetSprite(GameUtils::LoadDefaultEquipmentImage(type));
    }
    if (imgWeapon) imgWeapon->SetActive(false);
}

// Lights the button before the callback runs; ClickEquipment relies on that and only dims the
// previous one.
void ButtonItemReview::OnClickItemBtn() {
    TurnOnOff(true);
    if (OnClickEquipment) OnClickEquipment(equipmentModel, *this);
}

void ButtonItemReview::TurnOnOff(bool on) {
    if (btnImage) btnImage->SetSprite(on ? select : unselect);
}

// Opens nothing when there is no piece or no first button. Show(item) draws without opening the
// popup, so SingletonPopup::Show has to be called here.
void PopupChestReview::Show() {
    if (listEquipmentModel.empty()) PopulateEquipments();
    if (listEquipmentModel.empty()) return;
    PopulateButtons();
    if (listEquipmentItems.empty() || !listEquipmentItems.front()) return;
    SingletonPopup::Show();
    listEquipmentItems.front()->OnClickItemBtn();
}

// Appends without clearing, so call it only while the list is empty, as Show does; a second call
// would list each piece twice.
void PopupChestReview::PopulateEquipments() {
    for (const Shared<DBEquipment>& row : DBHelper::GetListEquipment()) {
        if (!row || row->special <= 0) continue;
        Shared<EquipmentModel> item = row->MakeModel(true);
        if (!item) continue;
        item->m_OnNew = false;
        item->m_Rarity = static_cast<int>(ItemRarity::Epic);
        // The level cap is worked out from the item, so its rarity is set first.
        item->m_Level = EquipmentUtils::GetEquipmentMaxLevel(*item);
        listEquipmentModel.push_back(std::move(item));
    }
}

// Buttons are reused by index: a destroyed one is made again in its place, one past the end is made and grows in,
// and those beyond the list hide.
void PopupChestReview::PopulateButtons() {
    // Runs to the longer of the two lists. With 3 models and 5 buttons, indexes 3 and 4 are
    // hidden; with 5 models and 3 buttons, indexes 3 and 4 are made and grow in.
    for (size_t i = 0; i < std::max(listEquipmentModel.size(), listEquipmentItems.size()); ++i) {
        if (i >= listEquipmentModel.size()) {
            if (listEquipmentItems[i]) listEquipmentItems[i]->SetActive(false);
            continue;
        }
        const bool appended = i >= listEquipmentItems.size();
        if (appended || !listEquipmentItems[i]) {
            if (!btn_item_prefab || !btn_holder) return;
            ButtonItemReview& made = btn_item_prefab(*btn_holder);
            if (appended) {
                listEquipmentItems.emplace_back(made);
            } else {
                // Moves the replacement to the place of the destroyed button, so the order on
                // screen still matches the index.
                made.GetNode().SetSiblingIndex(static_cast<int>(i));
                listEquipmentItems[i] = made;
            }
        }
        ButtonItemReview& button = *listEquipmentItems[i];
        button.SetActive(true);
        // Must come before SetEquipmentModel, which clones the model: the button would miss a
        // later change.
        listEquipmentModel[i]->Normalize();
        button.SetEquipmentModel(listEquipmentModel[i]);
        // Replaces the name that SetEquipmentModel has just given, so nodes are named by place.
        button.GetNode().SetName("EquipmentItem_" + std::to_string(i));
        button.OnClickEquipment = Bind(this, &PopupChestReview::ClickEquipment);
        Node& node = button.GetNode();
        // Stops a growth still running from an earlier call, which would otherwise go on changing
        // the scale set next.
        Tweens::Kill(node);
        node.SetLocalScale(appended ? Vec2{0, 0} : Vec2{1, 1});
        if (appended) Tweens::Scale(node, 1, kGrowSeconds);
    }
}

// Buttons are compared by address. A second tap on the current one must not dim it, since it has
// just been lit.
void PopupChestReview::ClickEquipment(const Shared<EquipmentModel>& item, ButtonItemReview& button) {
    if (currentBtnReview && &*currentBtnReview != &button) currentBtnReview->TurnOnOff(false);
    currentBtnReview = button;
    Show(item);
}

// The piece is stored first because ShowStat reads it from the member, not from an argument.
void PopupChestReview::Show(const Shared<EquipmentModel>& item) {
    _equipmentModel = item;
    if (!item) return Hide();
    // A piece on review is not owned: no badge says it could be worn or raised.
    if (slotItem) ItemKinds::Draw(*slotItem, item, true);
    ShowName(item->m_NameCode, ItemKind<EquipmentModel>::kRow.nameCategory, item->m_Rarity);
    SetText(txtLevel, ItemKinds::LevelText(*item));
    SetText(txtDesc, LanguageUtils::GetLocalizeShort(item->m_NameCode + "_desc", LanguageCategory::Equipment));
    ShowMainStat(ItemKinds::MainStatText(*item));
    ShowStat();
    CallFuncDelay::CallFunc(kBadgeDelaySeconds, true, [] {
        // The home screen is looked up when the delay has passed, as it may be gone by then.
        if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_Loadout();
    });
}

void PopupChestReview::ShowStat() {
    if (!_equipmentModel) return;
    ShowPerks(_equipmentModel->m_ListPerks, _equipmentModel->m_Rarity);
    ShowStatIcon(ItemKinds::StatIcon(*_equipmentModel));
}

namespace {

// The shop's banner opens the review.
[[maybe_unused]] const bool kChestReview =
    (UIShop::SetChestReview([] { PopupChestReview::getInstance().Show(); }), true);

}  // namespace
