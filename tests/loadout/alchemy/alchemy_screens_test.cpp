// The stone screens through taps on the shipped catalogue: sockets and their refusals, and the merge, in which Mythical
// stones stay locked.

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/rewards/error_code.h"
#include "data/store/tables.h"
#include "loadout/alchemy/panel_alchemy_fuse.h"
#include "loadout/alchemy/popup_alchemy.h"
#include "rules/facade/gear.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// Runs the stone merge panel, the sockets and the socket board on the shipped catalogue, through
// taps on named nodes and through straight calls to the rules in APIHelper. Each test gives the
// player stones with Own, acts on them, and reads the result from the player's tables with Stones
// and Sockets as well as from the screen, so a screen that looks right over wrong data fails. The
// constructor creates the player first, because every stone is added under that player's id.
// RunSeconds between a tap and its checks gives the screens time to open, close or animate.
class AlchemyScreensTest : public WithUi<ShippedDataTest> {
protected:
    AlchemyScreensTest() { CreatePlayer(); }

    // The row goes in and the model is read back by uid, so a test holds what the tables and the
    // catalogue make of the stone and not a model built by hand.
    static Shared<AlchemyStoneModel> Own(const std::string& uid, const std::string& nameCode, int rarity) {
        DBHelper::AddNewItem(ShareCopy(
            DBPlayerAlchemyStoneItem{.uid = uid, .playerUid = kPlayerId, .rarity = rarity, .e_name_code = nameCode}));
        return DBHelper::GetPlayerAlchemyItemByUid(uid);
    }
    static size_t Stones() { return DBHelper::GetListPlayerAlchemyItems().size(); }
    // The order is fixed: attack sockets at 0 to 2, HP sockets at 3 to 5. ATK_Slot_1 is therefore
    // Sockets()[0] and HP_Slot_1 is Sockets()[3].
    static std::vector<std::string> Sockets() {
        const auto loadout = DBHelper::GetPlayerEquipment();
        return {loadout->atk_alchemy_1, loadout->atk_alchemy_2, loadout->atk_alchemy_3,
                loadout->hp_alchemy_1,  loadout->hp_alchemy_2,  loadout->hp_alchemy_3};
    }
};

TEST_F(AlchemyScreensTest, MythicalStonesStayLockedAndTheRulesRefuseToMergeThem) {
    const auto t1 = Own("thunder-1", "ThunderStone", 10), t2 = Own("thunder-2", "ThunderStone", 10),
               t3 = Own("thunder-3", "ThunderStone", 10);
    // Three stones alike in name and rarity make one full merge set beside the three locked ones,
    // six cells in all.
    for (int i = 1; i <= 3; ++i) Own("arrow-" + std::to_string(i), "ArrowStone", 2);
    PanelAlchemyFuse& panel = PanelAlchemyFuse::getInstance();
    panel.Show();
    RunSeconds(0.5f);

    // The larger groups and higher rarities come first: the Thunder Stones, locked, then the Arrow Stones.
    ASSERT_EQ(panel.listItemWrapperModel.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.listItemWrapperModel[i].equipmentModel->m_NameCode, "ThunderStone");
        EXPECT_EQ(panel.listItemWrapperModel[i].equipmentStatus, ItemFuseStatus::OnLock);
        EXPECT_EQ(panel.listItemWrapperModel[i + 3].equipmentStatus, ItemFuseStatus::Default);
    }
    // A locked stone is tried both ways, by a tap on its cell and by a direct call to the handler.
    // Neither may fill a slot, and the merge button stays hidden.
    for (int i = 0; i < 3; ++i) Tap("FuseCell_" + std::to_string(i));
    panel.OnSelectItem(t1);
    EXPECT_FALSE(panel._listFuseSlotEquipment.isListAny());
    EXPECT_FALSE(IsShown("PanelAlchemyFuse/BtnFuse"));

    // Asked straight, the rules refuse too, and nothing changes.
    const std::array<Shared<AlchemyStoneModel>, 3> mythical = {t1, t2, t3};
    // The three match in name and rarity just as the Arrow Stones below do, so their rarity is
    // what the refusal turns on.
    const FuseResponse refused = APIHelper::DoFuse(std::span<const Shared<AlchemyStoneModel>>(mythical));
    EXPECT_NE(refused.success, 1);
    EXPECT_EQ(refused.error_code, ErrorCode::MERGE_NOT_MATCHING);
    EXPECT_EQ(Stones(), 6u);

    // The Arrow Stones merge into one of the next rarity, after the circle's merge pass.
    for (int i = 3; i < 6; ++i) Tap("FuseCell_" + std::to_string(i));
    EXPECT_TRUE(panel._listFuseSlotEquipment.CheckCanMerge());
    // Filling the slots with other stones must not unlock the Mythical cells.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.listItemWrapperModel[i].equipmentStatus, ItemFuseStatus::OnLock);
    Tap("PanelAlchemyFuse/BtnFuse");
    // The tap alone changes no data: the count stays at 6 until the merge pass is over, then three
    // stones go and one comes, 6 - 3 + 1 = 4.
    EXPECT_EQ(Stones(), 6u);
    RunSeconds(2);
    EXPECT_EQ(Stones(), 4u);
    EXPECT_EQ(DBHelper::GetListPlayerAlchemyItems("ArrowStone", ItemRarity::Epic).size(), 1u);
    EXPECT_TRUE(IsShown("PopupFusionAlchemyResult"));
}

TEST_F(AlchemyScreensTest, ASocketTakesOnlyAnOwnedStoneOfItsKindWhoseNameNoOtherSocketHolds) {
    const auto axe = Own("axe", "AxeStone", 6), axe2 = Own("axe-2", "AxeStone", 3), orb = Own("orb", "OrbStone", 3);
    // No socket holds an Arrow Stone and ATK_Slot_3 is free, so its rarity, 11 against Mythical's
    // 10, is all that can refuse it.
    const auto exalted = Own("arrow-exalted", "ArrowStone", 11);
    ASSERT_EQ(APIHelper::DoEquip(*axe, AlchemySlotType::ATK_Slot_1).success, 1);
    ASSERT_EQ(APIHelper::DoEquip(*orb, AlchemySlotType::HP_Slot_1).success, 1);
    // The refusals are compared with all six sockets, so a stone that lands in a socket other than
    // the one asked for is caught too.
    const std::vector<std::string> before = Sockets();

    // A copy of axe2 under a uid that no row has. In ATK_Slot_2 it would break the name rule as
    // well, so expecting EQUIPMENT_NOT_OWNED also pins that ownership is checked first.
    AlchemyStoneModel gone = *axe2;
    gone.m_Uid = "sold-long-ago";
    const struct {
        const char* what;
        // A reference, so the models named in the table have to outlive it; they are all locals of
        // this test.
        const AlchemyStoneModel& stone;
        AlchemySlotType slot;
        int error;
    } refusals[] = {
        {"a stone not owned", gone, AlchemySlotType::ATK_Slot_2, ErrorCode::EQUIPMENT_NOT_OWNED},
        {"an HP stone in an attack socket", *orb, AlchemySlotType::ATK_Slot_2, ErrorCode::STONE_NOT_FOR_SOCKET},
        {"an attack stone in an HP socket", *axe2, AlchemySlotType::HP_Slot_2, ErrorCode::STONE_NOT_FOR_SOCKET},
        {"a name that another socket holds", *axe2, AlchemySlotType::ATK_Slot_2, ErrorCode::STONE_NOT_FOR_SOCKET},
        {"a stone above Mythical", *exalted, AlchemySlotType::ATK_Slot_3, ErrorCode::STONE_NOT_FOR_SOCKET},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const BaseResponse response = APIHelper::DoEquip(refusal.stone, refusal.slot);
        EXPECT_NE(response.success, 1);
        EXPECT_EQ(response.error_code, refusal.error);
        EXPECT_EQ(Sockets(), before);
    }

    // The socket that holds a name may take another stone of it, and the first leaves.
    EXPECT_EQ(APIHelper::DoEquip(*axe2, AlchemySlotType::ATK_Slot_1).success, 1);
    EXPECT_EQ(Sockets()[0], "axe-2");
    // Taking out goes by uid: this copy has the name and rarity of the stone in the socket, and
    // must still not remove it.
    EXPECT_NE(APIHelper::DoUnEquip(gone).success, 1);
    EXPECT_EQ(Sockets()[0], "axe-2");
}

TEST_F(AlchemyScreensTest, TheBoardShowsTheSocketedStonesTheirTotalsAndTheirSkillPerks) {
    Own("axe", "AxeStone", 6);
    Own("orb", "OrbStone", 3);
    PopupAlchemy::getInstance().Show();
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("PopupAlchemy/TxtAtk"), "+0");
    EXPECT_TRUE(IsShown("PopupAlchemy/NoSkillMsg"));

    Tap("BtnChoose1");
    RunSeconds(0.5f);
    // The Orb Stone is owned too, but the first attack socket's list has to offer the Axe Stone in
    // its first row.
    Tap("PopupEquipAlchemyStone/Row0/BtnEquip");
    RunSeconds(0.5f);
    EXPECT_EQ(Sockets()[0], "axe");
    EXPECT_TRUE(IsShown("PopupAlchemy/Stone1"));
    EXPECT_FALSE(IsShown("PopupAlchemy/BtnChoose1"));
    // Common to Legendary of the Axe Stone: 15 + 20 + 40 + 50 + 60 flat attack, and its two axe perks.
    EXPECT_EQ(TextOf("PopupAlchemy/TxtAtk"), "+185");
    EXPECT_FALSE(IsShown("PopupAlchemy/NoSkillMsg"));
    EXPECT_EQ(Ui::FindActive("PopupAlchemy/AlchemyPerkItem").size(), 2u);

    // The way back: the stone's picture opens its close-up, and taking the stone out there must
    // restore the socket, the total and the choose button together.
    Tap("PopupAlchemy/Stone1");
    RunSeconds(0.5f);
    Tap("PopupAlchemyStoneDetail/BtnUnEquip");
    RunSeconds(0.5f);
    EXPECT_EQ(Sockets()[0], "");
    EXPECT_EQ(TextOf("PopupAlchemy/TxtAtk"), "+0");
    EXPECT_TRUE(IsShown("PopupAlchemy/BtnChoose1"));
}

}  // namespace
