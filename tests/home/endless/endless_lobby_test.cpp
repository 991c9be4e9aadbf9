/*
 * Checks how the endless lobby card turns the stored party, the extra slots and the shop's stock
 * into hero tiles, and how taps on Play and in the hero picker change that party. The deployed
 * names in the saved progress are the shared state: tests write them directly, let the card load
 * them, then compare the card's selection or the stored list. The card has to reload after each
 * direct write, as its own copy of the party is filled from the save.
 */
#include <gtest/gtest.h>

#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "engine/scene/prefab.h"
#include "home/endless/endless_mode.h"
#include "home/endless/endless_utils.h"
#include "rewards/slots/item_hero.h"
#include "support/data_test.h"

namespace {

// The endless card on the shipped tables, with the Knight, the Witch and the Ninja owned.
class EndlessLobbyTest : public ShippedDataTest {
protected:
    EndlessLobbyTest() {
        CreatePlayer();
        for (const char* name : {"Knight", "Witch", "Ninja"}) {
            // Each hero gets a record of its own under a uid built from the name, such as
            // Knight-1, so that saving one does not replace another.
            auto hero = MakeShared<DBPlayerHero>();
            hero->uid = std::string(name) + "-1";
            hero->hero_name_code = name;
            hero->level = hero->evolve = 1;
            DBHelper::SavePlayerHero(hero);
        }
        m_Card = Prefab<EndlessMode>::Load(EndlessMode::kTemplate).Instantiate();
        // As a season's answer would show it.
        m_Card->GetNode().SetActive(true);
    }

    // Writes the party straight into the save, past the card's own checks, which is how a test can
    // deploy a hero the player does not own. The card learns of it at its next load.
    static void Deploy(std::vector<std::string> party) {
        DBHelper::Progress().endless_hero_deployed = std::move(party);
        DBHelper::SaveGameData(DBHelper::GetGameData());
    }

    // What each tile shows: a hero's name, "+" for the add-hero tile, "$" for the shop's slot; hidden tiles are left
    // out.
    std::vector<std::string> Tiles() {
        // The config comes first because it brings the stored party into the card; the tiles are
        // then built from that selection.
        m_Card->LoadEndlessHeroDeployConfig();
        m_Card->LoadListHeroDeploy();
        std::vector<std::string> shown;
        for (const Ref<ItemHero>& tile : m_Card->m_ListItemHero) {
            if (!tile->IsActive()) continue;
            // A tile may come without a price background, so the pointer is tested before its
            // state is read.
            const bool priced = tile->m_PatrolSlotPriceBg && tile->m_PatrolSlotPriceBg->IsActive();
            // The two branches differ in type, so the expression yields a temporary string, a copy
            // of the name or an empty one, which the reference keeps alive until the end of this
            // pass.
            const std::string& name = tile->m_HeroData ? tile->m_HeroData->m_NameCode : "";
            // The price is looked at first, so a tile that shows it counts as the shop's slot
            // whatever hero data it holds.
            shown.push_back(priced ? "$" : name.empty() ? "+" : name);
        }
        return shown;
    }

    Ref<EndlessMode> m_Card;
};

TEST_F(EndlessLobbyTest, AnExtraSlotAddsToWhatIsStoredUnlessThatIsBelowNothing) {
    struct Case {
        int stored;
        int after;
    };
    // A negative count is treated as zero before the addition: -3 plus 1 gives 1, not -2, while 2
    // plus 1 gives 3.
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{2, 3}}) {
        UserData::SetDataInt("additional_endless_slots", c.stored);
        EndlessUtils::SetAdditionalSlot(1);
        EXPECT_EQ(EndlessUtils::GetAdditionalSlot(), c.after) << c.stored;
    }
}

TEST_F(EndlessLobbyTest, TheSlotsShowThePartyThenOneAddTileOrTheShopsFourthSlot) {
    struct Case {
        int extra;
        std::vector<std::string> party;
        std::vector<std::string> tiles;
        int bought = 0;  // of the fourth slot, which the shop sells once
    };
    // Three slots are there from the start. A party of three fills them and brings up the shop's
    // slot, while one extra slot makes four and leaves room for an add tile. With two extra and
    // nobody deployed, five slots are free, yet a single add tile stands for them all.
    const Case cases[] = {
        {0, {"Knight", "Witch"}, {"Knight", "Witch", "+"}},
        {0, {"Knight", "Witch", "Ninja"}, {"Knight", "Witch", "Ninja", "$"}},
        {1, {"Knight", "Witch", "Ninja"}, {"Knight", "Witch", "Ninja", "+"}},
        {2, {}, {"+"}},
        // Sold out, so off sale: no tile offers what the shop would refuse.
        {0, {"Knight", "Witch", "Ninja"}, {"Knight", "Witch", "Ninja"}, 1},
    };
    for (const Case& c : cases) {
        // All three inputs are written anew for each case, so nothing is left over from the case
        // before.
        UserData::SetDataInt("additional_endless_slots", c.extra);
        DBHelper::SetShopBuy(EndlessMode::kSlotShopItem, c.bought);
        Deploy(c.party);
        EXPECT_EQ(Tiles(), c.tiles) << c.extra << " extra, " << c.party.size() << " deployed, " << c.bought
                                    << " bought";
        EXPECT_EQ(m_Card->m_SelectedHero, c.party);
    }
}

// The fault of the lobby: Play spent the stamina before anything checked that the deployed heroes are still owned,
// and the paid run then broke off. The check and the rebuilt slots come first.
TEST_F(EndlessLobbyTest, PlayDropsHeroesNoLongerOwnedBeforeAnyStaminaIsSpent) {
    const int stamina = DBHelper::GetGameData()->stamina->value;
    Deploy({"Vampire"});
    m_Card->OnClickPlay();
    EXPECT_TRUE(DBHelper::Progress().endless_hero_deployed.empty());
    EXPECT_EQ(DBHelper::GetGameData()->stamina->value, stamina) << "nobody to play with: no run starts";

    // The missing hero stands in the middle, so this also shows that the remaining two keep their
    // order.
    Deploy({"Knight", "Vampire", "Witch"});
    m_Card->OnClickPlay();
    EXPECT_EQ(DBHelper::Progress().endless_hero_deployed, (std::vector<std::string>{"Knight", "Witch"}));
    EXPECT_EQ(m_Card->m_SelectedHero, (std::vector<std::string>{"Knight", "Witch"}));
    EXPECT_LT(DBHelper::GetGameData()->stamina->value, stamina) << "the owned party's run is paid for";
}

TEST_F(EndlessLobbyTest, APickerTapDeploysReplacesOrTakesOutAndNeverOverfillsTheParty) {
    Deploy({"Knight", "Witch", "Ninja"});
    m_Card->LoadEndlessHeroDeployConfig();
    Ref<ItemHero> card = Prefab<ItemHero>::Load(ItemHero::kTemplate).Instantiate();
    // Plays one tap in the picker and returns the stored party after it. The second argument is
    // the hero being replaced, or null when the tap is not a swap. If no model carries the name,
    // the card is given a null hero.
    const auto tap = [&](const char* name, Shared<HeroModel> current) {
        Shared<HeroModel> hero;
        for (const Shared<HeroModel>& each : DBHelper::GetAllPlayersHeroModels()) {
            if (each->m_NameCode == name) hero = each;
        }
        card->SetHeroData(hero);
        m_Card->OnClickAssignHeroItem(card.Get(), nullptr, current, {}, {});
        return DBHelper::Progress().endless_hero_deployed;
    };
    const auto owned = [](const char* name) {
        return DBHelper::GetHeroFromPlayerHero(DBHelper::GetDBPlayerHeroByNameCode(name));
    };
    EXPECT_EQ(tap("Vampire", nullptr), (std::vector<std::string>{"Knight", "Witch", "Ninja"})) << "not owned";
    // This record is Santa's: a fourth owned hero, needed because the party of three already uses
    // up the others.
    auto witch = MakeShared<DBPlayerHero>();
    witch->uid = "Santa-1";
    witch->hero_name_code = "Santa";
    witch->level = 1;
    DBHelper::SavePlayerHero(witch);
    EXPECT_EQ(tap("Santa", nullptr), (std::vector<std::string>{"Knight", "Witch", "Ninja"})) << "three slots are full";
    // The swap takes the Witch out and puts Santa at the end, not in her old place, so the Ninja
    // moves up to second.
    EXPECT_EQ(tap("Santa", owned("Witch")), (std::vector<std::string>{"Knight", "Ninja", "Santa"}));
    EXPECT_EQ(tap("Knight", nullptr), (std::vector<std::string>{"Ninja", "Santa"})) << "a deployed hero goes";
}

}  // namespace
