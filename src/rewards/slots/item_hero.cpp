/*
 * Draws one hero's card and the marks that screens lay over it. SetHeroData stores the model and
 * runs UpdateUI, the full redraw; UpdateSimpleIcon and SetBasicHero are narrower drawings on the
 * same parts. The full redraw begins by clearing the overlays, so patrol marks, notices, prices
 * and the level-up arrow have to be set after it, not before. The part references are filled by
 * the template builder at the end, and a part whose reference is empty is skipped.
 */
#include "rewards/slots/item_hero.h"

#include <cmath>

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/colors.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rules/heroes/hero_status.h"

namespace {

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// A card is reused for other heroes and for empty places, so the marks of its last use go before a
// new drawing. The selection frame and the lock text are not among them and last through a redraw.
void ItemHero::ClearOverlays() {
    MyUtils::ShowNoticeOnObject(GetNode(), false);
    for (const Ref<Node>& node : {m_LevelUpArrow, m_PatrolMarker, m_AddHeroBg, m_PatrolSlotPriceBg})
        ShowIf(node, false);
    if (m_TxtPatrolBonusRate) m_TxtPatrolBonusRate->GetNode().SetActive(false);
}

// Needs m_HeroData to be set; both callers make sure of that first. The button takes the hero's
// code into its name, so it changes whenever the card gets another hero.
void ItemHero::DrawPortrait() {
    if (m_ImgAvatar) m_ImgAvatar->SetSprite(GameUtils::LoadHeroAva(m_HeroData->m_NameCode));
    if (m_ImgRarity) m_ImgRarity->SetSprite(GameUtils::LoadImageItemByRarity(static_cast<int>(m_HeroData->m_Rarity)));
    if (m_BtnSelect) m_BtnSelect->SetName("ItemHero" + m_HeroData->m_NameCode);
}

// An owned hero shows level and stars, a locked one its shards and the lock. Each branch also
// hides the parts of the other, because the same card may have drawn the opposite case before.
void ItemHero::UpdateUI() {
    try {
        ClearOverlays();
        // Without a model the overlays are gone already, and the rest of the card keeps its last
        // look.
        if (!m_HeroData) return;
        DrawPortrait();
        ShowIf(m_ImgLock, !m_HeroData->m_IsUnlock);
        if (m_ImgClass) {
            m_ImgClass->SetSprite(GameUtils::LoadHeroClassIcon(m_HeroData->m_HeroClass));
            m_ImgClass->GetNode().SetActive(true);
        }
        if (m_HeroData->m_IsUnlock) {
            ShowIf(m_LevelHolder, true);
            SetText(m_TxtLevel, LocaleFormat::Level(m_HeroData->m_Level));
            ShowIf(m_ShardBar, false);
            // Shown whatever SHOW_STAR says: a card that drew its hero locked keeps the flag off, and the hero
            // unlocked in the roster would stand there without its stars.
            if (m_UIStar) {
                // A hero that has not evolved yet, at 0, still shows one star.
                kit::ShowStars(*m_UIStar, std::max(m_HeroData->m_Evolve, 1));
                m_UIStar->SetActive(true);
            }
        } else {
            ShowIf(m_LevelHolder, false);
            const int shards = DBHelper::GetHeroShard(m_HeroData->m_NameCode);
            const int need = DBHelper::GetHeroShardUnlock(static_cast<int>(m_HeroData->m_Rarity));
            ShowIf(m_ShardBar, true);
            SetText(m_TxtShard, fmt::format("{}/{}", shards, need));
            // 15 of 60 shards fill a quarter of the bar, and 80 of 60 stop at 1. A need below 1
            // counts as full, which also keeps the division away from zero.
            if (m_ImgShardFill) m_ImgShardFill->SetFillAmount(need < 1 ? 1 : std::min(1.0f, shards * 1.0f / need));
            if (m_ImgShard) m_ImgShard->SetSprite(GameUtils::LoadHeroShardIcon(m_HeroData->m_NameCode));
            ShowIf(m_UIStar, false);
            SHOW_STAR = false;
        }
        // SetAddHero and SetPatrolSlotPrice hide the portrait, so a card that goes back to showing
        // a hero must bring it out again.
        ShowIf(m_AvatarHolder, true);
    } catch (const std::exception& error) {
        // A card that cannot be drawn stays as far as it got; the list goes on.
        Log::Warning("A hero card is drawn only in part: {}", error.what());
    }
}

void ItemHero::SetHeroData(Shared<HeroModel> hero) {
    // Stored before the drawing, which reads the model from the field; taps later hand out the
    // same one.
    m_HeroData = std::move(hero);
    UpdateUI();
}

// Redraws from the model the card already holds and does nothing without one. Unlike UpdateUI it
// leaves the overlays alone, and it tints the card's ground by rarity instead of loading the
// rarity's frame.
void ItemHero::UpdateSimpleIcon() {
    if (!m_HeroData) return;
    if (m_ImgAvatar) m_ImgAvatar->SetSprite(GameUtils::LoadHeroAva(m_HeroData->m_NameCode));
    if (m_ImgClass) {
        m_ImgClass->SetSprite(GameUtils::LoadHeroClassIcon(m_HeroData->m_HeroClass));
        // The class icon depends on the hero being owned, while the level below is shown for a
        // locked hero too.
        m_ImgClass->GetNode().SetActive(m_HeroData->m_IsUnlock);
    }
    if (m_ImgAvatarBg) m_ImgAvatarBg->SetColor(GameUtils::GetColorOfQuality(m_HeroData->m_Rarity));
    ShowIf(m_ImgLock, false);
    ShowIf(m_LevelHolder, true);
    SetText(m_TxtLevel, LocaleFormat::LevelTight(m_HeroData->m_Level));
    ShowIf(m_ShardBar, false);
    if (m_UIStar) kit::ShowStars(*m_UIStar, std::max(m_HeroData->m_Evolve, 1));
}

// Finds the hero by the config's name code. With a null config or no hero found it returns before
// touching anything, so the card keeps its earlier model and look.
void ItemHero::SetBasicHero(const Shared<DBHeroConfig>& config) {
    try {
        const Shared<HeroModel> hero = config ? DBHelper::GetHeroByNameCode(config->hero_name_code) : nullptr;
        if (!hero) return;
        m_HeroData = hero;
        ClearOverlays();
        DrawPortrait();
        // The card may have been drawn in full before, and a preview says nothing about what the
        // player owns.
        for (const Ref<Node>& node : {m_ImgLock, m_LevelHolder, m_UIStar, m_ShardBar}) ShowIf(node, false);
    } catch (const std::exception& error) {
        Log::Warning("A hero card is drawn only in part: {}", error.what());
    }
}

void ItemHero::ShowComingSoon(bool) {
    SetText(m_TxtLock, LanguageUtils::GetLocalizeString("coming_soon", "Coming soon", LanguageCategory::Equipment));
}

// Belongs after a redraw: UpdateUI clears the notice and the arrow, and sets the lock from
// ownership alone, which this then refines by the shards gathered.
void ItemHero::CheckNotice() {
    if (!m_HeroData) return;
    const HeroLevelUpStatus levelUp = OfflineLogic::CheckLevelUpStatus(*m_HeroData);
    const HeroEvolveStatus evolve = OfflineLogic::CheckEvolveStatus(*m_HeroData);
    const int need = DBHelper::GetHeroShardUnlock(static_cast<int>(m_HeroData->m_Rarity));
    // The need depends on rarity alone, and reaching it exactly is enough: 60 of 60 counts, 59
    // does not.
    const bool shardsReach = DBHelper::GetHeroShard(m_HeroData->m_NameCode) >= need;
    MyUtils::ShowNoticeOnObject(GetNode(), evolve.can_evolve || shardsReach);
    // The notice over a locked card that its shards can unlock takes the lock's corner.
    ShowIf(m_ImgLock, !m_HeroData->m_IsUnlock && !shardsReach);
    // can_upgrade counts only for an owned hero, while can_free_ad_upgrade raises the arrow by
    // itself.
    ShowIf(m_LevelUpArrow, (levelUp.can_upgrade && m_HeroData->m_IsUnlock) || levelUp.can_free_ad_upgrade);
}

void ItemHero::SetSelected(bool selected) {
    ShowIf(m_SelectedFrame, selected);
}

// Raises both callbacks, first the one that takes the model, then the one that takes the card. A
// list sets the one it needs; HeroSlotPicker uses the second.
void ItemHero::OnClickHeroAva() {
    CallIfSet(m_OnClickHeroAva, m_HeroData);
    CallIfSet(m_OnClickHeroItem, *this);
}

// An empty place is no hero: nothing of one shows, its shards neither.
void ItemHero::SetAddHero() {
    // Only the look changes: m_HeroData stays as it was, and a tap still passes it on. The next
    // full redraw takes the plus sign down again through ClearOverlays.
    ShowIf(m_AddHeroBg, true);
    for (const Ref<Node>& node : {m_AvatarHolder, m_ImgLock, m_UIStar, m_LevelHolder, m_ShardBar}) ShowIf(node, false);
}

// Turns the card into a slot with a price. An empty price changes nothing, so it cannot be used to
// take a price down; a full redraw does that.
void ItemHero::SetPatrolSlotPrice(const std::string& price) {
    if (price.empty()) return;
    // The lock goes with the hero's parts, so a lock beside the price has to be switched on after
    // this call.
    for (const Ref<Node>& node : {m_AvatarHolder, m_ImgLock, m_UIStar, m_LevelHolder, m_ShardBar}) ShowIf(node, false);
    ShowIf(m_PatrolSlotPriceBg, true);
    SetText(m_TxtPatrolSlotPrice, price);
}

void ItemHero::SetImgPatrol(bool show) {
    ShowIf(m_PatrolMarker, show);
}

void ItemHero::UpdatePatrolBonusRate(bool show) {
    if (!m_TxtPatrolBonusRate) return;
    m_TxtPatrolBonusRate->GetNode().SetActive(show);
    // Hiding the label needs no hero, but the rate is worked out from the hero's rarity and stars.
    if (!show || !m_HeroData) return;
    // The rarity's share plus a fixed rate for each star, counting at least one star. With a share
    // of 0.1 and 0.05 a star, three stars give 0.25 and the label reads 25%.
    const float rate = GameUtils::GetPatrolBonusByRarity(m_HeroData->m_Rarity) +
                       GameConfigManager::getInstance().CF_PATROL_RATE_EACH_STAR * std::max(m_HeroData->m_Evolve, 1);
    // Rounded before the cast, which would cut a float result of 24.99999 down to 24.
    m_TxtPatrolBonusRate->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(rate * 100))));
}

void ItemHero::SetDelayAnim(float seconds) {
    // The builder below adds this animation to the card; a card without it is left as it is.
    if (const Ref<AnimShowUI> anim = GetNode().Get<AnimShowUI>()) anim->m_DelayAnim = seconds;
}

namespace {

using namespace kit;

// The portrait's measure, from which the larger parts derive: the ground is 132 by 168, the
// selection frame 138 by 174, the rarity frame 124 and the avatar 108 square. Badge sizes and
// offsets are fixed numbers and do not follow a change here.
constexpr float kCard = 132;

// Builds the card's tree and fills its references on the way. Order matters in a stack, where
// later parts lie over earlier ones. Parts that depend on the hero or the screen mostly start
// hidden and wait for the methods above to show them. The whole card is the button, so a tap on it
// ends in OnClickHeroAva.
void BuildItemHero(ItemHero& card) {
    Compose(
        card,
        Stack(Tinted(shapes::kRounded, palette::kPanel).Size(kCard, kCard + 36).IntoBackground(card.m_ImgAvatarBg),
              // Under the portrait, so that the badges over the card's corners stay whole.
              Tinted(shapes::kOutline, palette::kGold)
                  .Size(kCard + 6, kCard + 42)
                  .Named("Selected")
                  .Hidden()
                  .Into(card.m_SelectedFrame),
              Column({.gap = 2},
                     Stack(Image().Size(kCard - 8, kCard - 8).Named("Rarity").Into(card.m_ImgRarity),
                           Image().Size(kCard - 24, kCard - 24).Named("Avatar").Into(card.m_ImgAvatar),
                           Icon({}, 34).Over(Anchor::TopLeft, {4, -4}).Named("Class").Hidden().Into(card.m_ImgClass),
                           // Above the stars, which a fifth one fills to the card's edge.
                           Icon(icons::kUp, 34)
                               .Over(Anchor::BottomRight, {-2, 24})
                               .Named("LevelUpArrow")
                               .Hidden()
                               .Into(card.m_LevelUpArrow),
                           Stars(1, 5, 18).Over(Anchor::Bottom, {0, 4}).Named("Stars").Hidden().Into(card.m_UIStar),
                           Text().FontSize(20).Named("TxtPatrolBonusRate").Hidden().Into(card.m_TxtPatrolBonusRate))
                         .Into(card.m_AvatarHolder),
                     Stack(Text("Lv. 1").Outlined().Named("TxtLevel").Into(card.m_TxtLevel))
                         .Height(30)
                         .Named("LevelHolder")
                         .Into(card.m_LevelHolder),
                     Row({.gap = 2}, Icon({}, 28).Named("ShardIcon").Into(card.m_ImgShard),
                         Bar(Tone::Info, 0, "0/0")
                             .Width(kCard - 40)
                             .Named("ShardBar")
                             .Into(card.m_ImgShardFill)
                             .Into(card.m_TxtShard, "Label"))
                         .Height(30)
                         .Named("Shards")
                         .Hidden()
                         .Into(card.m_ShardBar)),
              Text().Named("TxtLock").Hidden().Into(card.m_TxtLock),
              Icon(icons::kPlus, 64).Named("AddHero").Hidden().Into(card.m_AddHeroBg),
              Icon(icons::kClock, 34).Over(Anchor::TopLeft, {4, -4}).Named("Patrol").Hidden().Into(card.m_PatrolMarker),
              // Outside the portrait, so that a locked slot shows it beside its price.
              Icon(icons::kLock, 34).Over(Anchor::TopRight, {-8, -10}).Named("Lock").Hidden().Into(card.m_ImgLock),
              Price(icons::kRuby, "")
                  .Named("PatrolSlotPrice")
                  .Hidden()
                  .Into(card.m_PatrolSlotPriceBg)
                  .Into(card.m_TxtPatrolSlotPrice, "Label"),
              Badge().Named("icon_notice").Hidden())
            .Named("BtnSelect")
            .Into(card.m_BtnSelect)
            .OnTap(card, &ItemHero::OnClickHeroAva)
            .With<AnimShowUI>());
}
// The path is taken from the class, so the header's constant and this builder cannot drift apart.
GV_TEMPLATE(ItemHero::kTemplate, BuildItemHero);

}  // namespace
