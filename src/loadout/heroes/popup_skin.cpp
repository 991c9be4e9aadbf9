/*
 * Drives a screen where the player browses heroes and weapons, tries looks on a live figure, buys
 * them and wears them. Open records the hero's code, and Show loads that hero, then the weapon
 * list, then a weapon, each step feeding the last. Arrows swap heroModel or weaponModel and
 * rebuild the matching row of cards, while a tapped card is previewed and, if unlocked, stored. A
 * purchase through DoBuySkin ends in the same UpdateHeroSkin. Reloads and closing go by
 * HERO_NAME_CODE, so it has to follow the hero on show.
 */
#include "loadout/heroes/popup_skin.h"
#include "combat/hero/hero_prefab_loader.h"
#include "loadout/heroes/hero_skin_info.h"
#include "rewards/slots/item_hero_skin.h"

#include "loadout/equipment/scene_equipment.h"

#include "analytics/log/hero_log.h"
#include "backend/errors/error_mgr.h"
#include "backend/tasks/task_creator.h"
#include "combat/hero/hero_controller.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/shop/skin_purchase.h"
#include "run/state/game_data_manager.h"

namespace {

using namespace kit;

// A missing weapon counts as default, so callers may pass null and need to dereference the weapon
// only after a false result.
bool IsDefaultWeapon(const Shared<WeaponModel>& weapon) {
    return !weapon || weapon->m_IsDefault || StringUtils::CompareStringAlphabet(weapon->m_NameCode, "default", true);
}

void SetLabelText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void PopupSkin::Open(const std::string& heroNameCode) {
    PopupSkin& popup = getInstance();
    sceneEquipment = SceneEquipment::instance();
    // Set before Show, which reads the code to find the hero's place and to load it.
    popup.HERO_NAME_CODE = heroNameCode;
    popup.Show();
}

void PopupSkin::Show() {
    SingletonPopup::Show();
    listPlayerHeros = DBHelper::GetListHero();
    const auto at = std::ranges::find(listPlayerHeros, HERO_NAME_CODE, &HeroModel::m_NameCode);
    // A hero missing from the list counts as place 0 for the arrows, while its code still decides
    // which hero is loaded.
    current_hero_index = at == listPlayerHeros.end() ? 0 : static_cast<int>(at - listPlayerHeros.begin());
    if (m_BtnAddSkinButton) m_BtnAddSkinButton->SetActive(GameUtils::IsTester());
    ShowMoney();
    // The hero comes first because PickWeapon reads heroModel->m_Weapon, and the list second
    // because PickWeapon searches it.
    LoadHeroByNameCode(HERO_NAME_CODE);
    UpdateWeaponList();
    PickWeapon();
}

void PopupSkin::ShowMoney() {
    SetLabelText(txtSkinButton, std::to_string(DBHelper::GetSkinButton()));
}

void PopupSkin::PickWeapon() {
    const Shared<WeaponModel> own = heroModel ? heroModel->m_Weapon : nullptr;
    if (IsDefaultWeapon(own)) {
        const bool any = !listWeapons.empty();
        // The notice is the opposite of the row and arrows: an empty list shows the notice alone
        // and leaves weaponModel as it was.
        if (m_NoWeapon) m_NoWeapon->SetActive(!any);
        if (m_WeaponSkinRow) m_WeaponSkinRow->SetActive(any);
        if (m_WeaponArrows) m_WeaponArrows->SetActive(any);
        if (!any) return;
        current_weapon_index = 0;
        return LoadWeapon(listWeapons.front());
    }
    // The catalogue's models carry no owned uid, so this finds none and the next arrow starts at the first weapon.
    const auto at = std::ranges::find(listWeapons, own->m_PlayerWeaponUId, &WeaponModel::m_PlayerWeaponUId);
    current_weapon_index = at == listWeapons.end() ? -1 : static_cast<int>(at - listWeapons.begin());
    LoadWeapon(own);
}

// Starts from the catalogue's model and swaps in the owned one when the player has a record, so a
// locked hero can be looked at too. If nothing is found, heroModel stays null, which the row and
// weapon methods test for.
void PopupSkin::LoadHeroByNameCode(const std::string& nameCode) {
    heroModel = DBHelper::GetHeroByNameCode(nameCode);
    if (!heroModel) return;
    if (const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(nameCode)) {
        heroModel = DBHelper::GetHeroFromPlayerHero(owned);
    }
    // Has to precede the weapon test, which reads the m_Weapon that the equipment decides.
    heroModel->LoadEquipments();
    // A hero of its own weapon shows that one, its looks and its name, and the weapon cards draw the new model.
    if (IsDefaultWeapon(heroModel->m_Weapon) && weaponModel) {
        // The hero borrows the weapon already on show, so the choice made with the weapon arrows
        // carries over from hero to hero.
        heroModel->m_Weapon = weaponModel;
    } else if (!IsDefaultWeapon(heroModel->m_Weapon)) {
        LoadWeapon(heroModel->m_Weapon);
    }
    ShowHero();
    LoadHeroSkins();
    const Shared<DBSkin> worn = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(heroModel->m_NameCode));
    ShowInfo(false, worn ? SkinType::Custom : SkinType::Default, *heroModel, worn);
    // Any LoadWeapon call above ran before ShowHero and dressed the former figure, so the new one
    // is given its weapon here.
    if (m_Hero && weaponModel) m_Hero->ReloadSkinWeapon(*weaponModel, m_WeaponSelectedSkinCode);
    SetLabelText(txtHeroName, heroModel->m_Name);
}

// Returns before heroModel is assigned when the uid finds nothing, so the former hero stays.
// HERO_NAME_CODE, the arrow's place and the current weapon are left alone.
void PopupSkin::LoadHeroByUID(const std::string& uid) {
    const Shared<HeroModel> owned = DBHelper::GetHeroFromPlayerHeroId(uid);
    if (!owned) return;
    heroModel = owned;
    heroModel->LoadEquipments();
    ShowHero();
    LoadHeroSkins();
    const Shared<DBSkin> worn = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(heroModel->m_NameCode));
    ShowInfo(false, worn ? SkinType::Custom : SkinType::Default, *heroModel, worn);
    SetLabelText(txtHeroName, heroModel->m_Name);
}

void PopupSkin::ShowHero() {
    if (m_Hero) m_Hero->GetNode().Destroy();
    // Emptied at once, so that if the prefab or the stand is missing, later checks of m_Hero skip
    // the figure.
    m_Hero = {};
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*heroModel).As<HeroController>();
    if (!prefab || !m_HeroStand) return;
    HeroController& unit = prefab.Instantiate({.position = Vec2{0, -0.7f}, .parent = &*m_HeroStand});
    unit.GetNode().SetLocalPosition({0, -0.7f});
    unit.SetHeroData(*heroModel, false);
    if (unit.m_BloodBar) unit.m_BloodBar->GetNode().SetActive(false);
    unit.DoDance();
    unit.ReLoadSkinData();
    m_Hero = unit;
}

// Cards of both rows get the same tap handler here, which tells heroes from weapons by the item.
// The prefab must be loaded, as FillRow checks beforehand.
ItemHeroSkin& PopupSkin::AddHeroSkinItem(Node& holder) {
    ItemHeroSkin& card = prefab_ItemHeroSkin.Instantiate({.parent = &holder});
    card.onClickSkin = Bind(this, &PopupSkin::OnClickHeroSkin);
    return card;
}

// Rebuilds the row from nothing, with the default card first: three skins give four cards, and an
// item without skins still offers its default. That first card carries a null skin, which
// OnClickHeroSkin takes as removing the look.
void PopupSkin::FillRow(Node& row, SkinType type, const SkinableItem& item, const std::vector<Shared<DBSkin>>& skins) {
    row.DestroyChildren();
    if (!prefab_ItemHeroSkin) return;
    ItemHeroSkin& own = AddHeroSkinItem(row);
    own.SetHeroSkin(SkinType::Default, item, nullptr);
    own.GetNode().SetName("SkinDefault" + item.GetName());
    for (const Shared<DBSkin>& skin : skins) {
        ItemHeroSkin& card = AddHeroSkinItem(row);
        card.SetHeroSkin(type, item, skin);
        card.GetNode().SetName("Skin" + skin->name_code);
        MyUtils::ShowNoticeOnObject(card.GetNode(), DBHelper::ShouldShowSkinNoti(skin->name_code));
    }
}

void PopupSkin::LoadHeroSkins() {
    if (m_HeroSkinRow && heroModel)
        FillRow(*m_HeroSkinRow, SkinType::Custom, *heroModel, DBHelper::GetListSkinForHeros(heroModel->m_NameCode));
}

void PopupSkin::LoadWeaponSkins() {
    if (m_WeaponSkinRow && weaponModel)
        FillRow(*m_WeaponSkinRow, SkinType::Custom, *weaponModel,
                DBHelper::GetListSkinForWeapon(weaponModel->m_NameCode));
}

void PopupSkin::ClickNextHero() {
    if (listPlayerHeros.empty()) return;
    // Wraps at the end: with five heroes, place 4 becomes (4 + 1) % 5 = 0. The empty check also
    // keeps the divisor from being zero.
    current_hero_index = (current_hero_index + 1) % static_cast<int>(listPlayerHeros.size());
    HERO_NAME_CODE = listPlayerHeros[current_hero_index]->m_NameCode;
    LoadHeroByNameCode(HERO_NAME_CODE);
}

void PopupSkin::ClickPrevHero() {
    if (listPlayerHeros.empty()) return;
    current_hero_index = current_hero_index < 1 ? static_cast<int>(listPlayerHeros.size()) - 1 : current_hero_index - 1;
    // Kept in step with the place in the list, since UpdateHeroSkin reloads by this code and
    // RemovePopup reports it.
    HERO_NAME_CODE = listPlayerHeros[current_hero_index]->m_NameCode;
    LoadHeroByNameCode(HERO_NAME_CODE);
}

void PopupSkin::ClickNextWeapon() {
    if (listWeapons.empty()) return SimpleLog::Log("Next Weapons Error: no weapon");
    current_weapon_index = (current_weapon_index + 1) % static_cast<int>(listWeapons.size());
    LoadWeapon(listWeapons[current_weapon_index]);
}

void PopupSkin::ClickPrevWeapon() {
    if (listWeapons.empty()) return SimpleLog::Log("Prev Weapons Error: no weapon");
    // From the first weapon, or from a weapon that is in no place of the list (-1), the arrow goes to the last.
    current_weapon_index =
        current_weapon_index < 1 ? static_cast<int>(listWeapons.size()) - 1 : current_weapon_index - 1;
    LoadWeapon(listWeapons[current_weapon_index]);
}

// Makes a weapon current and, through UpdateWeapon, also equips it if the player owns it and the
// hero is unlocked. Stepping with the arrows is therefore enough to change the loadout. Null
// clears weaponModel and stops.
void PopupSkin::LoadWeapon(Shared<WeaponModel> weapon) {
    weaponModel = std::move(weapon);
    if (!weaponModel) return;
    LoadWeaponSkins();
    const Shared<DBSkin> worn = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(weaponModel->m_NameCode));
    ShowInfo(true, worn ? SkinType::Custom : SkinType::Default, *weaponModel, worn);
    SetLabelText(txtWeaponName, weaponModel->GetShownName());
    if (m_Hero) m_Hero->ReloadSkinWeapon(*weaponModel, worn ? worn->skin_name : "");
    UpdateWeapon(*weaponModel);
}

void PopupSkin::UpdateWeapon(const WeaponModel& weapon) {
    const Shared<DBPlayerEquipmentItem> owned = DBHelper::GetPlayerEquipmentByNameCode(weapon.m_NameCode);
    if (!owned || !heroModel || !heroModel->m_IsUnlock) return;
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    if (!loadout) return;
    // The slot holds an item uid, empty for the default weapon. A model's own uid wins over the
    // owned record's: a model with "b2" stores "b2", while one without a uid stores the record's,
    // say "a7".
    loadout->weapon =
        weapon.m_Name == "Default" ? "" : (weapon.m_PlayerWeaponUId.empty() ? owned->uid : weapon.m_PlayerWeaponUId);
    DBHelper::AddNewItem(loadout);
    TaskCreator::AddTaskUpdatePlayerEquipment();
}

void PopupSkin::UpdateWeaponList() {
    listWeapons = DBHelper::GetListWeapons();
}

void PopupSkin::ShowInfo(bool weapon, SkinType type, const SkinableItem& item, const Shared<DBSkin>& skin) {
    const Ref<HeroSkinInfo>& info = weapon ? weaponSkinInfo : heroSkinInfo;
    if (!info) return;
    info->UpdateInfo(type, item, skin);
    info->ActionBuySkin = Bind(this, &PopupSkin::BuySkin);
}

// Previews the look on the figure whether or not it is unlocked, and stores it only if it is. The
// default card clears the stored look directly, without passing through UpdateHeroSkin.
void PopupSkin::OnClickHeroSkin(SkinType type, const SkinableItem& item, Shared<DBSkin> skin) {
    m_CurSkinSelected = skin;
    // The default card has no skin, so both tests are needed before the code below may dereference
    // skin.
    const bool custom = type == SkinType::Custom && skin;
    if (item.GetItemType() == SkinItemType::Weapon) {
        ShowInfo(true, type, item, skin);
        m_WeaponSelectedSkinCode = custom ? skin->skin_name : "";
        if (!custom && weaponModel) DBHelper::ClearSkin(weaponModel->m_NameCode);
        if (m_Hero && weaponModel) m_Hero->ReloadSkinWeapon(*weaponModel, m_WeaponSelectedSkinCode);
    } else {
        ShowInfo(false, type, item, skin);
        m_HeroSelectedSkinCode = custom ? skin->name_code : "";
        m_HeroSkinNameCode = custom ? skin->skin_name : "skin_1";
        if (!custom && heroModel) DBHelper::ClearSkin(heroModel->m_NameCode);
        if (m_Hero) {
            m_Hero->SetSkinName(m_HeroSkinNameCode, m_HeroSelectedSkinCode);
            m_Hero->ReloadSkin(m_HeroSkinNameCode, m_WeaponSelectedSkinCode, m_HeroSelectedSkinCode);
        }
    }
    if (custom && DBHelper::IsSkinUnlocked(skin->name_code)) {
        // This rebuilds the hero's row, and the tapped card may be in it. The skin was taken by
        // value, so the log call still holds it.
        UpdateHeroSkin(skin);
        TKGameLog::LogChooseSkin(*skin);
    }
}

// Stores the look before reloading, because the reload asks GetUserSkin what is worn and would
// otherwise bring back the former look. Listeners hear of it last, once the screen is up to date.
void PopupSkin::UpdateHeroSkin(const Shared<DBSkin>& skin) {
    DBHelper::UpdateUserSkin(skin);
    DBHelper::SaveGameData(DBHelper::GetGameData());
    LoadHeroByNameCode(HERO_NAME_CODE);
    UpdateWeaponList();
    PickWeapon();
    MessageBus::Post(GameConstants::GameEvent::SKIN_UPDATE);
}

// Gives the info panels a plain void callback; the task is dropped, so the caller does not wait
// for the reveal.
void PopupSkin::BuySkin(Shared<DBSkin> skin) {
    DoBuySkin(std::move(skin));
}

// Taking skin by value keeps it in the coroutine's frame across the co_await, whatever happens to
// the card or panel it came from.
Task<> PopupSkin::DoBuySkin(Shared<DBSkin> skin) {
    if (!skin) co_return;
    const BaseRewardResponse response = OfflineLogic::BuySkin(*skin);
    // A result other than 1 ends here with an error shown, leaving the rows, the panels and the
    // worn look untouched.
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    ShowMoney();
    co_await RewardShower(response.data).ShowReward();
    TKGameLog::LogBuySkin(*skin);
    const bool weapon = skin->type == static_cast<int>(SkinItemType::Weapon);
    if (weapon && weaponModel) {
        LoadWeaponSkins();
        ShowInfo(true, SkinType::Custom, *weaponModel, skin);
    } else if (heroModel) {
        LoadHeroSkins();
        ShowInfo(false, SkinType::Custom, *heroModel, skin);
    }
    // A bought look is put on only if it now counts as unlocked; otherwise the panel filled above
    // simply stays on it.
    if (DBHelper::IsSkinUnlocked(skin->name_code)) UpdateHeroSkin(skin);
    ShowMoney();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

void PopupSkin::AddSkinButtonTest() {
    DBHelper::SetSkinButton(10000);
    ShowMoney();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

void PopupSkin::RemovePopup() {
    const std::string nameCode = HERO_NAME_CODE;
    SingletonPopup::RemovePopup();
    // Only an owned hero becomes the saved current one; closing on a hero without a record keeps
    // the earlier choice.
    if (const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(nameCode))
        GamePlayerPrefs::SaveCurHeroID(owned->uid);
    GameDataManager::getInstance().EquipedSkin(m_HeroSkinNameCode, m_WeaponSelectedSkinCode, m_HeroSelectedSkinCode);
    MessageBus::Post(GameConstants::GameEvent::SKIN_UPDATE);
    // The stand-alone loadout shows the hero last looked at.
    const Ref<SceneEquipment> scene = std::exchange(sceneEquipment, {});
    const Shared<HeroModel> shown = DBHelper::GetHeroByNameCode(nameCode);
    if (!scene || !shown) return;
    if (const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(nameCode))
        shown->m_PlayerHeroUId = owned->uid;
    // The model came from a lookup by code, so the owned uid is put on it before the scene
    // receives it and selects by that uid.
    scene->OnSelectHero(shown);
    scene->ReloadItemHero(*shown);
    scene->LoadListHeroes(false, shown->m_PlayerHeroUId);
    scene->OnClickBack();
}
