/*
 * Presents the hero on offer and turns watched videos into that hero. TriggerOffer opens the popup
 * by itself at intervals, while the home button calls Show directly; both pass the same gate. Show
 * fixes the hero in m_HeroAd and UpdateUI draws everything from it, including a live, dancing
 * figure and the skill at one evolve stage. Each rewarded video adds a view through
 * OfferAdHeroUtils, and the one that meets the requirement closes the popup and starts the claim.
 */
#include "shop/ad_hero/popup_offer_ad_hero.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_skills.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/offers/offer_timers.h"
#include "data/save/progress.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"
#include "shop/ad_hero/offer_ad_hero_utils.h"
#include "shop/hire_hero/popup_hire_hero.h"
#include "shop/offers/offer_window.h"

using namespace OfferViews;

namespace {

constexpr const char* kAnimations = PopupHireHero::kOfferAnimations;

const std::vector<int>& EvolveLevels(const DBHeroConfig& hero) {
    // Static, because the function returns a reference that has to outlive the call when the hero
    // has no perk.
    static const std::vector<int> none;
    return hero.perk ? hero.perk->evolve_levels : none;
}

}  // namespace

bool PopupOfferAdHero::TriggerOffer() {
    if (!OfferAdHeroUtils::CanShowAdHero()) return false;
    const DateTime now = MyTimeManager::Now();
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(OfferAdHeroUtils::kKey);
    // With the default of 10, a popup opened by itself at 12:00 is held back at 12:09 and may come
    // again at 12:10. Without a stored time it opens at once.
    if (last && (now - *last).TotalMinutes() < DBHelper::GetConfigInt("offer_ad_hero_interval", 10)) return false;
    getInstance().Show();
    // Only this path stores the time, so opening the popup from the button does not delay the next
    // one.
    DBHelper::SetOfferPopupTime(OfferAdHeroUtils::kKey, now);
    DBHelper::SaveProgress();
    return true;
}

void PopupOfferAdHero::Show() {
    // The button may outlive its offer, so the gate is tested here as well.
    if (!OfferAdHeroUtils::CanShowAdHero()) {
        CloseNow();
        return;
    }
    // Set before UpdateUI, which loads this stage; otherwise a new hero would open at the stage
    // last viewed.
    current_skill_level_display = 1;
    m_HeroAd = OfferAdHeroUtils::GetCurrentAdHero();
    BeginShowing("");
    UpdateUI();
}

void PopupOfferAdHero::UpdateUI() {
    if (!m_HeroAd) return;
    SetText(txtTimeLeft, OfferAdHeroUtils::Window().GetTimeRemainDisplay());
    UpdateAdText();
    SetText(txtHeroName, m_HeroAd->hero_name);
    LoadSkill(current_skill_level_display);
    const std::string asset = m_HeroAd->data ? m_HeroAd->data->hire_offer_asset : "";
    // Comes before the asset test because the figure does not depend on the offer's picture: a
    // hero without an asset is still shown.
    ShowHeroFigure();
    if (asset.empty()) return;
    if (bg) GameUtils::LoadHomeOfferItemBG(*bg, asset);
    ShowOfferAnimation(m_AnimOffer, bg, kAnimations + asset);
}

void PopupOfferAdHero::ShowHeroFigure() {
    const std::string& name = m_HeroAd->hero_name_code;
    // The node carries the hero's code as its name, set below, so a refresh for the same hero
    // keeps the figure and its dance going.
    if (m_HeroFigure && m_HeroFigure->GetNode().Name() == name) return;
    if (m_HeroFigure) m_HeroFigure->GetNode().Destroy();
    // Cleared at once, so that the returns below do not leave a reference to the destroyed figure.
    m_HeroFigure = {};
    const Shared<HeroModel> hero = DBHelper::GetHeroByNameCode(name);
    if (!hero || !m_HeroStage) return;
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*hero).As<HeroController>();
    if (!prefab) return;
    HeroController& figure = prefab.Instantiate({.position = Vec2{0, 0}, .parent = &*m_HeroStage});
    figure.GetNode().SetName(name);
    figure.SetHeroData(*hero, false);
    // The figure is a full combat hero, and its blood bar has no use in a shop window.
    if (figure.m_BloodBar) figure.m_BloodBar->GetNode().SetActive(false);
    figure.ReLoadSkinData();
    figure.DoDance();
    m_HeroFigure = figure;
}

void PopupOfferAdHero::UpdateAdText() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !m_HeroAd) return;
    const int need = OfferAdHeroUtils::GetAdHeroViewRequirement(*gameData);
    SetText(txtViews, fmt::format("{}/{}", OfferAdHeroUtils::GetViews(), need));
    std::string desc = LanguageUtils::GetLocalizeString("offer_ad_hero_desc", "Watch {TIMES} videos to get {HERO}!",
                                                        LanguageCategory::Shop);
    // The numbers go in after translation, so each language can place them freely: with a need of
    // 5, the default text becomes "Watch 5 videos to get" and the hero's name.
    desc = StringUtils::Replace(StringUtils::Replace(desc, "{TIMES}", std::to_string(need)), "{HERO}",
                                m_HeroAd->hero_name);
    SetText(txtDesc, desc);
}

// Shows the skill at one evolve level, which is a value from the hero's list and not an index.
// With levels 1, 3 and 5, asking for 3 gives position 1 and level 3, and both arrows show; at 5
// the next arrow goes, at 1 the previous one.
void PopupOfferAdHero::LoadSkill(int evolve) {
    // Hidden first, so that a hero without a skill, or a skill without an icon, leaves the panel
    // hidden.
    ShowIf(panelSkill, false);
    if (!m_HeroAd || !m_HeroAd->perk || EvolveLevels(*m_HeroAd).empty()) return;
    const std::vector<int>& levels = EvolveLevels(*m_HeroAd);
    PerkType type = ParseEnum<PerkType>(m_HeroAd->perk->skill_name).value_or(PerkType::None);
    const auto at = std::ranges::find(levels, evolve);
    size_t position = 0;
    int level = 0;
    if (at != levels.end()) {
        if (type == PerkType::None) return;
        position = static_cast<size_t>(at - levels.begin());
        level = evolve;
    } else {
        type = PerkType{};
    }
    if (const Sprite icon = DBHelper::LoadIconHeroSkill(type, level)) {
        ShowIf(panelSkill, true);
        if (imgSkill) imgSkill->SetSprite(icon);
        // The text keys are the skill's enum name with the level directly behind it, and the
        // description adds "desc_" in front.
        const std::string name = fmt::format("{}{}", EnumName(type), level);
        SetText(txtSkillName, LanguageUtils::GetLocalizeShort(name, LanguageCategory::Hero));
        SetText(txtSkillDesc, LanguageUtils::GetLocalizeShort("desc_" + name, LanguageCategory::Hero));
    }
    // The arrows look this value up in the list to find their neighbour, so it has to be the level
    // just loaded.
    current_skill_level_display = level;
    ShowIf(btnSkillNext, position + 1 < levels.size());
    ShowIf(btnSkillPrev, position > 0);
    SetText(txtEvolve, StringUtils::Replace(LanguageUtils::GetLocalizeShort("StarSkillDesc", LanguageCategory::Hero),
                                            "{x}", std::to_string(level)));
}

void PopupOfferAdHero::NextHeroSkillLevel() {
    if (!m_HeroAd) return;
    const std::vector<int>& levels = EvolveLevels(*m_HeroAd);
    const auto at = std::ranges::find(levels, current_skill_level_display);
    const size_t position = at == levels.end() ? 0 : static_cast<size_t>(at - levels.begin());
    // Stops at the last stage: with levels 1, 3 and 5, a tap at 3 loads 5 and a tap at 5 does
    // nothing.
    if (position + 1 < levels.size()) LoadSkill(levels[position + 1]);
}

void PopupOfferAdHero::PrevHeroSkillLevel() {
    if (!m_HeroAd) return;
    const std::vector<int>& levels = EvolveLevels(*m_HeroAd);
    const auto at = std::ranges::find(levels, current_skill_level_display);
    // The test against begin guards the step back, since nothing stands before the first level.
    if (at != levels.end() && at != levels.begin()) LoadSkill(*(at - 1));
}

void PopupOfferAdHero::OnClickWatchAd() {
    if (!m_HeroAd) return;
    // The loading cover stays up over the advert; OnWatched takes it down first, whether or not
    // the video was rewarded.
    PopupLoading::Show("Loading");
    TKAdUtils::ShowRewardedVideo("watch_ad_claim_hero", Bind(this, [this](bool rewarded) { OnWatched(rewarded); }));
}

Task<> PopupOfferAdHero::OnWatched(bool rewarded) {
    PopupLoading::Hide();
    if (!rewarded) co_return;
    // Short of the requirement, the popup stays open and only its texts change, ready for the next
    // video.
    if (!OfferAdHeroUtils::AddView()) {
        UpdateAdText();
        co_return;
    }
    // The popup closes before the claim is awaited, because marking the claim retires the hero
    // that it shows.
    CloseNow();
    co_await ClaimTail::Claim(OfferAdHeroUtils::Claim());
}
