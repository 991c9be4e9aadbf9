/*
 * Presents heroes just unlocked or evolved: a line of dancing figures, their names, the stars and
 * a button to go on. Both Show overloads meet in the list version, which sets the titles, places
 * the figures and lets StartShow bring them in after a short delay. ClickOk runs the stored action
 * and closes the popup. ShowAsync wraps this for coroutines by making that action the answer, and
 * a callback registered at startup lets reward reveals use it.
 */
#include "loadout/heroes/popup_unlock_hero2.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "rewards/reveal/reward_shower.h"

namespace {

constexpr float kSpacing = 1.7f;
// The figures rise in after this much of the show.
constexpr float kPreviewDelay = 0.3f;

// Upper case is applied after the lookup, so translated words and the fallback are treated alike.
std::string Upper(std::string_view term, std::string_view fallback) {
    return StringUtils::ToUpper(LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Default));
}

}  // namespace

// Reads m_PopupType, so the type must be set first. A type other than UnlockHero gets the evolve
// wording.
void PopupUnlockHero2::ShowTitles() {
    const bool unlock = m_PopupType == PopupType::UnlockHero;
    if (txtLabel) txtLabel->SetText(unlock ? Upper("unlock_hero", "New Hero") : Upper("evolve_success", "Evolve Hero"));
    if (lbButton) lbButton->SetText(unlock ? Upper("claim", "Claim") : Upper("OK", "OK"));
}

void PopupUnlockHero2::Show(PopupType type, Action<> next, const Shared<DBPlayerHero>& hero, float powerIncrease,
                            float totalPower) {
    Show(type, std::move(next), std::vector<Shared<DBPlayerHero>>{hero}, powerIncrease, totalPower);
}

void PopupUnlockHero2::Show(PopupType type, Action<> next, const std::vector<Shared<DBPlayerHero>>& heroes, float,
                            float) {
    m_PopupType = type;
    ShowTitles();
    actionNext = std::move(next);
    SingletonPopup::Show();
    // The popup is a singleton, so figures from an earlier showing are cleared before new ones are
    // added.
    if (m_HeroStand) m_HeroStand->DestroyChildren();
    std::vector<std::string> names;
    const int count = static_cast<int>(heroes.size());
    for (int i = 0; i < count; ++i) {
        const Shared<HeroModel> hero = DBHelper::GetHeroFromPlayerHero(heroes[i]);
        if (!hero) continue;
        // Holding what it will take into a run, as the roster shows it: the worn weapon, or its own.
        hero->LoadEquipments();
        // The place and the count come from the whole list, so a hero that yields no model leaves
        // a gap and the others keep their places.
        LoadCharacter(*hero, i, count);
        names.push_back(StringUtils::ToUpper(hero->m_Name));
    }
    if (txtName) txtName->SetText(StringUtils::Join(names, ","));
    // The stars follow the first hero alone and never drop below one: evolve 0 shows one star,
    // evolve 3 shows three.
    if (m_Stars && !heroes.empty() && heroes.front()) kit::ShowStars(*m_Stars, std::max(heroes.front()->evolve, 1));
    StartShow();
}

void PopupUnlockHero2::StartShow() {
    if (m_Preview) m_Preview->SetActive(false);
    CallFuncDelay::CallFunc(kPreviewDelay, true, Bind(this, [this] {
                                // Tested again because this runs later than the check made when
                                // the show began.
                                if (m_Preview) m_Preview->SetActive(true);
                            }));
    SoundConfig::getInstance().PlaySoundUnlockNewHero();
}

void PopupUnlockHero2::LoadCharacter(const HeroModel& hero, int index, int count) {
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(hero).As<HeroController>();
    if (!prefab || !m_HeroStand) return;
    // Whole steps from the middle one (an integer half), and half a step more for an even count.
    const int steps = index - (count / 2);
    // Centres the line on the stand. Three heroes give steps -1, 0 and 1, so x is -1.7, 0 and 1.7;
    // two give -1 and 0, moved by half a step to -0.85 and 0.85.
    const float x = (static_cast<float>(steps) + static_cast<float>((count + 1) % 2) * 0.5f) * kSpacing;
    HeroController& unit = prefab.Instantiate({.position = Vec2{x, 0}, .parent = &*m_HeroStand});
    unit.GetNode().SetLocalPosition({x, 0});
    // Runs the animation on real time, so the dance does not depend on the pace of game time.
    if (unit.m_SkeletonAnim) unit.m_SkeletonAnim->m_Clock = Clock::Real;
    unit.SetHeroData(hero, false);
    if (unit.m_BloodBar) unit.m_BloodBar->GetNode().SetActive(false);
    unit.DoAppearAndDance();
}

Task<bool> PopupUnlockHero2::ShowAsync(PopupType type, std::vector<Shared<DBPlayerHero>> heroes, float powerIncrease,
                                       float totalPower) {
    Show(type, Bind(this, [this] { Answer(true); }), heroes, powerIncrease, totalPower);
    co_return co_await Closed();
}

void PopupUnlockHero2::ClickOk() {
    // The action runs before the popup closes, so for ShowAsync the answer is already given when
    // the closing ends its wait.
    CallIfSet(actionNext);
    RemovePopup();
}

namespace {

using namespace kit;

// The stage's other sizes derive from this: the showcase is 520 by 286 and the rays are 364.
constexpr float kStage = 520;

void BuildPopupUnlockHero2(PopupUnlockHero2& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Noti), .gap = 14},
           Heading("NEW HERO", Tone::Reward).Named("TxtLabel").Into(popup.txtLabel),
           Stack(Rays(kStage * 0.7f, palette::kGold.WithAlpha(0.35f)),
                 Showcase({kStage, kStage * 0.55f}, 110, 30).Named("HeroStand").Do([&popup](Node& show) {
                     // LoadCharacter adds the figures to this first child, and Show empties it.
                     popup.m_HeroStand = show.Child(0);
                 }))
               .Named("Preview")
               .Into(popup.m_Preview),
           Title().Outlined().Named("TxtName").Into(popup.txtName), Stars(1).Named("Stars").Into(popup.m_Stars),
           Button("BtnOk", "CLAIM", Tone::Confirm)
               .Named("BtnOk")
               .Into(popup.lbButton)
               .OnTap(popup, &PopupUnlockHero2::ClickOk)
               .With<Utils::EnterButton>());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

GV_TEMPLATE(PopupUnlockHero2::kTemplate, BuildPopupUnlockHero2);

namespace {

// A reward's reveal shows the heroes that it unlocked here.
[[maybe_unused]] const bool kHeroUnlock = (RewardShower::SetHeroUnlock([](std::vector<Shared<DBPlayerHero>> heroes) {
                                               // The comma expression registers this callback
                                               // during static initialisation and then yields true
                                               // for the constant. The popup itself is fetched only
                                               // when a reveal calls back, not at startup.
                                               return PopupUnlockHero2::getInstance().ShowAsync(
                                                   PopupUnlockHero2::PopupType::UnlockHero, std::move(heroes), 0, 0);
                                           }),
                                           true);

}  // namespace
