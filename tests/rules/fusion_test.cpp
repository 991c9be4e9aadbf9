/*
 * Covers fusing three matching items or stones into one of the next rarity, both for a chosen set
 * and for everything the player owns. Merging everything has a plain and an awaited form, and the
 * same cases run through both so that the two cannot drift apart. Owned turns the stored gear into
 * sorted text, which lets a test compare the whole inventory at once, mostly after a restart. The
 * fuse triggers kept in the player's offer data are checked along the way.
 */
#include "rules/fusion/fusion.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/save/db_user_property_records.h"
#include "engine/reflect/json.h"
#include "support/gear_test.h"

namespace {

using namespace OfflineLogic;

class FusionTest : public GearTest {
protected:
    // "Bow/2/30" for each owned item, sorted.
    static std::vector<std::string> Owned() {
        std::vector<std::string> owned;
        for (const auto& row : DBHelper::GetList<DBPlayerEquipmentItem>())
            owned.push_back(fmt::format("{}/{}/{}", row->e_name_code, row->rarity, row->level));
        std::ranges::sort(owned);
        return owned;
    }
    // Collects the uids first and deletes them in one call, so the list is not changed while it is
    // being walked.
    static void DropAllItems() {
        std::vector<std::string> uids;
        for (const auto& row : DBHelper::GetList<DBPlayerEquipmentItem>()) uids.push_back(row->uid);
        DBHelper::DeleteItems<DBPlayerEquipmentItem>(uids);
    }
    // Uids are built from name, rarity and index, so a second call with the same name and rarity
    // would repeat them unless the items were dropped in between.
    static void OwnMany(const std::string& nameCode, int rarity, int count) {
        for (int i = 0; i < count; ++i) Own(fmt::format("{}-{}-{}", nameCode, rarity, i), nameCode, rarity);
    }
    static Shared<AlchemyStoneModel> OwnStone(const std::string& uid, const std::string& nameCode, int rarity) {
        DBHelper::AddNewItem(ShareCopy(
            DBPlayerAlchemyStoneItem{.uid = uid, .playerUid = kPlayerId, .rarity = rarity, .e_name_code = nameCode}));
        return DBHelper::GetPlayerAlchemyItemByUid(uid);
    }
    std::string Trigger(const std::string& name) {
        return Progress().limited_offer_data->trigger_limited_offer.GetOr(name);
    }

    // Gives both forms one call, running frames until the awaited one is done. It uses EXPECT_TRUE
    // because a fatal ASSERT can only stand in a function that returns void.
    FuseAllResponse MergeAll(bool async) {
        if (!async) return DoFuseAll();
        Task<FuseAllResponse> merged = DoFuseAllAsync();
        EXPECT_TRUE(RunUntil([&] { return merged.IsDone(); }));
        return merged.Result();
    }
};

TEST_F(FusionTest, AChosenFuseMakesOneItemOfTheNextRarityAtTheHighestLevel) {
    const auto main = Own("main", "Bow", 2, 30);
    const auto other = Own("other", "Bow", 2, 1);
    // The worn item is an input but not the first one, which shows that the slot is emptied
    // whichever input was being worn.
    Wear(EquipmentSlot::weapon, "other");
    const std::vector<Shared<EquipmentModel>> slots{main, other, Own("third", "Bow", 2, 1)};
    const FuseResponse fused = DoFuse(slots);
    ASSERT_EQ(fused.success, 1);
    EXPECT_EQ(fused.data->new_item->rarity, 3);
    EXPECT_EQ(fused.data->new_item->level, 30);
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "");
    EXPECT_EQ(Trigger("Fuse"), "3");
    EXPECT_EQ(Trigger("FuseSeri"), "");
    SaveAndRestart();
    EXPECT_EQ(Owned(), std::vector<std::string>{"Bow/3/30"});
    EXPECT_EQ(Row(fused.data->new_item->uid)->onNew, 1);

    // A Rare takes two copies: one is refused, and nothing changes.
    const std::vector<Shared<EquipmentModel>> two{Own("a", "Bow", 2, 4), Own("b", "Bow", 2), nullptr};
    // An empty slot does not count as a copy. Because the refusal consumes nothing, the same two
    // items can be used again in the full set of three below.
    EXPECT_EQ(DoFuse(two).error_code, ErrorCode::MERGE_NOT_MATCHING);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"Bow/2/1", "Bow/2/4", "Bow/3/30"}));
    // A second Epic of the name is a series.
    const std::vector<Shared<EquipmentModel>> three{two[0], two[1], Own("c", "Bow", 2)};
    ASSERT_EQ(DoFuse(three).success, 1);
    // The new item takes level 4, the highest of its three inputs. The order is that of text,
    // where "30" comes before "4".
    EXPECT_EQ(Owned(), (std::vector<std::string>{"Bow/3/30", "Bow/3/4"}));
    EXPECT_EQ(Trigger("FuseSeri"), "3");
}

TEST_F(FusionTest, MergingEverythingCascadesBelowEpicInBothForms) {
    struct Case {
        std::vector<std::tuple<std::string, int, int>> owned;  // name, rarity, count
        int fused;
        std::vector<std::string> made;
        std::vector<std::string> after;
    };
    for (const bool async : {false, true}) {
        for (const Case& c : {
                 // Nine items of rarity 0 make three of rarity 1, and those make one of rarity 2:
                 // 3 + 1 = 4 fusions, with only the final item reported. Four Rare Bows make one
                 // Epic and leave one over, while three Epic Mails stay as they are. Two Bows and
                 // two Mails are four items of one rarity but no group, since names do not mix.
                 Case{{{"Bow", 0, 3}}, 1, {"Bow/1/1"}, {"Bow/1/1"}},
                 Case{{{"Bow", 0, 9}}, 4, {"Bow/2/1"}, {"Bow/2/1"}},
                 Case{{{"Bow", 2, 4}, {"Mail", 3, 3}},
                      1,
                      {"Bow/3/1"},
                      {"Bow/2/1", "Bow/3/1", "Mail/3/1", "Mail/3/1", "Mail/3/1"}},
                 Case{{{"Bow", 0, 2}, {"Mail", 0, 2}, {"Clogs", 4, 5}},
                      0,
                      {},
                      {"Bow/0/1", "Bow/0/1", "Clogs/4/1", "Clogs/4/1", "Clogs/4/1", "Clogs/4/1", "Clogs/4/1",
                       "Mail/0/1", "Mail/0/1"}},
             }) {
            SCOPED_TRACE(fmt::format("{} form, {} fused", async ? "awaited" : "plain", c.fused));
            DropAllItems();
            for (const auto& [name, rarity, count] : c.owned) OwnMany(name, rarity, count);
            // The counter carries over from case to case, so only its growth is compared. Items
            // made and used up again within the cascade count too: nine Bows add 4.
            const int collected = Progress().item_collected;
            const FuseAllResponse merged = MergeAll(async);
            EXPECT_EQ(merged.success, c.fused > 0);
            if (c.fused == 0) {
                EXPECT_EQ(merged.error_code, ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT);
            } else {
                std::vector<std::string> made;
                for (const auto& row : merged.data->equipments) {
                    made.push_back(fmt::format("{}/{}/{}", row->e_name_code, row->rarity, row->level));
                    EXPECT_TRUE(Queued().contains("task_add_player_equipment_item " + row->uid));
                }
                EXPECT_EQ(made, c.made);
            }
            EXPECT_EQ(Progress().item_collected, collected + c.fused);
            SaveAndRestart();
            EXPECT_EQ(Owned(), c.after);
        }
    }
}

// Names that differ only in case share a count but are no group: the merge must end rather than look for ever, and
// must not fuse the one into the other.
TEST_F(FusionTest, MergingEverythingEndsWhenCountedItemsFormNoGroup) {
    // Gives the lower-case name an equipment row of its own. Two "Bow" and one "bow" then reach a
    // count of three without either name having three, and since nothing is consumed the second
    // form meets the same items.
    AddRows<DBEquipment>(R"({"name_code": "bow", "type": "weapon"})");
    OwnMany("Bow", 0, 2);
    OwnMany("bow", 0, 1);
    for (const bool async : {false, true}) {
        EXPECT_EQ(MergeAll(async).error_code, ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT) << async;
        EXPECT_EQ(Owned(), (std::vector<std::string>{"Bow/0/1", "Bow/0/1", "bow/0/1"})) << async;
    }
}

TEST_F(FusionTest, AStoneFuseFollowsTheBestStoneFusedSoFar) {
    // Each case holds the stored record, the rarity the fuse will make and the record expected
    // after it. The higher one stays: making a 4 leaves "5" alone, making a 6 replaces it. The
    // first case starts with no record at all.
    for (const auto& [stored, rarity, recorded] :
         {std::tuple{"", 3, "3"}, std::tuple{"5", 4, "5"}, std::tuple{"5", 5, "5"}, std::tuple{"5", 6, "6"}}) {
        auto& triggers = Progress().limited_offer_data->trigger_limited_offer;
        triggers.erase("FuseAlchemyStone");
        if (*stored) triggers["FuseAlchemyStone"] = stored;
        const std::vector<Shared<AlchemyStoneModel>> stones{OwnStone("s1", "Ember", rarity - 1),
                                                            OwnStone("s2", "Ember", rarity - 1),
                                                            OwnStone("s3", "Ember", rarity - 1)};
        const FuseResponse fused = DoFuse(stones);
        ASSERT_EQ(fused.success, 1);
        EXPECT_EQ(fused.data->new_alchemy_item->e_name_code, "Ember");
        EXPECT_EQ(fused.data->new_alchemy_item->rarity, rarity);
        EXPECT_EQ(Trigger("FuseAlchemyStone"), recorded) << stored << " " << rarity;
        EXPECT_FALSE(DBHelper::GetDBPlayerAlchemyFromDB("s1"));
    }
    // Each of the four cases used up its three stones and left one, and later cases do not touch
    // the earlier results.
    EXPECT_EQ(DBHelper::GetListPlayerAlchemyItems().size(), 4u);
}

TEST_F(FusionTest, StonesMergeAllTheWayToRareInBothForms) {
    for (const bool async : {false, true}) {
        for (const auto& stone : DBHelper::GetListPlayerAlchemyItems())
            DBHelper::DeletePlayerAlchemyIds({stone->m_Uid});
        // Nine Embers go to three and then to one of rarity 2. The lone Moss has no partners and
        // stays, so two stones remain and a second merge finds nothing to do.
        for (int i = 0; i < 9; ++i) OwnStone(fmt::format("e{}", i), "Ember", 0);
        OwnStone("m", "Moss", 0);
        FuseAllResponse merged;
        if (async) {
            Task<FuseAllResponse> task = DoFuseAllAlchemyAsync();
            ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
            merged = task.Result();
        } else {
            merged = DoFuseAllAlchemy();
        }
        ASSERT_EQ(merged.success, 1) << async;
        ASSERT_EQ(merged.data->alchemy_stones.size(), 1u);
        EXPECT_EQ(merged.data->alchemy_stones[0]->rarity, 2);
        SaveAndRestart();
        EXPECT_EQ(DBHelper::GetListPlayerAlchemyItems().size(), 2u);
        EXPECT_EQ(DoFuseAllAlchemy().error_code, ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT);
    }
}

TEST_F(FusionTest, TheChecksSeeGroupsOfThree) {
    std::vector<Shared<EquipmentModel>> items{Own("m", "Mail", 0), Own("b1", "Bow", 0), Own("b2", "Bow", 0),
                                              Own("b3", "Bow", 1), Own("b4", "Bow", 0)};
    // This check reorders the list it is given: the fusible Bows come to the front and the lone
    // Mail moves to the back. The two checks after it therefore see the new order.
    EXPECT_TRUE(CanFuseListEquipment(items));
    EXPECT_EQ(items.front()->m_NameCode, "Bow");
    EXPECT_EQ(items.back()->m_NameCode, "Mail");
    EXPECT_TRUE(CanFuseListEquipment_Alt(items));
    EXPECT_TRUE(CanFuseListEquipment_ForMergeAll(items).first);

    const std::vector<Shared<EquipmentModel>> epics{Own("e1", "Bow", 3), Own("e2", "Bow", 3), Own("e3", "Bow", 3)};
    // Three equal Epics are a group to one check but not to the other, because merging everything
    // leaves Epics alone. Code that offers the merge-all action must ask the variant made for it.
    EXPECT_FALSE(CanFuseListEquipment_ForMergeAll(epics).first);
    EXPECT_TRUE(CanFuseListEquipment_Alt(epics));

    // By its merge requirement an Epic needs one more Epic of its slot, and a Rare two more of its name.
    DropAllItems();
    Own("e1", "Bow", 3);
    EXPECT_FALSE(CanFuseEquipment());
    Own("mail", "Mail", 3);
    Own("aegis", "Aegis", 3);
    // Bow, Mail and Aegis are three different names, so the match found here cannot rest on the
    // name.
    EXPECT_TRUE(CanFuseEquipment());
    DropAllItems();
    Own("r1", "Bow", 2);
    Own("r2", "Bow", 2);
    EXPECT_FALSE(CanFuseEquipment());
}

}  // namespace
