/*
 * Keeps the hero roster popup in step with the selected hero: its stats, skill, bonus rows and the
 * controls that match its state. Selection runs through OnSelectHero, which stores a clone of the
 * hero, hands another to the run data and the save, then redraws through UpdateHeroUIDetail. That
 * redraw first hides what depends on the hero's state, after which UpdateUIHeroUpgradeStatus shows
 * either the owned or the unlock controls. Shop events call only this last step, so it must also
 * work without a new selection. The widget references may be null, and the small helpers skip
 * those that are.
 */
#include "loadout/heroes/popup_heroes.h"

#include <cmath>

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/hero_skills.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "loadout/equipment/ui_equipment.h"
#include "loadout/heroes/hero_bonus_rows.h"
#include "loadout/heroes/hero_grid.h"
#include "rules/heroes/hero_status.h"
#include "run/state/game_data_manager.h"
#include "shop/purchase/store_purchase.h"

namespace {

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A maximum below 1 gives a full bar and avoids a division by zero. The cast makes the division
// fractional, so 30 of 40 fills 0.75, and the cap keeps 50 of 40 at 1.
void Fill(const Ref<UiImage>& bar, int current, int maximum) {
    if (bar) bar->SetFillAmount(maximum < 1 ? 1 : std::min(1.0f, static_cast<float>(current) / maximum));
}

Shared<DBHeroConfig> ConfigOf(const HeroModel& hero) {
    return DBHelper::GetHeroConfigByNameCode(hero.m_NameCode);
}

}  // namespace

// Both events end in UpdateUIHeroUpgradeStatus, so prices and notices are worked out again after
// the player's money may have changed while the popup stayed open.
void PopupHeroes::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE, &PopupHeroes::OnShopClose);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD, &PopupHeroes::OnBuyMoreGold);
}

void PopupHeroes::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

// The grid's callback is bound before its list is loaded, so a card already has its handler when
// it appears. The hero tab is chosen first, because the popup may have been left on the other tab.
void PopupHeroes::Show() {
    SingletonPopup::Show();
    const Shared<HeroModel> current = DBHelper::GetCurrentHero();
    ClickTabHero();
    if (m_Grid) m_Grid->m_OnSelectHero = Bind(this, &PopupHeroes::OnSelectHero);
    LoadListHeroes(true, "");
    if (current) OnSelectHero(current);
}

// The equipment screen is reloaded because the current hero may have changed while the roster was
// open.
void PopupHeroes::Hide() {
    if (m_Grid) m_Grid->DestroyPreview();
    if (uiEquipment) uiEquipment->DoReloadEquipment(true);
    SingletonPopup::Hide();
}

void PopupHeroes::LoadListHeroes(bool firstTime, std::string selectedHeroId) {
    if (m_Grid) m_Grid->LoadListHeroes(firstTime, std::move(selectedHeroId));
}

void PopupHeroes::ReloadListHeroes() {
    if (m_Grid) m_Grid->ReloadListHeroes();
}

// Null is ignored and the old selection stays. Equipment is loaded before cloning, so both clones
// are taken from a model that has it. The popup and the run get separate clones, since
// ShowUnlocked later writes to the popup's own.
void PopupHeroes::OnSelectHero(Shared<HeroModel> hero) {
    if (!hero) return;
    current_skill_level_display = 1;
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    // The hero's pack is found by a naming rule: name code "X" looks for the shop item "Hero_X".
    // ShowUnlockStatus and ClickUnlockHeroByIAP both check the result for null before using it.
    m_CurShopItemHeroSelect = DBHelper::GetShopItemByNameCode("Hero_" + hero->m_NameCode);
    GameDataManager& run = GameDataManager::getInstance();
    run.m_CurHero = hero->Clone();
    run.m_Hero_UID = hero->m_PlayerHeroUId;
    if (m_Grid) m_Grid->ShowHero(*hero);
    GamePlayerPrefs::SaveCurHeroID(hero->m_PlayerHeroUId);
    (void)OfflineLogic::CheckLevelUpStatus(*hero);
    UpdateHeroUIDetail();
    ReloadListHeroes();
}

// The order matters: buttons, unlock panel and bonus rows are hidden first, and
// UpdateUIHeroUpgradeStatus then shows those that apply. Without the hiding, controls of the
// previously selected hero would stay on screen.
void PopupHeroes::UpdateHeroUIDetail() {
    if (!m_CurHeroSelect) return;
    const Shared<HeroModel> computed = m_CurHeroSelect->CalcStats();
    const OrderedMap<std::string, float> own = computed->GetStatHeroOnly();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    SetText(txtName, m_CurHeroSelect->m_Name);
    // Attack and health come from the hero-only stats and are rounded down, so 123.9 reads 123.
    SetText(txtAtk, fmt::format("{}", static_cast<int64_t>(std::floor(own.GetOr("atk")))));
    SetText(txtHp, fmt::format("{}", static_cast<int64_t>(std::floor(own.GetOr("hp")))));
    SetText(txtLevel, LocaleFormat::LevelOf(m_CurHeroSelect->m_Level, gameData ? gameData->level : 0));
    if (imgClass) imgClass->SetSprite(GameUtils::LoadHeroClassIcon(m_CurHeroSelect->m_HeroClass));
    for (const Ref<Node>& node : {btnLevelUp, panelUnlock, btnEvolve}) ShowIf(node, false);
    if (txtUnlockGuide) txtUnlockGuide->GetNode().SetActive(false);
    ResetUILevelBonus();
    ResetUIEvolveBonus();
    UpdateUIHeroUpgradeStatus();
    // Each redraw opens the skill at star level 1, whatever level was being browsed before.
    LoadSkill(*computed, 1);
}

// Rows are reused between heroes, so all are hidden before a hero with fewer bonuses fills only
// the first ones.
void PopupHeroes::ResetUILevelBonus() {
    for (const Ref<HeroUnlockLevelBonus>& row : listLevelBonus)
        if (row) row->GetNode().SetActive(false);
}

void PopupHeroes::ResetUIEvolveBonus() {
    for (const Ref<HeroEvolveBonus>& row : listEvolveBonus)
        if (row) row->GetNode().SetActive(false);
}

// Bonuses and rows are paired by index up to the shorter list, so surplus bonuses are not shown
// and surplus rows stay hidden. A level bonus counts as reached from its own level on: one set at
// level 10 is reached at 10 and 12, not at 9.
void PopupHeroes::UpdateUIHeroUpgradeStatus() {
    if (!m_CurHeroSelect) return;
    const HeroModel& hero = *m_CurHeroSelect;
    if (const Shared<DBHeroConfig> config = ConfigOf(hero); config && config->data) {
        const auto& levels = config->data->level_stat_bonus;
        for (size_t i = 0; i < std::min(levels.size(), listLevelBonus.size()); ++i) {
            listLevelBonus[i]->UpdateUI(levels[i], hero.m_Level >= levels[i].level);
            listLevelBonus[i]->GetNode().SetActive(true);
        }
        const auto& stars = config->data->evolve_stat_bonus;
        for (size_t i = 0; i < std::min(stars.size(), listEvolveBonus.size()); ++i) {
            // Index 0 stands for star 1, so a hero with m_Evolve 2 has the rows at indexes 0 and 1
            // reached and the rest not.
            const int star = static_cast<int>(i) + 1;
            listEvolveBonus[i]->UpdateUI(stars[i], star, hero.m_Evolve >= star);
            listEvolveBonus[i]->GetNode().SetActive(true);
        }
    }
    // Ownership is decided by looking up the player's record, not by a flag on the selected clone.
    if (DBHelper::GetDBPlayerHeroByNameCode(hero.m_NameCode)) {
        ShowOwnedStatus(hero);
    } else {
        ShowUnlockStatus(hero);
    }
}

// Leaves panelUnlock alone and relies on UpdateHeroUIDetail having hidden it at selection.
void PopupHeroes::ShowOwnedStatus(const HeroModel& hero) {
    ShowIf(btnLevelUp, true);
    ShowIf(panelLevelUp, true);
    ShowIf(panelEvolveCost, true);
    const HeroLevelUpStatus status = OfflineLogic::CheckLevelUpStatus(hero);
    SetText(txtGold, std::to_string(status.gold_require));
    SetText(txtRuby, std::to_string(status.ruby_require));
    ShowIf(rubyPrice, status.ruby_require > 0);
    SetText(txtMaterial, fmt::format("{}/{}", status.current_element, status.element_require));
    Fill(imgMaterialFill, status.current_element, status.element_require);
    MyUtils::ShowNoticeOnObject(btnLevelUp, status.can_upgrade);
    if (imgBtnLevelUp) imgBtnLevelUp->SetSprite(GameUtils::LoadButtonGreen(status.can_upgrade));

    const HeroEvolveStatus evolve = OfflineLogic::CheckEvolveStatus(hero);
    // At kMaxEvolve there is nothing left to pay for, so both the button and the shard cost go
    // away.
    ShowIf(btnEvolve, evolve.current_evolve < HeroModel::kMaxEvolve);
    ShowIf(panelEvolveCost, evolve.current_evolve < HeroModel::kMaxEvolve);
    if (imgShardIcon) imgShardIcon->SetSprite(GameUtils::LoadHeroShardIcon(hero.m_NameCode));
    SetText(txtShard, fmt::format("{}/{}", evolve.current_shard, evolve.need_shard));
    if (imgBtnEvolve) imgBtnEvolve->SetSprite(GameUtils::LoadButtonYellow(evolve.can_evolve));
    MyUtils::ShowNoticeOnObject(btnEvolve, evolve.can_evolve);
    // The tab carries the notice too, so it can be seen while the other tab is open.
    // ShowUnlockStatus also sets this badge, otherwise it would keep the previous hero's state.
    MyUtils::ShowNoticeOnObject(tabEvolve, evolve.can_evolve);
    Fill(imgShardFill, evolve.current_shard, evolve.need_shard);

    // Settles which level-up button is seen: the free one replaces the paid one, and exactly one
    // of the two is active. This overrides the activation at the top of the method.
    ShowIf(btnLevelUp, !status.can_free_ad_upgrade);
    ShowIf(btnFreeAdLevelUp, status.can_free_ad_upgrade);
}

// One requirement, taken from the rarity, serves both shards and adverts. The configured rarity
// wins, and the model's own is used only when the hero has no config.
void PopupHeroes::ShowUnlockStatus(const HeroModel& hero) {
    ShowIf(panelUnlock, true);
    ShowIf(panelLevelUp, false);
    ShowIf(panelEvolveCost, false);
    SetText(txtUnlockGuide,
            LanguageUtils::GetLocalizeString("unlock_hero_guide", "Obtained from Battle pass", LanguageCategory::Hero));
    const Shared<DBHeroConfig> config = ConfigOf(hero);
    const int shards = DBHelper::GetHeroShard(hero.m_NameCode);
    const int need = DBHelper::GetHeroShardUnlock(config ? config->rarity : static_cast<int>(hero.m_Rarity));
    const bool allowed = DBHelper::CanUnlockHeroByAd();
    const int ads = DBHelper::GetHeroAdByNamecode(hero.m_NameCode);
    if (allowed) {
        // With 10 needed, 3 adverts show "3/10" and the watch group; at 10 the "unlock now" label
        // takes its place and the count text is left as it was.
        if (ads < need) SetText(txtAdCount, fmt::format("{}/{}", ads, need));
        ShowIf(groupWatchAd, ads < need);
        ShowIf(lbUnlockNow, ads >= need);
    }
    SetText(txtShardUnlock, fmt::format("{}/{}", shards, need));
    if (imgUnlockShardIcon) imgUnlockShardIcon->SetSprite(GameUtils::LoadHeroShardIcon(hero.m_NameCode));
    Fill(imgUnlockFill, shards, need);
    if (imgBtnUnlock) imgBtnUnlock->SetSprite(GameUtils::LoadButtonGreen(shards >= need));
    // The pack is offered only when adverts can't unlock the hero, shards fall short and a shop
    // item exists. The price label also needs the item's data.
    const bool pack = !allowed && shards < need && m_CurShopItemHeroSelect;
    ShowIf(btnBuyPack, pack);
    if (pack && m_CurShopItemHeroSelect->data)
        SetText(txtPackPrice, StorePurchase::PriceLabel(*m_CurShopItemHeroSelect));
    ShowIf(btnFreeAdLevelUp, false);
    ShowIf(btnUnlockByAd, allowed);
    MyUtils::ShowNoticeOnObject(btnUnlock, shards >= need);
    MyUtils::ShowNoticeOnObject(tabEvolve, shards >= need);
    MyUtils::ShowNoticeOnObject(btnUnlockByAd, allowed && ads >= need);
}

// The panel is hidden first, so every early return leaves it hidden. Only the first skill is
// shown. A level missing from evolve_levels falls back to position 0 and the skill's own level.
void PopupHeroes::LoadSkill(const HeroModel& hero, int evolve) {
    ShowIf(panelSkill, false);
    const Shared<DBHeroConfig> config = ConfigOf(hero);
    if (hero.m_HeroSkills.empty() || !config || !config->perk || config->perk->evolve_levels.empty()) return;
    const HeroSkillNameLevel& skill = hero.m_HeroSkills.front();
    const std::vector<int>& stars = config->perk->evolve_levels;
    const auto at = std::ranges::find(stars, evolve);
    const size_t position = at == stars.end() ? 0 : static_cast<size_t>(at - stars.begin());
    const int shown = at == stars.end() ? skill.skillLevel : evolve;
    if (skill.skillName == PerkType::None) return;

    const Sprite icon = DBHelper::LoadIconHeroSkill(skill.skillName, shown);
    if (icon) {
        ShowIf(panelSkill, true);
        if (imgSkill) imgSkill->SetSprite(icon);
        // Skill name and level together form the text key, and "desc_" in front of it gives the
        // description's key, so each level has its own pair of texts.
        const std::string name = fmt::format("{}{}", skill.skillName, shown);
        SetText(txtSkillName, LanguageUtils::GetLocalizeShort(name, LanguageCategory::Hero));
        SetText(txtSkillDesc, LanguageUtils::GetLocalizeShort("desc_" + name, LanguageCategory::Hero));
    }
    current_skill_level_display = shown;
    // With star levels {1, 3, 5}, level 3 sits at position 1 and shows both arrows, level 1 only
    // the next one and level 5 only the previous one.
    ShowIf(btnSkillNext, position < 2);
    ShowIf(btnSkillPrev, position > 0);
    SetText(txtSkillStar, StringUtils::Replace(LanguageUtils::GetLocalizeShort("StarSkillDesc", LanguageCategory::Hero),
                                               "{x}", std::to_string(shown)));
}

// Steps through the list of star levels rather than adding 1: with {1, 3, 5}, 3 leads to 5, and 5
// stays. A level not in the list counts as position 0, so the step goes to the second entry.
void PopupHeroes::NextHeroSkillLevel() {
    const Shared<DBHeroConfig> config = m_CurHeroSelect ? ConfigOf(*m_CurHeroSelect) : nullptr;
    if (!config || !config->perk) return;
    const std::vector<int>& stars = config->perk->evolve_levels;
    const auto at = std::ranges::find(stars, current_skill_level_display);
    const size_t position = at == stars.end() ? 0 : static_cast<size_t>(at - stars.begin());
    if (position + 1 < stars.size()) LoadSkill(*m_CurHeroSelect->CalcStats(), stars[position + 1]);
}

// Here a level not in the list does nothing. Both ends are tested before stepping back, because at
// - 1 on the first entry would leave the vector.
void PopupHeroes::PrevHeroSkillLevel() {
    const Shared<DBHeroConfig> config = m_CurHeroSelect ? ConfigOf(*m_CurHeroSelect) : nullptr;
    if (!config || !config->perk) return;
    const std::vector<int>& stars = config->perk->evolve_levels;
    const auto at = std::ranges::find(stars, current_skill_level_display);
    if (at != stars.end() && at != stars.begin()) LoadSkill(*m_CurHeroSelect->CalcStats(), *(at - 1));
}

// Only visibility changes; both tabs are filled at selection, so switching needs no reload.
void PopupHeroes::ClickTabHero() {
    ShowIf(panelHeroTab, true);
    ShowIf(panelEvolveTab, false);
    if (tabHero) kit::ShowTabSelected(*tabHero, true);
    if (tabEvolve) kit::ShowTabSelected(*tabEvolve, false);
}

void PopupHeroes::ClickTabEvolve() {
    ShowIf(panelHeroTab, false);
    ShowIf(panelEvolveTab, true);
    if (tabHero) kit::ShowTabSelected(*tabHero, false);
    if (tabEvolve) kit::ShowTabSelected(*tabEvolve, true);
}

// Loads the hero data afresh before selecting, so the redraw works from the new state. The last
// call refreshes the grid even when there is no current hero.
void PopupHeroes::ReloadUI() {
    GameDataManager::getInstance().LoadHeroData();
    if (const Shared<HeroModel> current = DBHelper::GetCurrentHero()) OnSelectHero(current);
    ReloadListHeroes();
}
