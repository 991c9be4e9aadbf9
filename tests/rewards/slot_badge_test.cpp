/*
 * Binds item models to slots made from the real prefabs and reads the badges they show: the rarity
 * frame and rank mark, the power-up arrow and the equip mark. What a badge shows depends on the
 * model and, for the arrow and the equip mark, also on what the player owns and wears, so those
 * tests change the player's data first and bind afterwards. A slot is bound again and again within
 * a test, so a badge left over from the binding before would show up as a failure.
 */
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/store/tables.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/materials.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "support/data_test.h"

namespace {

class SlotBadgeTest : public ShippedDataTest {
protected:
    SlotBadgeTest() : game(CreatePlayer()) {}

    Shared<DBGameData> game;
};

// What sets a rarity apart on a picture is its frame and, for a ranked rarity, the rank mark's number. Draws the item
// at each of the twelve rarities and counts those whose look no other shares.
template <class Slot, class Item>
int DistinctLooks(Slot& slot, const Shared<Item>& item, void (*draw)(Slot&, const Shared<Item>&)) {
    std::vector<std::pair<Sprite, std::string>> looks;
    for (int rarity = 0; rarity <= static_cast<int>(ItemRarity::Exalted); ++rarity) {
        item->m_Rarity = rarity;
        draw(slot, item);
        // The rank text counts only while its mark is visible; a hidden label may still hold the
        // number of the rarity drawn before.
        const bool ranked = slot.iconRank->GetNode().IsActiveSelf();
        looks.emplace_back(slot.imgRarity->GetSprite(), ranked ? slot.rankLevel->Text() : "");
    }
    // A look without a frame sprite never counts, and looks that are equal all drop out: if two of
    // the twelve rarities matched, the result would be 10, not 11.
    return static_cast<int>(std::ranges::count_if(
        looks, [&looks](const auto& look) { return look.first && std::ranges::count(looks, look) == 1; }));
}

// This and DrawStone give two differently named setters one signature, so that DistinctLooks can
// take either as a plain function pointer.
void DrawGear(BasicSlotItem& slot, const Shared<EquipmentModel>& item) {
    slot.SetEquipmentModel(item);
}

void DrawStone(AlchemySlotItem& slot, const Shared<AlchemyStoneModel>& stone) {
    slot.SetAlchemyStoneModel(stone);
}

TEST_F(SlotBadgeTest, TheTwelveRaritiesOfGearAndStonesEachLookTheirOwn) {
    BasicSlotItem& gear = Prefab<BasicSlotItem>::Load("Prefabs/UI/Items/BasicSlotItem").Instantiate();
    auto helm = MakeShared<EquipmentModel>();
    helm->m_NameCode = "IronHelm";
    helm->m_Type = EquipmentType::helmet;
    EXPECT_EQ(DistinctLooks(gear, helm, &DrawGear), 12);

    AlchemySlotItem& stone = Prefab<AlchemySlotItem>::Load("Prefabs/UI/Items/AlchemySlotItem").Instantiate();
    auto orb = MakeShared<AlchemyStoneModel>();
    orb->m_NameCode = "OrbStone";
    orb->m_EquipType = EquipmentType::hp_alchemy_stone;
    orb->m_PerkName = PerkType::MagicBall;
    EXPECT_EQ(DistinctLooks(stone, orb, &DrawStone), 12);
}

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
    // Material, level and the new flag decide whether the arrow shows; gold decides only its
    // colour. The green value is read only in rows where the arrow is expected, so in the others
    // it has no effect.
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
        // AddMaterial takes a change, not a balance, so the difference to the wanted amount is
        // passed: going from 5 to 0 adds -5, and from 999 back to 5 adds -994. Passing the amount
        // itself would pile up from case to case.
        MyUtils::AddMaterial(*game, "weapon", test.material - MyUtils::GetMaterial(*game, "weapon"));
        auto item = MakeShared<EquipmentModel>();
        item->m_NameCode = "Crossbow";
        item->m_Type = EquipmentType::weapon;
        item->m_Level = test.level;
        item->m_OnNew = test.isNew;
        slot.SetEquipmentModel(item);
        EXPECT_EQ(slot.iconPowerUp->GetNode().IsActiveSelf(), test.arrow);
        if (test.arrow) EXPECT_EQ(slot.iconPowerUp->GetColor() == Color::Hex(0x5cf08a), test.green);
        // Holds for the last case too, where the item is marked new: being new hides the arrow but
        // does not light this label.
        EXPECT_FALSE(slot.iconNewLb->IsActiveSelf());
    }
}

TEST_F(SlotBadgeTest, TheEquipMarkShowsAPieceThatBeatsWhatTheSlotWears) {
    BasicSlotItem& slot = Prefab<BasicSlotItem>::Load("Prefabs/UI/Items/BasicSlotItem").Instantiate();
    DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
        .uid = "worn", .playerUid = kPlayerId, .level = 1, .rarity = 1, .e_name_code = "Crossbow"}));
    // Changes the weapon slot of the loadout and stores it again; an empty uid takes the weapon
    // off.
    const auto wear = [](const std::string& uid) {
        const auto loadout = DBHelper::GetPlayerEquipment();
        loadout->SetItem(EquipmentSlot::weapon, uid);
        DBHelper::AddNewItem(loadout);
    };
    // The spare piece is never stored; it exists only as this model. The slot compares the model's
    // own values with the stored piece whose uid the loadout names.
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
    // The same spare at rarity 2 earned the mark above, so only this flag can have hidden it.
    slot.only_for_show = true;
    EXPECT_FALSE(bind("spare", 2));
}

}  // namespace
