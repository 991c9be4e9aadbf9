/*
 * Drives the reward list, the shard bar and the boost line, and compares the text or fill they end
 * up showing. The list test goes through an adapter that the fixture puts on a page, and frames
 * have to run between a change to the entries and a look at the cells. The other two tests build
 * their widget by hand on a bare node.
 */
#include "rewards/widgets/reward_list.h"

#include "data/rewards/item_reward_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/fill_bar.h"
#include "foundation/widgets/shard_info.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/item_reward_stat.h"
#include "support/engine_test.h"

using namespace kit;

namespace {

class RewardListTest : public EngineTest {
protected:
    // The hook is set after the page is built but before the first frames run, because the list
    // finishes its set-up during those frames. Set after RunFrames, it would come too late and
    // m_Ready would stay false.
    RewardListTest() {
        Page(Node::Create("Page"), Make<ItemRewardHorizontalListAdapter>(&ItemRewardHorizontalListAdapter::Describe)
                                       .Width(600)
                                       .Into(m_Adapter));
        m_Adapter->onInitComplete = [this] { m_Ready = true; };
        RunFrames();
    }

    static ItemRewardItemModel Reward(RewardType type, int count) { return {MakeShared<ItemRewardData>(type, count)}; }

    // What the cell of an entry shows: its count, or "-" while its reward is on its way.
    std::string Shown(int index) {
        const Ref<Node> cell = m_Adapter->m_List->CellOf(index);
        if (!cell) return "out of view";
        const Ref<ItemRewardItemViewsHolder> holder = cell->Get<ItemRewardItemViewsHolder>();
        if (!holder->itemReward->GetNode().IsActiveSelf()) return "-";
        return holder->itemReward->txtCount->Text();
    }

    Ref<ItemRewardHorizontalListAdapter> m_Adapter;
    bool m_Ready = false;
};

TEST_F(RewardListTest, EveryChangeOfTheEntriesRedrawsTheCellsInView) {
    EXPECT_TRUE(m_Ready);
    m_Adapter->SetItems({Reward(RewardType::gold, 1500), Reward(RewardType::ruby, 250000)});
    RunFrames();
    EXPECT_EQ(Shown(0), "1500");
    EXPECT_EQ(Shown(1), "250K");

    m_Adapter->AddItemsAt(1, {Reward(RewardType::stamina, 5)});
    // Two more entries are asked for and arrive late: the count is still 3 after RunFrames and 5
    // once half a second has passed. Entry 3 then exists before its reward does, hence the "-".
    m_Adapter->RetrieveDataAndUpdate(2);
    RunFrames();
    EXPECT_EQ(m_Adapter->m_List->Count(), 3);
    EXPECT_EQ(Shown(1), "5");
    RunSeconds(0.5f);
    EXPECT_EQ(m_Adapter->m_List->Count(), 5);
    EXPECT_EQ(Shown(3), "-");

    // The list holds gold, stamina, ruby and two waiting entries. The first call leaves ruby and
    // the two waiting ones; the second asks for 10 from index 2 and finds one, so two entries
    // stay.
    m_Adapter->RemoveItemsFrom(0, 2);
    m_Adapter->RemoveItemsFrom(2, 10);  // only what there is
    RunFrames();
    EXPECT_EQ(m_Adapter->m_List->Count(), 2);
    EXPECT_EQ(Shown(0), "250K");
    EXPECT_EQ(Shown(1), "-");
}

TEST_F(RewardListTest, ShardsShowAsABarOfThoseNeeded) {
    Node& shards = Node::Create("Shards");
    ShardInfo& info = shards.Add<ShardInfo>();
    info.fillBar = Bar().With<FillBar>().Build(shards).Require<FillBar>();
    info.SetShard("knight", 12, 30);
    EXPECT_EQ(info.fillBar->displayText->Text(), "12/30");
    EXPECT_FLOAT_EQ(info.fillBar->Fill(), 0.4f);
}

// Energy counts in points; every other boost, a name that is no stat too, is a share.
TEST_F(RewardListTest, AStatLineWritesEnergyAsPointsAndTheRestAsShares) {
    Node& row = Node::Create("Boost");
    ItemRewardStat& stat = row.Add<ItemRewardStat>();
    stat.txtStat = Text().Build(row).Require<UiLabel>();
    // A share is written times 100 and keeps a decimal where it has one: 0.1 gives +10%, 0.125
    // gives +12.5%.
    for (const auto& [name, value, shown] : {std::tuple{"ENERGY_ADD", 5.0f, "+5"},
                                             {"atk_percent", 0.1f, "+10%"},
                                             {"atk_percent", 0.125f, "+12.5%"},
                                             {"lucky", 0.5f, "+50%"}}) {
        stat.SetStat(name, value);
        EXPECT_EQ(stat.txtStat->Text(), shown) << name;
    }
}

}  // namespace
