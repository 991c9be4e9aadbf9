/*
 * Plays the merge screen as a player would: pieces are put in the store, the panel is opened on
 * them, and candidates are picked by uid while the slots, the status of each cell and the guide
 * text are checked. A pick changes which pieces are listed and which are locked, so the tests look
 * them up again after it. The last two tests open no panel: one sorts bare models by the browse
 * order, the other checks the colours that rarities and rewards give.
 */
#include "loadout/merge/panel_fuse.h"

#include <set>

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/store/tables.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/collections.h"
#include "loadout/merge/fuse_wrapper.h"
#include "loadout/merge/fusion_colors.h"
#include "loadout/merge/popup_fusion_all.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class PanelFuseTest : public WithUi<ShippedDataTest> {
protected:
    // The player has to exist first, because Own files each piece under the current player's id.
    PanelFuseTest() { CreatePlayer(); }

    // Writes to the store and not to the panel, so the tests call it before Open.
    static void Own(const std::string& uid, const std::string& nameCode, ItemRarity rarity, int level = 1) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = uid,
                                                             .playerUid = DBHelper::GetPlayerId(),
                                                             .level = level,
                                                             .rarity = static_cast<int>(rarity),
                                                             .e_name_code = nameCode}));
    }
    // Searches the list as it stands now, which a chosen main item narrows. Null means that the
    // piece is not listed, and the tests use that as a result in itself.
    static Shared<EquipmentModel> Candidate(PanelFuse& panel, const std::string& uid) {
        for (const auto& item : panel.m_ListEquipmentToSelect)
            if (item->m_Uid == uid) return item;
        return nullptr;
    }
    // A uid without a cell reads as Default too, whereas OnLock and OnCheck can only come from a
    // listed cell.
    static ItemFuseStatus StatusOf(PanelFuse& panel, const std::string& uid) {
        for (const auto& model : panel.listItemWrapperModel)
            if (model.equipmentModel->m_Uid == uid) return model.equipmentStatus;
        return ItemFuseStatus::Default;
    }
    PanelFuse& Open() {
        PanelFuse& panel = PanelFuse::getInstance();
        panel.Show();
        RunFrames(3);
        return panel;
    }
};

TEST_F(PanelFuseTest, AMainItemNarrowsTheGridAndThreeOfAKindMergeIntoTheNextRarity) {
    // The three equal hoods make one merge. Each of the other pieces stands for one way of being
    // left out: another name, another slot, a token as main item, and a rarity that is not listed.
    for (const char* uid : {"hood1", "hood2", "hood3"}) Own(uid, "RangerHood", ItemRarity::Common);
    Own("helm", "IronHelm", ItemRarity::Common);
    Own("mail", "ChainMail", ItemRarity::Rare);
    Own("token", "merge_material_helmet", ItemRarity::Epic);
    Own("mythical", "OldSword", ItemRarity::Mythical);
    PanelFuse& panel = Open();

    // Mythical gear is never listed; a token cannot be the main item.
    EXPECT_FALSE(Candidate(panel, "mythical"));
    EXPECT_EQ(StatusOf(panel, "token"), ItemFuseStatus::OnLock);
    panel.OnSelectItem(Candidate(panel, "token"));
    // Slot 0 is the main item's; the tap on the locked token must leave it empty.
    EXPECT_FALSE(panel._listFuseSlotEquipment.Filled(0));
    EXPECT_TRUE(IsShown("PopupFuse/BtnMergeAll")) << "three Common Ranger Hoods";
    EXPECT_EQ(panel.txtGuide->Text(), "Select an item to merge");

    panel.OnSelectItem(Candidate(panel, "hood1"));
    // The panel gets frames to narrow its grid and mark the cells anew before they are read.
    RunFrames(2);
    EXPECT_FALSE(Candidate(panel, "mail")) << "only helmets once a helmet is chosen";
    EXPECT_EQ(StatusOf(panel, "helm"), ItemFuseStatus::OnLock) << "a Common needs copies of its own name";
    EXPECT_EQ(StatusOf(panel, "hood2"), ItemFuseStatus::Default);
    // The same three hoods could still merge, but the button for merging everything gives way once
    // a main item is chosen.
    EXPECT_FALSE(IsShown("PopupFuse/BtnMergeAll"));
    EXPECT_EQ(panel.txtGuide->Text(), "Select an identical item");
    panel.OnSelectItem(Candidate(panel, "hood2"));
    panel.OnSelectItem(Candidate(panel, "hood3"));
    RunFrames(2);
    EXPECT_EQ(StatusOf(panel, "helm"), ItemFuseStatus::OnLock);
    EXPECT_EQ(StatusOf(panel, "hood3"), ItemFuseStatus::OnCheck);
    EXPECT_EQ(panel.txtGuide->Text(), "Tap merge button");

    Tap("PopupFuse/BtnFuse");
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupFusion"); }, 3));
    std::vector<std::string> owned;
    for (const auto& row : DBHelper::GetList<DBPlayerEquipmentItem>())
        if (row->e_name_code == "RangerHood") owned.push_back(std::to_string(row->rarity));
    // Three hoods went in and one row is left, of the next rarity, which is stored as 1. A count
    // above one would mean that the materials were not spent.
    EXPECT_EQ(owned, std::vector<std::string>{"1"});
    EXPECT_FALSE(panel._listFuseSlotEquipment.isListAny());
}

// The arrows light the pieces that a tap picks, the main one too, and pass over a dimmed piece that cannot join.
TEST_F(PanelFuseTest, TheKeysPassOverAPieceThatCannotJoinTheMerge) {
    for (const char* uid : {"hood1", "hood2"}) Own(uid, "RangerHood", ItemRarity::Common);
    Own("helm", "IronHelm", ItemRarity::Common);
    PanelFuse& panel = Open();
    panel.OnSelectItem(Candidate(panel, "hood1"));
    RunFrames(2);
    // Makes sure that the helm is listed and locked, since a piece missing from the grid could not
    // be lit either and the last check would prove nothing.
    ASSERT_EQ(StatusOf(panel, "helm"), ItemFuseStatus::OnLock);

    std::set<std::string> lit;
    // Twelve presses for three pieces leave room for the light to cross other buttons and still
    // reach each piece that can be picked.
    for (int press = 0; press < 12; ++press) {
        PressKey(Key::Right);
        // The ring lies somewhere beneath what it lights, so the walk climbs its parents to find
        // the cell. A ring on a button outside the grid meets no cell and adds nothing.
        for (const Ref<Node>& ring : Ui::FindActive("KeyLight"))
            for (Node* at = ring.Get(); at; at = at->Parent())
                if (const Ref<ItemFuseWrapper> cell = at->Get<ItemFuseWrapper>()) lit.insert(cell->Equipment()->m_Uid);
    }
    EXPECT_TRUE(lit.contains("hood1"));
    EXPECT_TRUE(lit.contains("hood2"));
    EXPECT_FALSE(lit.contains("helm")) << "the keys lit a piece that a tap cannot pick";
}

TEST_F(PanelFuseTest, AnEpicMainItemTakesOneEpicOfItsSlotATokenIncluded) {
    Own("vest", "PaddedVest", ItemRarity::Epic);
    Own("token", "merge_material_armor", ItemRarity::Epic);
    PanelFuse& panel = Open();
    panel.OnSelectItem(Candidate(panel, "vest"));
    RunFrames(2);
    // One slot for the vest and one for a single material, where a Common main item takes two
    // copies beside itself.
    EXPECT_EQ(panel._listFuseSlotEquipment.m_InUse, 2);
    EXPECT_TRUE(IsShown("PopupFuse/Panel1Material"));
    EXPECT_EQ(StatusOf(panel, "token"), ItemFuseStatus::Default);
    panel.OnSelectItem(Candidate(panel, "token"));
    RunFrames(2);
    EXPECT_TRUE(IsShown("PopupFuse/BtnFuse"));
    // The main item tapped again empties every pick.
    panel.OnSelectItem(Candidate(panel, "vest"));
    // The token leaves its slot as well, though only the vest was tapped.
    EXPECT_FALSE(panel._listFuseSlotEquipment.isListAny());
}

// Rule 5 of the browse order ties an Epic and an Epic_2 weapon that a helmet of Epic_1 sorts between; the grid's sort
// keeps every item and the rules that do decide.
TEST_F(PanelFuseTest, TheBrowseOrderSortsSafelyThoughItIsNoStrictWeakOrder) {
    std::vector<Shared<EquipmentModel>> items;
    const auto add = [&](const char* name, EquipmentType type, ItemRarity rarity, bool canMerge) {
        auto item = MakeShared<EquipmentModel>();
        item->m_NameCode = name;
        // The list's size makes each uid unique although names repeat: Sword0, Sword1, Helm2,
        // Hood3, Sword4.
        item->m_Uid = name + std::to_string(items.size());
        item->m_Type = type;
        item->m_Rarity = static_cast<int>(rarity);
        item->m_CanMerge = canMerge;
        items.push_back(item);
    };
    // Forty turns of four pieces make 160. Only the Hood of an even turn can merge, which gives 20
    // such pieces, and they must fill places 0 to 19 however the ties among the rest fall.
    for (int i = 0; i < 40; ++i) {
        add("Sword", EquipmentType::weapon, ItemRarity::Epic, false);
        add("Sword", EquipmentType::weapon, ItemRarity::Epic_2, false);
        add("Helm", EquipmentType::helmet, ItemRarity::Epic_1, false);
        add("Hood", EquipmentType::helmet, ItemRarity::Common, i % 2 == 0);
    }
    // BrowseOrder answers with a signed number, below zero when the first piece goes ahead. The
    // standard library's sorts have undefined behaviour under an order that is no strict weak one,
    // so they cannot stand in for StableSort here.
    StableSort(items, [](const auto& a, const auto& b) { return PanelFuse::BrowseOrder(*a, *b) < 0; });
    ASSERT_EQ(items.size(), 160u);
    for (size_t i = 0; i < 20; ++i) EXPECT_TRUE(items[i]->m_CanMerge) << i;
    for (size_t i = 20; i < items.size(); ++i) EXPECT_FALSE(items[i]->m_CanMerge) << i;
}

// The reveal tells the steps within a grade apart, up to Legendary_3, which shares orange_2. The
// idle colour drops the step, and the burst knows nothing above purple, so Legendary and Mythical
// pieces burst purple as well.
TEST(FusionColorsTest, EachRarityHasItsRevealIdleAndBurst) {
    const struct {
        ItemRarity rarity;
        const char *reveal, *idle, *burst;
    } rows[] = {{ItemRarity::Common, "green", "green", "green"},
                {ItemRarity::UnCommon, "green", "green", "green"},
                {ItemRarity::Rare, "blue", "blue", "blue"},
                {ItemRarity::Epic, "purple", "purple", "purple"},
                {ItemRarity::Epic_1, "purple_1", "purple", "purple"},
                {ItemRarity::Epic_2, "purple_2", "purple", "purple"},
                {ItemRarity::Legendary, "orange", "orange", "purple"},
                {ItemRarity::Legendary_1, "orange_1", "orange", "purple"},
                {ItemRarity::Legendary_2, "orange_2", "orange", "purple"},
                {ItemRarity::Legendary_3, "orange_2", "orange", "purple"},
                {ItemRarity::Mythical, "red", "red", "purple"},
                {ItemRarity::Exalted, "red", "red", "purple"}};
    for (const auto& row : rows) {
        const int rarity = static_cast<int>(row.rarity);
        EXPECT_EQ(FusionColors::GetColorName(rarity), row.reveal) << rarity;
        EXPECT_EQ(FusionColors::IdleBase(rarity), row.idle) << rarity;
        EXPECT_EQ(FusionColors::Burst(rarity), row.burst) << rarity;
    }
    // A merge of everything bursts in the colour of the best item it made; stones list no gear and burst green.
    BaseRewardData reward;
    EXPECT_EQ(PopupFusionAll::GetAnimResult(reward), "green");
    reward.equipments.push_back(ShareCopy(DBPlayerEquipmentItem{.rarity = 1}));
    reward.equipments.push_back(ShareCopy(DBPlayerEquipmentItem{.rarity = 2}));
    // Of rarities 1 and 2 the higher decides, so the burst is blue; a 3 added to the same reward
    // turns it purple.
    EXPECT_EQ(PopupFusionAll::GetAnimResult(reward), "blue");
    reward.equipments.push_back(ShareCopy(DBPlayerEquipmentItem{.rarity = 3}));
    EXPECT_EQ(PopupFusionAll::GetAnimResult(reward), "purple");
}

}  // namespace
