/*
 * Holds the table of the home's feature buttons and answers questions about it. The table is fixed
 * at compile time, and callers walk it through All or look up one row with Find. IsVisible then
 * decides whether a row's button shows, by the row's own rule or, where it has none, by the unlock
 * gate in GameFeaturesUtils. IsBuilt joins the table with a second list of features that have no
 * row, to tell what the game has from what is still to come. Nothing here keeps state, so each
 * answer follows the rules as they stand at the moment of the call.
 */
#include "home/features/home_features.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/offers/purchase_reward.h"
#include "data/season_event/season_event_manager.h"
#include "events/season/widgets/button_season_event_controller.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "progression/battle_pass/button_battle_pass.h"

namespace {

using Side = HomeFeature::Side;

// Until its gift is taken.
bool FirstPurchaseVisible() {
    // The unlock alone would keep the button up after the gift is taken, so the claim is checked
    // as well.
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::FirstPurchaseReward) &&
           !DBHelper::CheckHasClaimedFirstPurchaseReward();
}

// By the unlock rule itself, as nothing stores this feature's unlock, until the ads are gone.
bool RemoveAdsVisible() {
    return GameFeaturesUtils::CanUnlockFeature(GameFeature::RemoveAds) && !TKAdUtils::CheckRemoveAds();
}

// A row that leaves out `visible` or `decorate` gets the null default, which IsVisible reads as
// "use the unlock". The fields must keep the order in which HomeFeature declares them, or the
// designated initializers don't compile. Left and right rows are mixed, so a caller that fills one
// side has to check `side`. `press` is a pointer to a member function and needs a SceneHome to be
// called on.
constexpr HomeFeature kFeatures[] = {
    {.feature = GameFeature::DailyReward,
     .button = "btnDailyReward",
     .icon = "Images/GameFeatureIcon/icFeature_DailyReward",
     .caption = "DailyReward",
     .side = Side::Left,
     .press = &SceneHome::OnClickDailyReward},
    {.feature = GameFeature::AdRewards,
     .button = "btnAdRewads",
     .icon = "Images/GameFeatureIcon/icFeature_AdRewards",
     .caption = "AdRewardsShort",
     .side = Side::Right,
     .press = &SceneHome::OnClickAdRewards},
    {.feature = GameFeature::FirstPurchaseReward,
     .button = "btnFirstPurchaseReward",
     .icon = "Images/GameFeatureIcon/icFeature_FirstPurchaseReward",
     .caption = "FirstGift",
     .side = Side::Left,
     .visible = FirstPurchaseVisible,
     .press = &SceneHome::ClickFirstPurchaseReward},
    {.feature = GameFeature::RemoveAds,
     .button = "btnRemoveAds",
     .icon = "Images/GameFeatureIcon/icFeature_RemoveAds",
     .caption = "NoAds",
     .side = Side::Right,
     .visible = RemoveAdsVisible,
     .press = &SceneHome::OnClickRemoveAds},
    {.feature = GameFeature::DailyMission,
     .button = "btnQuest",
     .icon = "Images/GameFeatureIcon/icFeature_DailyMission",
     .caption = "Quests",
     .side = Side::Left,
     .press = &SceneHome::OnClickDailyQuest},
    {.feature = GameFeature::MonthlyCard,
     .button = "btnMonthlyCard",
     .icon = "Images/GameFeatureIcon/icFeature_MonthlyCard",
     .caption = "MonthlyCardShort",
     .side = Side::Right,
     .press = &SceneHome::OnClickMonthlyCard},
    {.feature = GameFeature::PiggyBank,
     .button = "btnPiggyBank",
     .icon = "Images/GameFeatureIcon/icFeature_PiggyBank",
     .caption = "PiggyBank",
     .side = Side::Left,
     .press = &SceneHome::OnClickPiggyBank},
    {.feature = GameFeature::BattlePass,
     .button = "btnBattlePass",
     .icon = "Images/GameFeatureIcon/icFeature_BattlePass",
     .caption = "BattlePassShort",
     .side = Side::Right,
     .press = &SceneHome::ClickBattlePass,
     .decorate = ButtonBattlePass::Decorate},
    {.feature = GameFeature::Patrol,
     .button = "btnPatrol",
     .icon = "Images/GameFeatureIcon/icFeature_Patrol",
     .caption = "Patrol",
     .side = Side::Right,
     .press = &SceneHome::OnClickPatrol},
    {.feature = GameFeature::InviteFriend,
     .button = "btnInviteFriend",
     .icon = "Images/GameFeatureIcon/icFeature_InviteFriend",
     .caption = "InviteFriend",
     .side = Side::Left,
     .press = &SceneHome::OnClickFeature_InviteFriend},
    {.feature = GameFeature::DailyEvent,
     .button = "btnDailyEvent",
     .icon = "Images/GameFeatureIcon/icFeature_DailyEvent",
     .caption = "DailyEvent",
     .side = Side::Left,
     .press = &SceneHome::OnClickDailyEvent},
    {.feature = GameFeature::BeginnerChallenge,
     .button = "btnBeginnerChallenge",
     .icon = "Images/GameFeatureIcon/icFeature_BeginnerChallenge",
     .caption = "Challenge7Days",
     .side = Side::Right,
     .press = &SceneHome::OnClickBeginerChallenge},
    {.feature = GameFeature::SeasonEvent,
     .button = "_BtnSeasonEvent",
     .icon = "Images/GameFeatureIcon/icFeature_SeasonEvent",
     .caption = "SeasonEventShort",
     .side = Side::Left,
     .visible = SeasonEventManager::CanShowSeasonEventButton,
     .press = &SceneHome::OnclickSeasonEventBtn,
     .decorate = ButtonSeasonEventController::Decorate},
};

// The tabs whose screens the game has, the features whose button lies outside the table (the endless card is on
// the world map, the mini events' on the daily events), and those that are only a tutorial's lesson. The other tabs
// answer "coming soon".
constexpr GameFeature kBuiltTabs[] = {GameFeature::StoryMode,   GameFeature::Shop,          GameFeature::ChapterChest,
                                      GameFeature::Loadout,     GameFeature::Talent,        GameFeature::Alchemy,
                                      GameFeature::GrowthFund,  GameFeature::ChallengeMode, GameFeature::DailyChallenge,
                                      GameFeature::EndlessMode, GameFeature::Monopoly,      GameFeature::WhackAMole,
                                      GameFeature::PlayStory,   GameFeature::FirstDailyRuby};

}  // namespace

namespace HomeFeatures {

// The span looks straight into the constant table, so it stays valid for the whole run and keeps
// the table's order.
std::span<const HomeFeature> All() {
    return kFeatures;
}

// The first row with the feature wins, so a second row for the same feature would never be found
// here. The pointer leads into the constant table and needs no owner. A feature such as Shop,
// which has no row, gives null, so the result must be checked before use.
const HomeFeature* Find(GameFeature feature) {
    for (const HomeFeature& row : kFeatures)
        if (row.feature == feature) return &row;
    return nullptr;
}

// A row's own rule replaces the unlock check and is not added to it. PiggyBank has no rule, so its
// stored unlock decides; FirstPurchaseReward has one, and that rule has to ask for the unlock
// itself. A new rule that forgets to do so shows its button before the feature opens.
bool IsVisible(const HomeFeature& row) {
    return row.visible ? row.visible() : GameFeaturesUtils::IsUnlockedFeature(row.feature);
}

// BattlePass is built because it has a row, Talent because it stands in kBuiltTabs. A feature that
// gets a row needs no entry in the second list, while a new tab without a button does.
bool IsBuilt(GameFeature feature) {
    return Find(feature) || std::ranges::find(kBuiltTabs, feature) != std::end(kBuiltTabs);
}

}  // namespace HomeFeatures
