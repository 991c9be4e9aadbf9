// The home's Loadout tab: the header it asks for, the hero it makes the run's, and the way its lists fill in.

#include "combat/hero/hero_controller.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/materials.h"
#include "foundation/util/scene_utils.h"
#include "home/features/game_features_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "loadout/equipment/equipment_material.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/scene_equipment.h"
#include "loadout/equipment/ui_equipment.h"
#include "rewards/slots/basic_slot_item.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class LoadoutTabTest : public WithUi<ShippedDataTest> {
protected:
    LoadoutTabTest() {
        CreatePlayer();
        ReadFirstNotices();
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Loadout);
    }

    // A hero owned at level 1.
    static Shared<HeroModel> OwnHero(const std::string& uid, const std::string& nameCode) {
        auto hero = MakeShared<DBPlayerHero>();
        hero->uid = uid;
        hero->hero_name_code = nameCode;
        hero->level = 1;
        hero->evolve = 1;
        DBHelper::SavePlayerHero(hero);
        return DBHelper::GetHeroFromPlayerHeroId(hero->uid);
    }
    static Shared<HeroModel> OwnWitch() { return OwnHero("witch-1", "Witch"); }

    static void OwnGear(int pieces) {
        for (int piece = 0; piece < pieces; ++piece)
            DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("coat-{}", piece),
                                                                 .playerUid = kPlayerId,
                                                                 .level = 1,
                                                                 .rarity = 1,
                                                                 .e_name_code = "CorsairCoat"}));
    }
    UIEquipment& OpenTab() {
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
        Tap("BtnLoadout");
        return *SceneHome::instance()->panelLoadout;
    }
    static std::vector<std::string> Materials(const PanelListEquipments& list) {
        std::vector<std::string> shown;
        shown.reserve(list.m_Materials.size());
        for (const Ref<EquipmentMaterial>& entry : list.m_Materials) shown.push_back(entry->key);
        return shown;
    }
};

TEST_F(LoadoutTabTest, TheHeaderShowsOnlyTheMoneyUnderTheTabsTitleAndTheOtherTabsThePlayer) {
    UIEquipment& tab = OpenTab();
    ASSERT_TRUE(tab.IsActive());
    const UIHeader& header = UIHeader::getInstance();
    EXPECT_TRUE(header.IsShow());
    EXPECT_FALSE(header.m_PanelUserInfo->IsActive());
    EXPECT_FALSE(header.m_panelBackButton->IsActive());
    EXPECT_TRUE(header.m_panelCurrency->IsActive());
    EXPECT_EQ(header.m_LbTitle->Text(), LanguageUtils::GetLocalizeShort("equipment"));
    Tap("BtnBattle");
    EXPECT_TRUE(header.m_PanelUserInfo->IsActive());
    EXPECT_TRUE(header.m_panelCurrency->IsActive());
}

TEST_F(LoadoutTabTest, TheHeroOnShowIsTheRunsAndIsSaved) {
    UIEquipment& tab = OpenTab();
    const Shared<HeroModel> hero = OwnWitch();
    ASSERT_TRUE(hero);
    tab.OnSelectHero(hero);
    const GameDataManager& run = GameDataManager::getInstance();
    ASSERT_TRUE(run.m_CurHero);
    EXPECT_EQ(run.m_CurHero->m_PlayerHeroUId, "witch-1");
    EXPECT_NE(run.m_CurHero.Get(), hero.Get()) << "a copy of its own";
    EXPECT_EQ(run.m_Hero_UID, "witch-1");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "witch-1");
}

// The figure stands on the stage's floor on the tab's first showing, and a little below it once a hero is chosen: the
// same hero keeps its figure, dancing again, another gets a new one. It fights as the hero's stats say.
TEST_F(LoadoutTabTest, TheFigureOfTheHeroOnShowDancesOnTheStage) {
    UIEquipment& tab = OpenTab();
    RunFrames(2);
    ASSERT_TRUE(tab.m_Hero);
    EXPECT_EQ(tab.m_Hero->GetNode().Parent(), tab.m_Stage.Get());
    EXPECT_EQ(tab.m_Hero->GetNode().LocalPosition(), Vec2(0, 0));

    const Ref<HeroController> knight = tab.m_Hero;
    const Shared<HeroModel> hero = GameDataManager::getInstance().LoadHeroData();
    tab.OnSelectHero(hero);
    ASSERT_EQ(tab.m_Hero, knight);
    EXPECT_EQ(tab.m_Hero->GetNode().LocalPosition(), Vec2(0, -UIEquipment::kFigureDrop));
    EXPECT_FALSE(tab.m_Hero->m_CanControl);
    EXPECT_GT(tab.m_Hero->m_HeroData->m_HP, 0);
    EXPECT_EQ(tab.m_Hero->m_HeroData->m_HP, hero->CalcStats()->m_HP);

    // A hero's level-up leaves the tab as it is: the roster redraws it as it closes.
    const Shared<HeroModel> shown = tab.m_CurHeroSelect;
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_HERO);
    RunFrames(2);
    EXPECT_EQ(tab.m_CurHeroSelect, shown);

    tab.OnSelectHero(OwnWitch());
    RunFrames(1);
    ASSERT_TRUE(tab.m_Hero);
    EXPECT_NE(tab.m_Hero, knight);
    EXPECT_FALSE(knight);
    EXPECT_EQ(tab.m_Hero->m_HeroData->m_NameCode, "Witch");
}

// A tab left before its first frame takes that frame's turn after its next showing: the figure stands on the floor.
TEST_F(LoadoutTabTest, ATabLeftAtOnceTakesItsFirstFramesTurnOnItsNextShowing) {
    SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
    ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
    UIEquipment& tab = *SceneHome::instance()->panelLoadout;
    tab.Show();
    tab.Hide();
    RunFrames(2);
    tab.Show();
    RunFrames(2);
    ASSERT_TRUE(tab.m_Hero);
    EXPECT_EQ(tab.m_Hero->GetNode().LocalPosition(), Vec2(0, 0));
}

// The figure stays with the tab: hidden with it, dancing again as it shows, and left in place as the roster opens over
// it.
TEST_F(LoadoutTabTest, TheFigureOutlivesTheTabsHidingAndTheRostersOpening) {
    UIEquipment& tab = OpenTab();
    RunFrames(2);
    const Ref<HeroController> figure = tab.m_Hero;
    ASSERT_TRUE(figure);
    Tap("BtnBattle");
    EXPECT_TRUE(figure);
    Tap("BtnLoadout");
    RunFrames(2);
    EXPECT_EQ(tab.m_Hero, figure);
    tab.OnSelectTabHero();
    EXPECT_TRUE(figure);
    EXPECT_EQ(tab.m_Hero, figure);
}

// An item changed in its close-up redraws the tab's own dots; the home's badge is the close-up's to redraw.
TEST_F(LoadoutTabTest, AChangedItemRedrawsTheMergeDotAndLeavesTheHomesBadge) {
    OwnGear(3);
    UIEquipment& tab = OpenTab();
    RunSeconds(1);
    SceneHome::instance()->ShowLoadoutNoti(false, false, false, false);
    MyUtils::ShowNoticeOnObject(tab.m_BtnMerge, false);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID, {}, {{"uid", std::string("coat-0")}});
    RunFrames(2);
    EXPECT_TRUE(IsShown("BtnMerge/icon_notice")) << "three alike merge";
    EXPECT_FALSE(IsShown("BtnLoadout/icon_notice"));
}

// The roster may close over another tab: the Loadout tab reads the hero again all the same.
TEST_F(LoadoutTabTest, AFullRefreshRunsWhileTheTabIsHidden) {
    UIEquipment& tab = OpenTab();
    Tap("BtnBattle");
    const Shared<HeroModel> witch = OwnWitch();
    GamePlayerPrefs::SaveCurHeroID("witch-1");
    tab.DoReloadEquipment(true);
    ASSERT_TRUE(tab.m_CurHeroSelect);
    EXPECT_EQ(tab.m_CurHeroSelect->m_NameCode, "Witch");
    EXPECT_EQ(GameDataManager::getInstance().m_Hero_UID, "witch-1");
}

// The stand-alone loadout's level-up button is green while the level-up can be done and grey while it cannot, as the
// roster's is; a tap on the grey one still says why.
TEST_F(LoadoutTabTest, TheHeroPanelsLevelUpButtonGreysWhileRefused) {
    OwnHero("knight-1", "Knight");
    GamePlayerPrefs::SaveCurHeroID("knight-1");
    SceneEquipment::Open();
    ASSERT_TRUE(RunUntil([] { return SceneEquipment::instance() != nullptr; }));
    RunSeconds(1);
    Tap("BtnLevelUpInfo");
    RunSeconds(1);
    const auto picture = [] { return Shown("BtnLevelUpHero").Require<UiImage>().GetSprite(); };
    // The Knight stands at the account's level already.
    EXPECT_EQ(picture(), GameUtils::LoadButtonGreen(false));
    DBHelper::GetGameData()->level = 5;
    DBHelper::GetGameData()->gold = 100000;
    DBHelper::GetGameData()->data->hero_material = 1000;
    Tap("TabEvolveHero");
    RunSeconds(0.3f);
    Tap("TabLevelUp");
    RunSeconds(0.3f);
    EXPECT_EQ(picture(), GameUtils::LoadButtonGreen(true));
}

TEST_F(LoadoutTabTest, NewCellsGrowInOneAfterAnotherAndUsedOnesShowAtOnce) {
    OwnGear(6);
    UIEquipment& tab = OpenTab();
    PanelListEquipments& list = *tab.panelListEquipments;
    const auto scales = [&list] {
        std::vector<float> shown;
        for (const Ref<BasicSlotItem>& cell : list.listEquipmentItems)
            if (cell && cell->GetNode().IsActiveSelf()) shown.push_back(cell->GetNode().LocalScale().x);
        return shown;
    };
    ASSERT_TRUE(RunUntil([&] { return scales().size() == 3; }, 1)) << "one cell at a time";
    const std::vector<float> midway = scales();
    EXPECT_FLOAT_EQ(midway.front(), 1);
    EXPECT_GT(midway[1], midway[2]) << "each begins after the one before";
    RunSeconds(1);
    EXPECT_EQ(scales(), std::vector<float>(6, 1));
    list.UpdateUI();
    RunFrames(2);
    EXPECT_EQ(scales(), std::vector<float>(6, 1)) << "used cells show again at once";
}

// The merge materials come after the items, in a section of their own, and take no tap; a shorter list hides the cells
// it no longer needs and keeps them for later.
TEST_F(LoadoutTabTest, MergeMaterialsHaveASectionOfTheirOwnAndTakeNoTap) {
    OwnGear(3);
    for (const char* slot : {"boots", "belt"})
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("material-{}", slot),
                                                             .playerUid = kPlayerId,
                                                             .rarity = 2,
                                                             .e_name_code = fmt::format("merge_material_{}", slot)}));
    PanelListEquipments& list = *OpenTab().panelListEquipments;
    RunSeconds(1);
    ASSERT_EQ(list.listEquipmentItems.size(), 3u);
    ASSERT_EQ(list.listMergingMaterials.size(), 2u);
    for (const Ref<BasicSlotItem>& cell : list.listMergingMaterials) {
        EXPECT_EQ(cell->GetNode().Parent(), list.listMergingMaterialsHolder.Get());
        EXPECT_TRUE(cell->equipmentModel->m_IsMergeMaterial);
        EXPECT_FALSE(cell->ActionClickEquipment);
    }
    EXPECT_TRUE(IsShown("MergingMaterial_1"));
    EXPECT_TRUE(IsShown("MergingMaterialsTitle"));
    EXPECT_EQ(list.listEquipmentItems[0]->GetNode().Name(), "EquipmentItem_0");
    EXPECT_TRUE(list.listEquipmentItems[0]->ActionClickEquipment);

    DBHelper::DeletePlayerEquipmentId("coat-2");
    DBHelper::DeletePlayerEquipmentId("material-belt");
    DBHelper::DeletePlayerEquipmentId("material-boots");
    list.UpdateUI();
    RunSeconds(0.5f);
    ASSERT_EQ(list.listEquipmentItems.size(), 3u);
    EXPECT_FALSE(list.listEquipmentItems[2]->GetNode().IsActiveSelf());
    EXPECT_FALSE(IsShown("MergingMaterial_0"));
    EXPECT_FALSE(IsShown("MergingMaterialsTitle"));
}

// Each press names the order that the list then takes, and the third returns to the first.
TEST_F(LoadoutTabTest, TheSortButtonNamesTheOrderTheListTakes) {
    const struct {
        int level, rarity;
        const char* name;
    } pieces[] = {{1, 3, "ChainMail"}, {9, 1, "OldSword"}, {4, 2, "TravelBoots"}};
    for (const auto& piece : pieces)
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = piece.name,
                                                             .playerUid = kPlayerId,
                                                             .level = piece.level,
                                                             .rarity = piece.rarity,
                                                             .e_name_code = piece.name}));
    PanelListEquipments& list = *OpenTab().panelListEquipments;
    const auto order = [&list] {
        std::vector<std::string> names;
        names.reserve(list.listEquipmentItems.size());
        for (const Ref<BasicSlotItem>& cell : list.listEquipmentItems) names.push_back(cell->equipmentModel->m_Uid);
        return names;
    };
    RunSeconds(1);
    EXPECT_EQ(TextOf("BtnSort"), "By Rarity");
    EXPECT_EQ(order(), (std::vector<std::string>{"ChainMail", "TravelBoots", "OldSword"}));
    const struct {
        const char* label;
        std::vector<std::string> order;
    } presses[] = {{"By Slot", {"OldSword", "ChainMail", "TravelBoots"}},
                   {"By Level", {"OldSword", "TravelBoots", "ChainMail"}},
                   {"By Rarity", {"ChainMail", "TravelBoots", "OldSword"}}};
    for (const auto& press : presses) {
        Tap("BtnSort");
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf("BtnSort"), press.label);
        EXPECT_EQ(order(), press.order) << press.label;
    }
    // An order outside the three, as a scene might set it, is left as it is, and so is the label.
    list._sortType = static_cast<EquipmentSortType>(7);
    Tap("BtnSort");
    RunSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(list._sortType), 7);
    EXPECT_EQ(TextOf("BtnSort"), "By Rarity");
}

TEST_F(LoadoutTabTest, TheMaterialRowIsDealtAnEntryAtATimeInItsOwnOrder) {
    DBGameData& game = *DBHelper::GetGameData();
    for (const auto& [slot, count] : {std::pair{"boots", 4}, {"weapon", 2}, {"helmet", 0}, {"gloves", 7}})
        MyUtils::AddMaterial(game, slot, count);
    PanelListEquipments& list = *OpenTab().panelListEquipments;
    ASSERT_TRUE(RunUntil([&list] { return !list.m_Materials.empty(); }, 1));
    EXPECT_EQ(Materials(list), std::vector<std::string>{"weapon"});
    // The next a little later, but before the one after it.
    RunSeconds(PanelListEquipments::kMaterialInterval * 1.3f);
    EXPECT_EQ(Materials(list), (std::vector<std::string>{"weapon", "gloves"}));
    RunSeconds(1);
    EXPECT_EQ(Materials(list), (std::vector<std::string>{"weapon", "gloves", "boots"})) << "none of a count of 0";
    EXPECT_EQ(TextOf("Material_gloves"), "7");
}

}  // namespace
