// The badges of the Loadout tab and of the bag. The Loadout tab's is lit while some gear can be worn or raised, some
// gear or stones merged or a hero raised; its picture tells wearing and raising apart, which want the player most.

#include "data/catalogue/heroes/hero_roster.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_image.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_mgr.h"
#include "loadout/inventory/popup_inventory.h"
#include "rules/equipment/better_items.h"
#include "rules/equipment/stone_sockets.h"
#include "rules/fusion/fusion.h"
#include "rules/heroes/roster_upgrades.h"

void SceneHome::CheckNotiFeature_Loadout() {
    const bool canEquip = EquipmentUtils::CanEquipSome() || EquipmentUtils::CanEquipSomeAlchemy();
    const bool canFuse = OfflineLogic::CanFuseEquipment() || OfflineLogic::CanFuseAlchemy();
    ShowLoadoutNoti(canEquip, EquipmentUtils::CanUpgradeEquipment(), DBHelper::CanUpgradeAnyHero(), canFuse);
}

void SceneHome::CheckNotiFeature_Loadout(bool canFuseEquipment, bool canFuseAlchemy, bool canUpgradeHero,
                                         bool canEquipAlchemy) {
    ShowLoadoutNoti(canEquipAlchemy || EquipmentUtils::CanEquipSome(), EquipmentUtils::CanUpgradeEquipment(),
                    canUpgradeHero, canFuseEquipment || canFuseAlchemy);
}

void SceneHome::ShowLoadoutNoti(bool can_equip, bool can_upgrade, bool can_upgrade_hero, bool can_fuse_equipment) {
    if (!m_BtnLoadout) return;
    const bool lit = GameFeaturesUtils::IsUnlockedFeature(GameFeature::Loadout) &&
                     (can_equip || can_upgrade || can_upgrade_hero || can_fuse_equipment);
    MyUtils::ShowNoticeOnObject(m_BtnLoadout->GetNode(), lit);
    if (!lit || !imgLoadoutNoti) return;
    const Sprite& picture = can_equip ? sprNotiEquip : can_upgrade ? sprNotiUpgrade : sprNoti;
    imgLoadoutNoti->SetSprite(picture);
    imgLoadoutNoti->SetActive(static_cast<bool>(picture));
}

void SceneHome::ShowFirstLoadoutNoti() {
    const bool tutorialDone = !TutorialMgr::IsTutorialOn() || UserData::GetDataInt(UserData::FIRST_DROP_FINISH) > 0 ||
                              MyFirebase::GetRemoteConfigString("shop_lock_chest_tut", "Equipment").empty();
    if (!tutorialDone || EquipmentUtils::CanShowAllNew() || !m_BtnLoadout) return;
    // A locked tab has nothing to offer yet, whatever its gear could do.
    MyUtils::ShowNoticeOnObject(m_BtnLoadout->GetNode(),
                                GameFeaturesUtils::IsUnlockedFeature(GameFeature::Loadout) &&
                                    (EquipmentUtils::CanUpgradeEquipment() || EquipmentUtils::CanEquipSome() ||
                                     EquipmentUtils::CanEquipSomeAlchemy()));
}

void SceneHome::CheckNotiFeature_Inventory() {
    MyUtils::ShowNoticeOnObject(btnInventory, InventoryMgr::getInstance().HasConsumableItem());
}
