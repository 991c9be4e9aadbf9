// The back key closes every popup that has a close button, as the README promises the player: each template of the
// game with one, opened as the game opens it, goes at one press of Escape, once it has settled as a player would wait.
// A new popup with a close button joins the table below, so that the key is pressed on it too.

#include "analytics/ads/ad_placeholder_card.h"
#include "analytics/ads/tk_ad_utils.h"
#include "backend/api/api_service.h"
#include "backend/feedback/popup_feedback.h"
#include "backend/signin/popup_link_fb.h"
#include "backend/signin/popup_login_select.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/enums/equipment_type.h"
#include "data/enums/item_rarity.h"
#include "data/mail/db_home_notice.h"
#include "data/mail/db_mail.h"
#include "data/mini_event/mini_event_types.h"
#include "data/rewards/item_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/rewards/reward_type.h"
#include "data/save/progress.h"
#include "data/save/user_properties.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_utils.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "debug/run/popup_test_perk.h"
#include "debug/run/popup_test_weapon.h"
#include "engine/assets/package.h"
#include "engine/scene/template.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_button.h"
#include "events/board/popup_choose_dice.h"
#include "events/board/popup_monopoly.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/popups/popup_buy_season_event_battle_ticket.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/popups/popup_season_event_spin_buy_token.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "events/whackamole/popup_whack_a_mole.h"
#include "foundation/kit/close_button_stack.h"
#include "foundation/popups/popup_error.h"
#include "foundation/popups/popup_guide_text.h"
#include "foundation/popups/popup_loading.h"
#include "home/battle/popup_daily_event.h"
#include "home/endless/popup_assign_hero.h"
#include "home/giftcode/popup_gift_code.h"
#include "home/league/popup_endless_leaderboard.h"
#include "home/popups/popup_home_notice.h"
#include "home/profile/medals.h"
#include "home/profile/popup_change_name.h"
#include "home/profile/popup_user_profile.h"
#include "home/settings/popup_language.h"
#include "home/settings/popup_settings.h"
#include "home/topup/popup_buy_gold.h"
#include "home/topup/popup_buy_ruby.h"
#include "home/topup/popup_buy_unlimited_stamina.h"
#include "home/topup/popup_home_ads_ruby.h"
#include "home/topup/popup_not_enough_resource.h"
#include "home/topup/popup_stamina.h"
#include "home/world_achievements/popup_world_achievement.h"
#include "loadout/alchemy/panel_alchemy_fuse.h"
#include "loadout/alchemy/panel_alchemy_item.h"
#include "loadout/alchemy/popup_alchemy.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "loadout/alchemy/popup_equip_alchemy_stone.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "loadout/equipment/popup_equipment_scrap.h"
#include "loadout/heroes/popup_heroes.h"
#include "loadout/heroes/popup_skin.h"
#include "loadout/inventory/popup_chest_review.h"
#include "loadout/inventory/popup_inventory.h"
#include "loadout/merge/panel_fuse.h"
#include "local_backend/local_backend.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/battle_pass/popup_purchase_bp.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/mail/popup_mail_content.h"
#include "progression/mail/popup_mailbox.h"
#include "progression/medals/player_medal_model.h"
#include "progression/patrol/popup_patrol.h"
#include "progression/patrol/popup_patrol_assign_hero.h"
#include "progression/patrol/popup_patrol_assign_hero_guide.h"
#include "progression/patrol/popup_quick_patrol.h"
#include "progression/quests/popup_daily_quest.h"
#include "progression/rate/popup_rate.h"
#include "progression/referral/popup_enter_referral_code.h"
#include "progression/referral/popup_refer_friend.h"
#include "rewards/chests/popup_chest_open.h"
#include "rewards/chests/popup_chest_select_item.h"
#include "rewards/free/popup_big_ad_rewards_guide.h"
#include "rewards/free/popup_daily_reward.h"
#include "rewards/free/popup_start_chest.h"
#include "rewards/free/popup_watch_ad_reward.h"
#include "rewards/free/popup_weekly_gift.h"
#include "rewards/reveal/chest_result_data.h"
#include "run/core/in_game_manager.h"
#include "run/merchant/popup_black_market.h"
#include "run/offers/popup_ad_boost.h"
#include "run/offers/popup_blessing.h"
#include "run/popups/popup_revive.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/popups/popup_speed_up.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "run/treasure/popup_hidden_treasure.h"
#include "run/treasure/treasure_utils.h"
#include "shop/ad_hero/popup_offer_ad_hero.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "shop/first_purchase/popup_first_time_purchase_reward.h"
#include "shop/gold_offer/offer_gold_utils.h"
#include "shop/gold_offer/popup_offer_gold.h"
#include "shop/growth_fund/popup_growth_fund.h"
#include "shop/hire_hero/popup_hire_hero.h"
#include "shop/limited_offer/popup_limited_offer.h"
#include "shop/merge_offer/popup_offer_merge.h"
#include "shop/monthly_card/popup_monthly_card.h"
#include "shop/offers/popup_offer.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/popups/popup_confirm_ruby.h"
#include "shop/popups/shop_popups.h"
#include "shop/remove_ads/popup_inter_rewards.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"
#include "support/free_rewards_test.h"
#include "support/party_hero.h"

namespace {

// Made by the kit's close button, or named as one.
bool IsCloseButton(const Node& node) {
    // The button component is required in both cases, so a plain picture named BtnClose does not
    // count. The name must match exactly.
    return node.Get<UiButton>() && (node.Get<kit::StackedCloseButton>() || node.Name() == "BtnClose");
}

// The names of the templates that have a close button. A scene is none: it builds a world as it is made.
std::set<std::string> WithCloseButtons() {
    // A set, so a template with two close buttons is still listed once and a single case crosses
    // it off.
    std::set<std::string> names;
    for (const Template* popup : Templates::All()) {
        // Tested before Prototype() is called, because asking a scene for its prototype is what
        // would build its world.
        if (popup->Path().starts_with("Scenes/")) continue;
        // Inactive nodes are walked too, so a close button that starts hidden and appears later
        // still puts its template on the list. What is stored is the template's name, not the
        // button's.
        popup->Prototype().ForEachInTree(Inactive::Include, [&](const Node& node) {
            if (IsCloseButton(node)) names.emplace(popup->Name());
        });
    }
    return names;
}

// How a popup is opened, giving the name of its node.
struct Case {
    // Opens the popup and only then gives its name. The test finds the open popup by that name and
    // crosses it off the list of templates, so it has to equal the template's name to the letter.
    std::function<std::string()> open;
    // How long it takes to settle, as a player would wait before the key.
    float settle = 0.5f;
};

template <class T>
std::string NameOf() {
    // Copies the name into a string of its own, so the caller can go on using it after the popup
    // has closed.
    return std::string(T::getInstance().GetNode().Name());
}

// Opened by the show that the popup stack gives every popup.
template <class T>
Case Shows() {
    // Only the opener is given, so the settle time keeps its default of half a second. Nothing is
    // shown here: the popup opens when the test calls the lambda.
    return {[] {
        T::getInstance().Show();
        return NameOf<T>();
    }};
}

// Opened as the game opens it, with what the popup shows.
template <class T>
Case Opens(std::function<void(T&)> show) {
    // The action is copied into the lambda, since the parameter is gone by the time the case is
    // opened. A lambda passed in does not tell the compiler what T is, so callers name the popup,
    // as in Opens<PopupFeedback>.
    return {[show] {
        show(T::getInstance());
        return NameOf<T>();
    }};
}

// The close buttons of the popup that a tap would reach.
int ReachableCloseButtons(std::string_view name) {
    // Adds up over all active nodes of that name, so a popup that is not open gives 0.
    int buttons = 0;
    for (const Ref<Node>& popup : Ui::FindActive(name)) {
        // Each node adds 1 when it is a close button and has a point to tap, otherwise 0. Two such
        // buttons and one that is inactive make 2, as inactive nodes are skipped here, unlike in
        // WithCloseButtons.
        popup->ForEachInTree(Inactive::Skip, [&](Node& node) { buttons += IsCloseButton(node) && Ui::TapPoint(node); });
    }
    return buttons;
}

// A player known to the local backend, over the game's own tables, with a story run under way for the run's popups;
// those of home open over it as they do over home.
class CloseKeyTest : public FreeRewardsTest<ShippedDataTest> {
protected:
    // Sets up in one go what the whole table needs, as the cases share a single world. The rows
    // and items added here are looked up again by name or uid when their case opens, so a change
    // to one of these names must be made in both places.
    CloseKeyTest()
        : m_Backend({.dataFolder = Folder(), .shippedTables = Package::Folder() / "vrk_database.db", .content = "{}"}) {
        // The game's calls are pointed at the local backend before the player joins it.
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
        // A constructor cannot use the fatal ASSERT macros, which return from the function, so a
        // failed join is recorded and the rest of the setup still runs.
        EXPECT_TRUE(JoinBackend());
        // Mode, world and level are filled in before the run's node is made, so that InGameBase
        // starts on story world 1, level 3, with the perks already loaded.
        GameDataManager& run = GameDataManager::getInstance();
        run.m_GameMode = GameMode::StoryMode;
        run.m_CurWorld = 1;
        run.m_Level = 3;
        run.LoadAllPerksData();
        Node::Create("Run").Add<InGameBase>();
        MakePartyHero();
        // A static flag, which would carry over into later tests if the destructor did not put it
        // back.
        InGameManager::IS_ON_GAME = true;
        AddRows<DBAdBoost>(
            R"([{"id": 1, "name_code": "AdBoostAttack", "stat": "atk", "weight": 1, "e_worlds": [20, 30]}])");
        SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "price_ruby": 100, "stats": [0.25, 0.5, 1, 1.5]})");
        // The PopupOffer case finds this row by the name OfferTest.
        AddRows<DBShopItem>(R"({"name_code": "OfferTest", "category": "Offer", "data": {"price_unit": "usd",
            "price": 1.99, "max_buy": 1}})");
        // The clock stands two and a half days into the event added below and eleven and a half
        // before its end. Move the clock and the event together, or the season popups have no
        // running event to show.
        GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Summer","start_date":"2025-06-01 00:00:00",
            "end_date":"2025-06-15 00:00:00"})");
        // Comes after both the clock and the event's row, since it reloads the event data from
        // what is there at the time of the call.
        SeasonEventUtils::ReloadSeasonEventData();
        // Two coats share a code name but not a uid: epic_coat, of epic rarity, is for the merge
        // offer, and coat, of rarity 1, for the detail and scrap popups. The uid is what keeps the
        // cases apart.
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = "epic_coat",
                                                             .playerUid = kPlayerId,
                                                             .level = 1,
                                                             .rarity = static_cast<int>(ItemRarity::Epic),
                                                             .e_name_code = "CorsairCoat"}));
        DBHelper::AddNewItem(ShareCopy(DBPlayerAlchemyStoneItem{
            .uid = "thunder", .playerUid = kPlayerId, .rarity = 1, .onNew = 1, .e_name_code = "ThunderStone"}));
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
            .uid = "coat", .playerUid = kPlayerId, .level = 1, .rarity = 1, .onNew = 1, .e_name_code = "CorsairCoat"}));
    }
    // These flags are static and outlive the fixture, and a popup may have left the pause on, so
    // all three are cleared before the world is ended.
    ~CloseKeyTest() override {
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
        EndWorld();
    }

    // Taps the close button in reach, so that a popup left open by a failure does not stand over the next.
    void TapClose(std::string_view name) {
        // Finds its target with the same test as ReachableCloseButtons, and does nothing but wait
        // when no close button has a point to tap.
        for (const Ref<Node>& popup : Ui::FindActive(name)) {
            std::optional<Vec2> point;
            popup->ForEachInTree(Inactive::Skip, [&](Node& node) {
                // Keeps the first point found and passes over later buttons. The tap itself waits
                // until the walk is over, so the tree does not change while it is being walked.
                if (!point && IsCloseButton(node)) point = Ui::TapPoint(node);
            });
            if (point) TapAt(*point);
        }
        // Gives the closing as long as the test gives it after the key, before the next case
        // opens.
        RunSeconds(0.5f);
    }

    // Being a member, it is destroyed after the destructor's body has run, so the backend still
    // answers while EndWorld takes the world down.
    LocalBackend m_Backend;
};

// Two lists are held against each other: the templates that have a close button, read from the
// game itself, and the table of ways to open them. The loop tries the table and crosses names off
// the first list, which must be empty at the end.
TEST_F(CloseKeyTest, EveryPopupWithACloseButtonGoesAtTheBackKey) {
    // A fifth of a second more than the one second for which these popups refuse a close. With the
    // default half second the key would come too early and be refused.
    constexpr float kCloseGuard = 1.2f;
    // Used by the PopupChestSelectItem case, which holds it by reference, so it must stay in scope
    // until the loop is done.
    ItemRewardData chest(RewardType::equipment, 1);
    chest.rarity = static_cast<int>(ItemRarity::Epic);
    chest.random_item = chest.select_item = true;
    // Building the table opens nothing. The cases then run from top to bottom in the same world,
    // and what one changes stays for those after it, such as the player's level or a user
    // property, so mind the order when adding a row.
    const std::vector<Case> cases{
        Shows<PopupWorldAchievement>(),
        Shows<PopupAdRewards>(),
        Shows<PopupBigAdRewardsGuide>(),
        Shows<PopupBattlePass>(),
        Shows<PopupPurchaseBP>(),
        Shows<PopupAlchemy>(),
        Shows<PanelAlchemyFuse>(),
        Shows<PanelAlchemyItem>(),
        Shows<PopupChestReview>(),
        Opens<PopupEquipAlchemyStone>(
            [](PopupEquipAlchemyStone& popup) { popup.ShowItem(AlchemySlotType::HP_Slot_1, ""); }),
        Shows<PanelFuse>(),
        Shows<PopupHeroes>(),
        Shows<PopupGrowthFund>(),
        Shows<Popup7DaysChallenge>(),
        Shows<PopupAssignHero>(),
        {[] {
            // Show is static here and takes no instance, so the case is written out by hand
            // instead of through Opens. The same goes for the other static openers in the table.
            PopupBuyGold::Show(1000, {});
            return NameOf<PopupBuyGold>();
        }},
        {[] {
            PopupBuyRuby::Show(100, false, {});
            return NameOf<PopupBuyRuby>();
        }},
        Shows<PopupDailyEvent>(),
        Shows<PopupDailyQuest>(),
        Shows<PopupFirstTimePurchaseReward>(),
        Shows<PopupGiftCode>(),
        Shows<PopupHomeAdsRuby>(),
        Shows<PopupInventory>(),
        Shows<PopupLanguage>(),
        Shows<PopupPatrol>(),
        Shows<PopupPatrolAssignHero>(),
        Shows<PopupPatrolAssignHeroGuide>(),
        Shows<PopupPiggyBank>(),
        Shows<PopupQuickPatrol>(),
        Shows<PopupUserProfile>(),
        Shows<PopupLimitedOffer>(),
        Shows<PopupMailbox>(),
        Shows<PopupStartChest>(),
        Shows<PopupChooseDice>(),
        Shows<PopupMonopoly>(),
        Shows<PopupWhackAMoleRule>(),
        Shows<PopupMonthlyCard>(),
        Shows<PopupReferFriend>(),
        Shows<PopupBuySeasonEventBattleTicket>(),
        Shows<PopupSeasonEventSpinBuyToken>(),
        Shows<PopupShopIngame>(),
        Shows<PopupShopInstant>(),
        Shows<PopupShopToken>(),
        Shows<PopupSkin>(),
        Shows<PopupDailyReward>(),
        {[] {
            PopupNotEnoughResource::Show(10, RewardType::material, {}, "weapon");
            return NameOf<PopupNotEnoughResource>();
        }},
        Opens<PopupHomeNotice>([](PopupHomeNotice& popup) { popup.Show(MakeShared<DBHomeNotice>()); }),
        Opens<PopupMedalInfo>(
            [](PopupMedalInfo& popup) { popup.Show(PlayerMedalModel{.medalId = 1, .name = "First"}); }),
        Opens<PopupMailContent>([](PopupMailContent& popup) { popup.Show(MakeShared<DBMail>()); }),
        Opens<PopupLinkFB>([](PopupLinkFB& popup) { popup.Show({}, {}); }),
        Opens<PopupConfirmRuby>([](PopupConfirmRuby& popup) { popup.Show({}, {.ruby = 10}, Action<bool>()); }),
        Opens<PopupConfirmRubyOrAd>([](PopupConfirmRubyOrAd& popup) {
            popup.Show({}, {.showConfirmAd = true, .ruby = 10}, Action<bool, bool>());
        }),
        Opens<PopupBuyUnlimitedStamina>([](PopupBuyUnlimitedStamina& popup) { popup.Show("ui_header"); }),
        Opens<PopupChangeName>([](PopupChangeName& popup) { popup.Show({}); }),
        Opens<PopupLoginSelect>([](PopupLoginSelect& popup) { popup.Show({}); }),
        Opens<PopupEnterReferralCode>([](PopupEnterReferralCode& popup) { popup.Show({}); }),
        Opens<PopupWeeklyGift>([](PopupWeeklyGift& popup) { popup.ShowDetail(); }),
        Opens<PopupMiniEventOffer>([](PopupMiniEventOffer& popup) { popup.Show(MiniEventType::Monopoly); }),
        Opens<PopupBuyX2Offer>([](PopupBuyX2Offer& popup) { popup.Show({.title = "X2"}, {}); }),
        Opens<PopupEquipmentScrap>(
            [](PopupEquipmentScrap& popup) { popup.Show(DBHelper::GetPlayerEquipmentItemByUid("coat"), {}); }),
        Opens<PopupAlchemyStoneDetail>([](PopupAlchemyStoneDetail& popup) {
            // The stone that the constructor gave the player under this uid.
            popup.Show(DBHelper::GetPlayerAlchemyItemByUid("thunder"), false, {}, true);
        }),
        Opens<PopupFeedback>([](PopupFeedback& popup) { popup.Show({}); }),
        Opens<PopupRate>([](PopupRate& popup) { popup.ShowRate({}); }),
        Opens<PopupGuideText>([](PopupGuideText& popup) { popup.Show("The rules."); }),

        Opens<PopupEquipmentDetail>([](PopupEquipmentDetail& popup) {
            popup.Show(DBHelper::GetPlayerEquipmentItemByUid("coat"), false, {}, true);
        }),
        Opens<PopupChestSelectItem>(
            [&](PopupChestSelectItem& popup) { popup.Show(ChestSelectItemType::Equipment, chest, true); }),
        Opens<PopupInterRewards>([](PopupInterRewards& popup) { popup.ShowReward("game_lose", {}); }),
        {[] {
            PopupStamina::Show("ui_header", {});
            return NameOf<PopupStamina>();
        }},
        Opens<PopupHiddenTreasure>([](PopupHiddenTreasure& popup) {
            // Handed a made-up room of world 2 and a result with a blank offer, so no chest has to
            // stand in the run.
            popup.Show(ShareCopy(RoomModel{.m_WorldID = 2}),
                       ShareCopy(TreasureResult{.offer = MakeShared<OfferData>()}), {}, {0, 0});
        }),
        Opens<PopupAdBoost>([](PopupAdBoost& popup) { popup.Show(2, DBHelper::GetList<DBAdBoost>().front(), {}); }),
        Opens<PopupBlessing>([](PopupBlessing& popup) { popup.Show(BlessingType::Magnet); }),
        Opens<PopupBuySpeedUp>([](PopupBuySpeedUp& popup) { popup.Show("3", {}); }),
        // The offers and the hero for hire refuse a close for their first second, so that a tap meant for what lay
        // under them is lost; the bonus for an advert shows its close after a second and a half.
        {[] {
             // Takes the last hero in the list, so at least one hero config must be loaded.
             PopupHireHero::getInstance().Show(DBHelper::GetListHeroConfigs().back(), {});
             return NameOf<PopupHireHero>();
         },
         kCloseGuard},
        {[] {
             // The close appears after one and a half seconds, so a settle time of 2 leaves half a
             // second to spare.
             PopupWatchAdReward::getInstance().Show("close_key", MakeShared<OfferData>(), {});
             return NameOf<PopupWatchAdReward>();
         },
         2},
        {[] {
             PopupOffer::getInstance().Show(DBHelper::GetShopItemByNameCode("OfferTest"), false);
             return NameOf<PopupOffer>();
         },
         kCloseGuard},
        {[] {
             // Needs the epic coat, not the one of rarity 1 that the detail and scrap popups use.
             PopupOfferMerge::getInstance().Show(DBHelper::GetDBPlayerEquipmentFromDB("epic_coat"));
             return NameOf<PopupOfferMerge>();
         },
         kCloseGuard},
        {[] {
             // The order counts: the level is written first, then the check is made with 1000, and
             // Show comes last. Show is told nothing about the offer, so it depends on what the
             // two steps before it have left behind.
             DBHelper::GetGameData()->level = 6;
             OfferGoldUtils::CheckValidOfferGold(1000);
             PopupOfferGold::getInstance().Show();
             return NameOf<PopupOfferGold>();
         },
         kCloseGuard},
        {[] {
             // Raises the level from the 6 set by the case before. It is not put back, so the
             // cases below run at level 50.
             DBHelper::GetGameData()->level = 50;
             PopupOfferAdHero::getInstance().Show();
             return NameOf<PopupOfferAdHero>();
         },
         kCloseGuard},
        {[] {
            PopupPurchaseRemoveAd::Show("home", {});
            return NameOf<PopupPurchaseRemoveAd>();
        }},
        // Both wait for the local backend under the loading overlay, which holds the key back.
        {[this] {
            // The settle time starts only once this lambda returns, so the wait for the overlay
            // belongs in here. Otherwise the half second could run out before the reply came, and
            // the key would be pressed while the overlay still holds it back.
            PopupEndlessLeaderboard::getInstance().Show();
            EXPECT_TRUE(RunUntil([] { return !PopupLoading::getInstance().IsBlocking(); }));
            return NameOf<PopupEndlessLeaderboard>();
        }},
        {[] {
            // Written before Show, so that the popup opens for a player who already has this
            // property set.
            DBHelper::SetUserProperty("is_first_time_open_WhackAMole", "1");
            PopupWhackAMole::getInstance().Show();
            return NameOf<PopupWhackAMole>();
        }},
        {[this] {
            // Goes through the handler of the offer's button, which fetches before it shows, so it
            // too returns only when the overlay has stopped blocking. It relies on the season
            // event that the constructor set running.
            PopupSeasonEventOffer::OnClickSeasonEventOffer();
            EXPECT_TRUE(RunUntil([] { return !PopupLoading::getInstance().IsBlocking(); }));
            return NameOf<PopupSeasonEventOffer>();
        }},
        Shows<PopupSeasonEventSpin>(),
        {[] {
            PopupError::Show("The line dropped.", "Error", "OK", {});
            return NameOf<PopupError>();
        }},
        {[] {
            PopupSettings::ShowSettings(false);
            return NameOf<PopupSettings>();
        }},
        {[] {
             // A small result of 100 gold gives the reveal something to show.
             auto reward = MakeShared<ChestResultData>();
             reward->gold = 100;
             // Made afresh by Create and not taken from getInstance, so NameOf is no help and the
             // name is spelled out below. It must follow the template if that is ever renamed.
             PopupChestOpen::Create().ShowAnimReveal("result", reward, {}, 0);
             return std::string("PopupChestOpen");
         },
         3},
        {[this] {
            // The card stands in for the video and comes up in its own time, so the case waits
            // until it is shown before giving its name.
            TKAdUtils::ShowRewardedVideo("close_key", {});
            EXPECT_TRUE(RunUntil([] { return IsShown("AdPlaceholderCard"); }));
            return NameOf<AdPlaceholderCard>();
        }},
        Opens<PopupTestPerk>([](PopupTestPerk& popup) { popup.Show({}, {}, {}, {}); }),
        Opens<PopupTestWeapon>([](PopupTestWeapon& popup) { popup.Show({}, {}, {}, {}); }),
        Opens<PopupBlackMarket>([](PopupBlackMarket& popup) { popup.Show("MerchantStory", {}, {}, {}, {}); }),
        // Off the step at which the always-fast offer opens over it.
        Opens<PopupSpeedUp>([](PopupSpeedUp& popup) {
            DBHelper::Progress().count_buy_speed_up = 1;
            popup.Show({}, {}, {});
        }),
        {[] {
            PopupSettingInGame::ShowSettings(true);
            return NameOf<PopupSettingInGame>();
        }},
        // Its close gives the run up, so it comes last.
        Opens<PopupRevive>([](PopupRevive& popup) { popup.Show("close_key", {}, {}, {}, 5, 0); }),
    };
    // Taken from the templates and not from the table, which is how a popup that nobody added to
    // the table comes to light.
    std::set<std::string> untried = WithCloseButtons();
    // Without this floor, an empty list of templates would make the last check pass with nothing
    // proved. It is fatal, so with 80 names or fewer no popup is opened at all.
    ASSERT_GT(untried.size(), 80U) << "the popups of the whole game";
    for (const Case& item : cases) {
        // The name is known only after opening, so the trace starts one line later. A failure
        // inside open, such as a wait that runs out, is reported without it.
        const std::string name = item.open();
        SCOPED_TRACE(name);
        // Crossed off before the checks, so a popup that fails them is reported for that alone and
        // not as untried as well. Erasing a name that is not in the set does nothing.
        untried.erase(name);
        RunSeconds(item.settle);
        // Also catches a popup that never opened. Its count is 0 and fails here, while the check
        // after the key would pass, since a popup that is not there is not shown.
        EXPECT_GT(ReachableCloseButtons(name), 0) << "open, with its close button in reach";
        PressKey(Key::Escape);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsShown(name));
        // The checks in this loop are not fatal, so one stubborn popup does not stop the rest. It
        // is tapped shut only when the key has failed, and the failure already stands whether or
        // not the tap works.
        if (IsShown(name)) TapClose(name);
    }
    // The matcher prints the names left over. A new template with a close button and no row in the
    // table shows up here by name.
    EXPECT_THAT(untried, testing::IsEmpty()) << "popups with a close button that the table does not open";
}

}  // namespace
