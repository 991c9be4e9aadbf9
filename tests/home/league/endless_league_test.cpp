/*
 * Builds rank lines and prize bands from their prefabs, feeds them hand-made rows and reads back
 * which nodes are active and what their labels say. Several tests fill one widget twice, so they
 * also check that a second setup clears what the first one lit. The last test needs no widget: it
 * adds a league cycle row and checks the time frame and reward names worked out from it.
 */
#include <gtest/gtest.h>

#include "backend/records/endless_answers.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/endless/endless_reward.h"
#include "data/league/db_league.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/time/my_time_manager.h"
#include "home/league/endless_rank_item.h"
#include "home/league/endless_rank_num_item.h"
#include "home/league/endless_ranking_reward.h"
#include "home/league/league_utils.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/item_hero.h"
#include "support/data_test.h"

namespace {

class EndlessLeagueTest : public ShippedDataTest {
protected:
    EndlessLeagueTest() { CreatePlayer(); }

    // Joins the names of all active medal nodes, then a space and the label, so rank 2 reads "2
    // 2". Two medals lit together would read like "12 2" and fail the comparison, as would none.
    static std::string Badge(const EndlessRankNumItem& badge) {
        std::string shown;
        for (const auto& [name, node] : {std::pair{"1", badge.top1}, std::pair{"2", badge.top2},
                                         std::pair{"3", badge.top3}, std::pair{"other", badge.topOther}}) {
            if (node->IsActive()) shown += name;
        }
        return shown + " " + std::string(badge.m_TextRank->Text());
    }
};

TEST_F(EndlessLeagueTest, TheFirstThreeRanksWearTheirMedalsAndTheRestTheirNumber) {
    EndlessRankItem& line = Prefab<EndlessRankItem>::Load(EndlessRankItem::kTemplate).Instantiate();
    EndlessRankNumItem& badge = *line.m_EndlessRankNumItem;
    struct Case {
        int rank;
        const char* shown;
    };
    // One badge takes all the ranks in turn, so going from 3 to 4 also proves that the third medal
    // goes out. Rank 0 stands for no rank and shows a dash.
    for (const Case c : {Case{1, "1 1"}, Case{2, "2 2"}, Case{3, "3 3"}, Case{4, "other 4"}, Case{0, "other -"}}) {
        badge.SetRank(c.rank);
        EXPECT_EQ(Badge(badge), c.shown) << c.rank;
    }
    badge.SetInfiniteRank();
    EXPECT_EQ(Badge(badge), "other \u221e");
}

TEST_F(EndlessLeagueTest, ALineShowsFourHeroesOfItsPartyAndAnUnrankedOneNone) {
    EndlessRankItem& line = Prefab<EndlessRankItem>::Load(EndlessRankItem::kTemplate).Instantiate();
    // Five heroes for four slots: Yeti, the fifth, is dropped and does not move up into the place
    // the unknown Ghostly leaves empty.
    EndlessUserRanking row{
        .floor = 9,
        .team_formation = {{"Knight", 5, 1}, {"Ghostly", 1, 0}, {"Witch", 3, 0}, {"Ninja", 2, 0}, {"Yeti", 2, 0}},
        .weapon = MakeShared<EndlessWeaponInfo>(EndlessWeaponInfo{"Crossbow", 3, 1}),
        .username = "Mirelle",
        .ranking = "4"};
    line.SetupData(&row);
    std::vector<std::string> heroes;
    heroes.reserve(line.m_HeroUsed.size());
    for (const Ref<ItemHero>& slot : line.m_HeroUsed)
        heroes.push_back(slot->IsActive() ? slot->m_HeroData->m_NameCode : "-");
    EXPECT_EQ(heroes, (std::vector<std::string>{"Knight", "-", "Witch", "Ninja"})) << "an unknown hero leaves its slot";
    EXPECT_EQ(line.m_HeroUsed[0]->m_HeroData->m_Level, 5);
    EXPECT_TRUE(line.m_EquipmentSlotItem->IsActive());
    EXPECT_EQ(line.m_UsernameText->Text(), "Mirelle");
    EXPECT_EQ(line.m_BestRoundText->Text(), "Floor 9");

    // The row keeps its floor, party and weapon; the ranking "0" alone must hide what the first
    // setup showed.
    row.ranking = "0";
    line.SetupData(&row);
    EXPECT_EQ(line.m_BestRoundText->Text(), "Not ranked yet");
    EXPECT_FALSE(line.m_EquipmentSlotItem->IsActive());
    for (const Ref<ItemHero>& slot : line.m_HeroUsed) EXPECT_FALSE(slot->IsActive());
}

TEST_F(EndlessLeagueTest, OnesOwnLineWithoutAWeaponShowsTheEmptySocketAlone) {
    EndlessRankItem& line = Prefab<EndlessRankItem>::Load(EndlessRankItem::kTemplate).Instantiate();
    // The weapon here is an object with no name set, not a null pointer.
    EndlessUserRanking row{.floor = 6, .weapon = MakeShared<EndlessWeaponInfo>(), .ranking = "4"};
    BasicSlotItem& weapon = *line.m_EquipmentSlotItem;
    line.SetupDataMine(&row);
    EXPECT_TRUE(weapon.IsActive());
    EXPECT_FALSE(weapon.bgIconType->IsActive()) << "no badge of a weapon's kind over an empty socket";
    EXPECT_FALSE(weapon.imgIconType->IsActive());

    row.weapon = MakeShared<EndlessWeaponInfo>(EndlessWeaponInfo{"Crossbow", 3, 1});
    line.SetupDataMine(&row);
    EXPECT_TRUE(weapon.bgIconType->IsActive()) << "a weapon brings its badge back";
    EXPECT_EQ(weapon.e_name_code, "Crossbow");
}

TEST_F(EndlessLeagueTest, APrizeBandShowsOneBadgeOrTwoWithTheOpenEndAsInfinity) {
    EndlessRankingReward& band = Prefab<EndlessRankingReward>::Load(EndlessRankingReward::kTemplate).Instantiate();
    // The last-rank flag overrides the upper bound: the second badge shows infinity, not 100.
    band.SetData(ShareCopy(
        DBEndlessReward{.rank_min = 51, .rank_max = 100, .data = ShareCopy(DBEndlessRewardData{.is_last_rank = 1})}));
    EXPECT_EQ(Badge(*band.numItem), "other 51");
    EXPECT_EQ(Badge(*band.numItem2), "other \u221e");
    EXPECT_TRUE(band.arrow->IsActive());
    EXPECT_FALSE(band.rewardHolder->IsActive()) << "a band without prizes shows its badges only";

    ItemRewardDataConfig gold;
    gold.item_type = "gold";
    gold.amount = 5;
    // Equal bounds make a band of one rank, so the second badge and the arrow left from the
    // open-ended band must go.
    band.SetData(ShareCopy(DBEndlessReward{.rank_min = 1, .rank_max = 1, .rewards = {gold}}));
    EXPECT_EQ(Badge(*band.numItem), "1 1");
    EXPECT_FALSE(band.numItem2->IsActive());
    EXPECT_FALSE(band.arrow->IsActive());
    EXPECT_EQ(band.rewardHolder->ChildCount(), 1);
}

TEST_F(EndlessLeagueTest, TimeFramesCountWholeCyclesFromTheCyclesStart) {
    const DateTime now = MyTimeManager::Now();
    // Ten days into seven-day cycles, one whole cycle has passed and the current one is three days
    // old: it began at now - 3 days, ends at now + 4 days and has index 1. The doubled braces are
    // fmt's escape for literal ones.
    AddRows<DBLeagueCycle>(fmt::format(R"({{"id": 9, "name_code": "endless", "start_date": "{}", "duration": 7,
                                            "rewards": "a,b,c"}})",
                                       (now - TimeSpan::FromDays(10)).ToString()));
    const LeagueUtils::TimeFrame frame = LeagueUtils::GetEndlessTimeFrame();
    EXPECT_EQ(frame.id, "endless_1");
    EXPECT_NEAR((frame.start - (now - TimeSpan::FromDays(3))).TotalSeconds(), 0, 1);
    EXPECT_NEAR((frame.end - (now + TimeSpan::FromDays(4))).TotalSeconds(), 0, 1);
    // Rewards are picked by zero-based position in the comma-separated list, and a position past
    // its end gives an empty string.
    EXPECT_EQ(LeagueUtils::GetEndlessReward(2), "c");
    EXPECT_EQ(LeagueUtils::GetEndlessReward(3), "");
}

}  // namespace
