// Taking the home scene to a feature: the go-to buttons of quests, mail, events and the how-to-get rows end here; and
// which bottom-bar button shows which tab.

#include "home/features/game_features_utils.h"
#include "home/features/home_features.h"
#include "home/scene/scene_home.h"
#include "home/topup/top_up_popups.h"

namespace {

// The features with a button on the home go where their button does.
void Press(GameFeature feature, SceneHome& home) {
    if (const HomeFeature* row = HomeFeatures::Find(feature); row && row->press) (home.*row->press)();
}

}  // namespace

namespace GameFeaturesUtils {

void GoToFeature(GameFeature feature) {
    using enum GameFeature;
    if (feature == Stamina) return PopupStamina::Show("", {});
    SceneHome* home = SceneHome::instance();
    if (!home) return;
    switch (feature) {
        case StoryMode:
            home->OnClickBattle();
            return home->OnClickToMainStory();
        case ChallengeMode:
            return home->OnClickTrials();
        case Shop:
        case ShopChest:
            return home->OnClickShop();
        case ShopOffer:
            return home->OnClickShop(ShopCategory::Offers);
        case ShopSupply:
            return home->OnClickShop(ShopCategory::SpecialChest);
        case ShopHeroShard:
            return home->OnClickShop(ShopCategory::HeroShard);
        case Loadout:
        case UpgradeHero:
        case FuseEquipment:
            return home->OnClickEquipment();
        case Talent:
            return home->OnClickEvolve();
        case ChapterChest:
            return home->OnClickChapterChest();
        case Mail:
            return home->ClickMail();
        case GrowthFund:
            return home->OnClickGrowthFund();
        case LimitedOffer:
            return home->OnClickFeature_LimitedOffer();
        // The daily events' hub holds the gold mine, the boss raid and the mini events.
        case GoldMine:
        case BossRaid:
        case Monopoly:
        case WhackAMole:
            return Press(DailyEvent, *home);
        case QuickPatrol:
            return Press(Patrol, *home);
        // The calendar opens from its own button, and by itself once a day.
        case DailyReward:
            return;
        default:
            return Press(feature, *home);
    }
}

bool IsOnSameTabTutorial(std::string_view tab_button, SceneHome::HomeSubScreen homeSubScreen) {
    using enum SceneHome::HomeSubScreen;
    switch (homeSubScreen) {
        case Talent:
            return tab_button == "BtnTalent";
        case Shop:
            return tab_button == "BtnShop";
        case Loadout:
            return tab_button == "BtnLoadout";
        case Challenge:
            return tab_button == "BtnChallengeMode";
        case Battle:
            return tab_button == "BtnBattle";
        default:
            return false;
    }
}

}  // namespace GameFeaturesUtils
