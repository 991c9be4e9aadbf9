/*
 * Items that a map sets out keep their place and type as JSON. Each runs from DoAppear, which
 * decides whether it may show, through the hero's touch to DoDisappear, which ends in the node's
 * removal. IS_ACTIVE gates the touch and IS_FINISH marks the end. The hidden chest draws its
 * treasure while deciding whether it may show, opens it on touch, and leaves once the popup calls
 * back.
 */
#include "run/drops/item_support.h"

#include "analytics/ads/mediation_utils.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/worlds/room_model.h"
#include "engine/physics/collider.h"
#include "engine/reflect/json_value.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"
#include "run/treasure/popup_hidden_treasure.h"
#include "run/treasure/treasure_utils.h"

namespace {

constexpr float kChestGoneAfter = 3;

}  // namespace

Json ItemSupportModel::ToJSON() const {
    return Json::Object({{"x", m_Pos.x}, {"y", m_Pos.y}, {"type", static_cast<int>(m_Type)}});
}

void ItemSupportModel::ParseData(std::string_view text) {
    m_Data = text;
    // Bad text leaves the item where it stands.
    const std::optional<Json> json = Json::TryParse(text);
    if (!json) return;
    m_Pos = {(*json)["x"].AsFloat(m_Pos.x), (*json)["y"].AsFloat(m_Pos.y)};
    m_Type = static_cast<ItemSupportType>((*json)["type"].AsInt(static_cast<int>(m_Type)));
}

void ItemSupportBase::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !other.HasTag("Hero")) return;
    if (const Ref<HeroController> hero = other.GetNode().GetInParents<HeroController>()) OnHeroTrigger(*hero);
}

Json ItemSupportBase::UpdateData() {
    // ToJSON leaves m_Data out, so the stored text never nests an older copy of itself.
    m_ItemData.m_Pos = GetNode().LocalPosition();
    m_ItemData.m_Data = m_ItemData.ToJSON().Dump();
    return m_ItemData.ToJSON();
}

void ItemSupportBase::ApplyData() {
    m_ItemData.ParseData(m_ItemData.m_Data);
    GetNode().SetLocalPosition(m_ItemData.m_Pos);
}

void ItemSupportBase::OnFinish() {
    IS_FINISH = true;
    if (m_OnFinish) m_OnFinish();
}

void ItemSupportBase::DoAppear() {
    SetActive(true);
    // While the game is paused, CheckCanShow is not asked and both flags stay as they were, so a
    // hidden chest can stand there with no treasure. An item refused here counts as finished at
    // once, though m_OnFinish is not called.
    if (!InGameManager::IS_PAUSE) {
        IS_ACTIVE = CheckCanShow();
        SetActive(IS_ACTIVE);
        IS_FINISH = !IS_ACTIVE;
    }
}

void ItemSupportBase::DoDisappear() {
    SetActive(false);
    IS_ACTIVE = false;
    IS_FINISH = true;
    GetNode().Destroy();
}

bool ItemHiddenChest::CheckCanShow() {
    // Asking also draws: each call replaces the treasure that a touch will open.
    m_Treasure = GameDataManager::getInstance().CanShowTreasure();
    return static_cast<bool>(m_Treasure);
}

void ItemHiddenChest::ApplyData() {
    ItemSupportBase::ApplyData();
}

void ItemHiddenChest::OnHeroTrigger(HeroController& hero) {
    ItemSupportBase::OnHeroTrigger(hero);
    // Touched before a treasure was drawn, it has nothing to open and stays shut.
    if (!m_Treasure) return;
    MediationUtils::IncreaseCount("RewardHiddenTreasure");
    const Shared<RoomModel> mission = GameDataManager::getInstance().GetCurMission();
    const Shared<TreasureResult> opened = TreasureUtils::OpenTreasure(*m_Treasure, mission ? mission->m_WorldID : 1);
    // Shut behind the player whatever they chose: a chest opens once.
    IS_ACTIVE = false;
    PopupHiddenTreasure::getInstance().Show(mission, opened,
                                            Bind(this,
                                                 [this] {
                                                     OnFinish();
                                                     DoDisappear();
                                                 }),
                                            GetNode().Position());
}

// The flags change at once, but the node stays for three more seconds. The delayed call names the
// base version, since a virtual call would come back here and start the wait again.
void ItemHiddenChest::DoDisappear() {
    IS_ACTIVE = false;
    IS_FINISH = true;
    Invoke("Disappear", kChestGoneAfter, [this] { ItemSupportBase::DoDisappear(); });
}
