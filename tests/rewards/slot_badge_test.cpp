#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/store/tables.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "foundation/util/materials.h"
#include "rewards/slots/basic_slot_item.h"
#include "support/data_test.h"

namespace {

class SlotBadgeTest : public ShippedDataTest {
protected:
    SlotBadgeTest() : game(CreatePlayer()) {}

    Shared<DBGameData> game;
};

TEST_F(SlotBadgeTest, TheArrowShowsWhetherThePlayerCanPayTheNextLevel) {
    BasicSlotItem& slot = Prefab<BasicSlotItem>::Load("Prefabs/UI/Items/BasicSlotItem").Instantiate();
    struct Case {
        int level;
        int64_t gold;
        int material;
        bool isNew;
        bool arrow;
        bool green;
    };
    const Case cases[] = {
        {1, 1000, 5, false, true, true},       // can pay
        {1, 0, 5, false, true, false},         // short of gold, material enough: red
        {1, 1000, 0, false, false, true},      // material short
        {10, 99999, 999, false, false, true},  // at the top level of a common piece
        {1, 1000, 5, true, false, true},       // still new
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << " gold " << test.gold);
        game->gold = test.gold;
        MyUtils::AddMaterial(*game, "weapon", test.material - MyUtils::GetMaterial(*game, "weapon"));
        auto item = MakeShared<EquipmentModel>();
        item->m_NameCode = "Crossbow";
        item->m_Type = EquipmentType::weapon;
        item->m_Level = test.level;
        item->m_OnNew = test.isNew;
        slot.SetEquipmentModel(item);
        EXPECT_EQ(slot.iconPowerUp->GetNode().IsActiveSelf(), test.arrow);
        if (test.arrow) EXPECT_EQ(slot.iconPowerUp->GetColor() == Color::Hex(0x5cf08a), test.green);
        EXPECT_FALSE(slot.iconNewLb->IsActiveSelf());
    }
}

TEST_F(SlotBadgeTest, TheEquipMarkShowsAPieceThatBeatsWhatTheSlotWears) {
    BasicSlotItem& slot = Prefab<BasicSlotItem>::Load("Prefabs/UI/Items/BasicSlotItem").Instantiate();
    DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
        .uid = "worn", .playerUid = kPlayerId, .level = 1, .rarity = 1, .e_name_code = "Crossbow"}));
    const auto wear = [](const std::string& uid) {
        const auto loadout = DBHelper::GetPlayerEquipment();
        loadout->SetItem(EquipmentSlot::weapon, uid);
        DBHelper::AddNewItem(loadout);
    };
    const auto bind = [&slot](const std::string& uid, int rarity) {
        auto item = MakeShared<EquipmentModel>();
        item->m_Uid = uid;
        item->m_NameCode = "Crossbow";
        item->m_Type = EquipmentType::weapon;
        item->m_Level = 1;
        item->m_Rarity = rarity;
        slot.SetEquipmentModel(item);
        return slot.iconEquip->IsActiveSelf();
    };
    wear("");
    EXPECT_TRUE(bind("spare", 0));  // the slot is empty
    wear("worn");
    EXPECT_TRUE(bind("spare", 2));   // rarer than the worn one
    EXPECT_FALSE(bind("spare", 1));  // no better
    EXPECT_FALSE(bind("worn", 1));   // the worn one itself
    slot.only_for_show = true;
    EXPECT_FALSE(bind("spare", 2));
}

}  // namespace
