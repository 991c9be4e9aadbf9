/*
 * Decides whether a hire can be offered, shows the hero with stats worked out from the hero in
 * use, and turns a watched advert into a hire for the coming run. Show fills the view and holds
 * the close back for a second; OnClickHireAd leads to OnHireAdDone, which marks the run state,
 * saves and closes. Both ways out meet in Hide, where the caller's callback runs once. The run
 * state is therefore written before Hide, as the callback may start the run from it.
 */
#include "shop/hire_hero/popup_hire_hero.h"

#include <cmath>

#include "analytics/ads/tk_ad_utils.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/images/remote_image.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/slots/item_hero.h"
#include "rules/field/run_field.h"
#include "rules/field/state/run_state.h"
#include "shop/hire_hero/hire_hero_utils.h"
#include "shop/offers/offer_popup.h"

namespace {

// Long enough that a tap meant for the screen below does not close the offer unseen.
constexpr float kSecondsBeforeClosing = 1;

// Config rows can be null or lack their data; such rows count as not hireable.
bool IsHireable(const Shared<DBHeroConfig>& config) {
    return config && config->data && config->data->can_be_hired > 0;
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Rounds down, so 129.9 shows as 129.
std::string Whole(float value) {
    return fmt::format("{}", static_cast<int64_t>(std::floor(value)));
}

}  // namespace

bool PopupHireHero::CheckCanShow() {
    const GameConfigManager& config = GameConfigManager::getInstance();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // The save is tested here because the level check below and the day's reset both read through
    // it.
    if (!config.CF_ENABLE_HERO_FOR_HIRE || !gameData) return false;
    if (UserData::GetBestWorld() < config.CF_UNLOCK_HIRE_HERO_CHAPTER) return false;
    if (gameData->level < config.CF_UNLOCK_HIRE_HERO_LEVEL) return false;
    if (DBHelper::GetListPlayerHeros().size() != 1) return false;
    // Has to come before the count is read: yesterday's 3 of 3 would otherwise refuse today's
    // first offer. This means that a mere check can write the save.
    HireHeroUtils::CheckHireHeroTime();
    if (gameData->data->hire_hero_time >= HireHeroUtils::GetDailyHireHeroTime()) return false;
    return std::ranges::any_of(DBHelper::GetListHeroConfigs(), IsHireable);
}

void PopupHireHero::Show(const Shared<DBHeroConfig>& hero, Action<> onClosePopup) {
    if (!hero || !hero->data) {
        m_OnClosePopup = std::move(onClosePopup);
        // Hide returns early while m_CanClose is false, and the callback would then not run.
        m_CanClose = true;
        return Hide();
    }
    SingletonPopup::Show();
    m_HeroForHireConfig = hero;
    m_OnClosePopup = std::move(onClosePopup);
    UpdateUI();
    m_CanClose = false;
    if (m_AnimShow) m_AnimShow->StartAnim(true);
    CallFuncDelay::CallFunc(kSecondsBeforeClosing, true, Bind(this, [this] { m_CanClose = true; }));
    if (m_AnimShowClose) m_AnimShowClose->StartAnim(true);
}

void PopupHireHero::UpdateUI() {
    const int perDay = HireHeroUtils::GetDailyHireHeroTime();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const int used = gameData ? gameData->data->hire_hero_time : 0;
    // With 3 a day and 1 used the label reads 2/3: the chances left, not those taken.
    SetText(txtPlaytime,
            fmt::format("{}: {}/{}", LanguageUtils::GetLocalizeShort("chance_today", LanguageCategory::SeasonEvent),
                        perDay - used, perDay));
    SetHireHeroStat();
    const std::string& asset = m_HeroForHireConfig->data->hire_offer_asset;
    // Name, stats and chances are set by now, so a row without an art name still shows them.
    if (asset.empty()) return;
    if (bg) GameUtils::LoadHomeOfferItemBG(*bg, asset);
    OfferViews::ShowOfferAnimation(m_AnimOffer, bg, kOfferAnimations + asset);
}

void PopupHireHero::SetHireHeroStat() {
    // The hired hero's own stats, class and skill, at the level, stars and gear of the hero in use.
    const Shared<HeroModel> own = RunField::State().LoadHeroData();
    // Without a hero in use there is nothing to take level, stars and gear from, so the hero is
    // built from its config row alone.
    const Shared<HeroModel> hired = own ? DBHelper::GetHiredHero(*own, m_HeroForHireConfig->hero_name_code)
                                        : DBHelper::GetHeroFromConfig(m_HeroForHireConfig);
    if (!hired) return;
    hired->m_IsUnlock = true;
    const Shared<HeroModel> computed = hired->CalcStats();
    const OrderedMap<std::string, float> stats = computed->GetStatHeroOnly();
    SetText(txtATK, Whole(stats.GetOr("atk")));
    SetText(txtHP, Whole(stats.GetOr("hp")));
    if (m_ItemHero) m_ItemHero->SetHeroData(computed);
    SetText(txtHeroName, computed->m_Name);
}

void PopupHireHero::OnClickHireAd() {
    if (!m_HeroForHireConfig) return;
    // Stays up until OnHireAdDone, which takes it down before it looks at the result, so an advert
    // broken off returns the player to the offer.
    PopupLoading::Show("Loading");
    TKAdUtils::ShowRewardedVideo("hire_hero", Bind(this, &PopupHireHero::OnHireAdDone));
}

void PopupHireHero::OnHireAdDone(bool rewarded) {
    PopupLoading::Hide();
    if (!rewarded || !m_HeroForHireConfig) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    ++gameData->data->hire_hero_time;
    RunState& run = RunField::State();
    run.m_IsUsingHiredHero = true;
    run.m_HiredHeroNameCode = m_HeroForHireConfig->hero_name_code;
    DBHelper::SaveGameData(gameData);
    TaskCreator::AddTaskUpdateGameData();
    // The reward may arrive while the first second still runs, when Hide would refuse to close.
    m_CanClose = true;
    Hide();
}

void PopupHireHero::Hide() {
    if (!m_CanClose) return;
    SingletonPopup::Hide();
    // Once: the run starts only from the first way out.
    const Action<> close = std::exchange(m_OnClosePopup, {});
    // The popup is already hidden here, so an error from the callback is logged and does not reach
    // whoever called Hide, be it a tap or the advert's result.
    try {
        CallIfSet(close);
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}
