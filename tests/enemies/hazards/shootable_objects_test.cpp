/*
 * Follows an item box through its two sides: wearing down under hits until it breaks and drops its
 * item, and exchanging its place and item type with a JSON record. ApplyData carries the record's
 * text into the node and item data, and UpdateData carries them back out as text. What was dropped
 * is counted by searching the whole scene, so items left from an earlier box would spoil a later
 * count.
 */
#include <gtest/gtest.h>

#include "combat/hero/item_base_controller.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "support/data_test.h"

namespace {

class ShootableObjectsTest : public DataTest {
protected:
    ItemBoxController& Box(Vec2 at = {0, 0}) {
        return Prefab<ItemBoxController>::Load(ItemBoxController::kPath).Instantiate({.position = at});
    }
    static int Items(ItemInGame::ItemType type) {
        int count = 0;
        for (const Ref<ItemBaseController>& item : FindAllOfType<ItemBaseController>())
            if (item && item->m_ItemType == type) ++count;
        return count;
    }
};

// Hits wear it down; the one that takes it to 0 breaks it, its report coming after the hit's, and later ones are
// refused.
TEST_F(ShootableObjectsTest, ABoxBreaksOnTheHitThatEmptiesItAndRefusesTheNext) {
    struct Case {
        std::vector<float> hits;
        std::vector<bool> taken;
    };
    // A fresh box outlasts 100 and breaks at 100 + 200 = 300, so the 5 is refused; a single 500
    // overshoots and breaks it just the same. Each row ends with exactly one refused hit.
    const Case cases[] = {{{100, 200, 5}, {true, true, false}}, {{500, 1}, {true, false}}};
    for (const Case& each : cases) {
        ItemBoxController& box = Box();
        std::vector<std::string> heard;
        box.OnHitted = [&](float dam) { heard.push_back(fmt::format("hit {}", dam)); };
        box.OnBreak = [&] { heard.push_back("break"); };
        RunFrames(1);
        for (size_t i = 0; i < each.hits.size(); ++i) EXPECT_EQ(box.DoHitted(each.hits[i]), each.taken[i]) << i;
        // With the refused hit last, the breaking hit is second from the end: 200 in the first
        // row, 500 in the second. Finding it right before "break" also shows that the refused hit
        // reported nothing.
        const std::string last = fmt::format("hit {}", each.hits[each.hits.size() - 2]);
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard[heard.size() - 2], last);
        EXPECT_EQ(heard.back(), "break");
        EXPECT_FALSE(box.m_Collider->GetNode().IsActive()) << "shots pass where it stood";
        EXPECT_EQ(Items(ItemInGame::ItemType::ItemHP), 1) << "the item it held, once";
        box.GetNode().DestroyNow();
        for (const Ref<ItemBaseController>& item : FindAllOfType<ItemBaseController>()) item->GetNode().DestroyNow();
    }
}

TEST_F(ShootableObjectsTest, ARecordPlacesTheBoxAndNamesWhatItDrops) {
    ItemBoxController& box = Box({3, 4});
    // The record's position replaces the {3, 4} the box was spawned at, and its type 1 selects the
    // speed item.
    box.m_ItemData.m_Data = R"({"x": 1.5, "y": -2, "type": 1})";
    box.ApplyData();
    EXPECT_EQ(box.GetNode().LocalPosition(), (Vec2{1.5f, -2}));
    EXPECT_EQ(box.m_ItemData.m_ItemType, ItemInGame::ItemType::ItemSpeed);
    // 300 in one hit is just enough to empty a fresh box.
    box.DoHitted(300);
    EXPECT_EQ(Items(ItemInGame::ItemType::ItemSpeed), 1);

    ItemInGame::ItemModel record;
    // Set to something other than type 0, so that a parser that falls back to 0 when the key is
    // absent would be noticed.
    record.m_ItemType = ItemInGame::ItemType::ItemSpeed;
    record.ParseData(R"({"x": 0, "y": 0})");
    EXPECT_EQ(record.m_ItemType, ItemInGame::ItemType::ItemSpeed) << "no type leaves the type";
    record.ParseData(R"({"x": 0, "y": 0, "type": 0})");
    EXPECT_EQ(record.m_ItemType, ItemInGame::ItemType::ItemHP);

    ItemBoxController& kept = Box({3, 4});
    kept.m_ItemData.m_Data = "{not a record";
    kept.ApplyData();
    EXPECT_EQ(kept.GetNode().LocalPosition(), (Vec2{3, 4})) << "a malformed record leaves it where it was";

    // The way back: the position is read from the node, not from the record, and the new text also
    // replaces the malformed one in m_Data. The type is still 0, as the failed parse did not
    // change it.
    kept.GetNode().SetLocalPosition({-1, 2.5f});
    const Json saved = kept.UpdateData();
    EXPECT_EQ(saved.Dump(), R"({"x":-1.0,"y":2.5,"type":0})");
    EXPECT_EQ(kept.m_ItemData.m_Data, saved.Dump());
}

}  // namespace
