/*
 * Shows a prize in a still cell and can spin a column of random prizes that stops on it.
 * SetTreasure stores the prize and the world, which AnimSpin needs to build the column, so it has
 * to come first. Spin then slides the column, reveals the name and calls the two callbacks.
 * Nothing here clears isUnknown, so the name appears after a spin only if the caller has cleared
 * it.
 */
#include "run/treasure/item_treasure.h"

#include "data/catalogue/loot/loot_tables.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/text/language_utils.h"
#include "rewards/icons/item_reward.h"
#include "run/offers/reel_slide.h"
#include "run/popups/perks/perk_image.h"
#include "run/treasure/random_treasure.h"

namespace {

// The reel waits this long before it starts, and settles this long after it stops.
constexpr float kStartDelay = 0.01f;
constexpr float kSettle = 0.05f;

}  // namespace

void ItemTreasureSmall::SetTreasure(const TreasureResult& result) {
    // A bundle takes precedence over a perk, and a result with neither leaves the cell as it was.
    if (result.offer) return SetReward(*result.offer);
    if (result.perk) SetPerk(*result.perk);
}

void ItemTreasureSmall::SetReward(const OfferData& offer) {
    itemPerk->SetActive(false);
    itemReward->SetActive(true);
    const std::vector<ItemRewardData> items = offer.GetListItems();
    if (!items.empty()) itemReward->SetData(items.front());
}

void ItemTreasureSmall::SetPerk(const PerkModel& perk) {
    itemReward->SetActive(false);
    itemPerk->SetActive(true);
    itemPerk->SetImage(perk.m_PerkName);
}

void ItemTreasure::SetTreasure(const Shared<TreasureResult>& result, int worldId) {
    m_Result = result;
    m_WorldId = worldId;
    lockHolder->SetActive(isUnknown);
    UpdateName();
    itemTreasureSmall->SetActive(true);
    if (result) itemTreasureSmall->SetTreasure(*result);
}

void ItemTreasure::UpdateName() {
    const bool shown = !isUnknown && m_Result && m_Result->perk;
    txtName->GetNode().SetActive(shown);
    if (!shown) return;
    const std::string& code = m_Result->perk->m_NameCode;
    txtName->SetText(LanguageUtils::GetLocalizeString(code + "_name", code, LanguageCategory::Perk));
}

float ItemTreasure::SpinDuration() const {
    // For 20 cells at a speed of 15 this is about 1.33 seconds. A speed of 0 or less gives 0
    // instead of dividing by it.
    return spinSpeed > 0 ? static_cast<float>(numberFakeImage) / spinSpeed : 0;
}

void ItemTreasure::AnimSpin() {
    // Replaces the field's default: reel 1 runs past 20 cells and reel 3 past 40, so at equal
    // speed a higher number stops later.
    numberFakeImage = m_Number * 10 + 10;
    // The column takes the still cell's place; its first cell is the same prize, whose name waits for the stop.
    itemTreasureSmall->SetActive(false);
    txtName->GetNode().SetActive(false);
    itemHolder->DestroyChildren();
    const Vec2 cell = UiRect::Of(*itemHolder).Size();
    for (int i = 0; i <= numberFakeImage; ++i) {
        ItemTreasureSmall& item = PrefabItemTreasureSmall.Instantiate({.parent = &*itemHolder});
        UiRect& rect = UiRect::Of(item.GetNode());
        rect.SetSize(cell);
        rect.SetAnchoredPosition({0, -imgHeigh * static_cast<float>(i)});
        const Shared<TreasureResult> shown = i == 0 ? m_Result : DBHelper::GetRandomTreasure(m_WorldId);
        if (shown) item.SetTreasure(*shown);
    }
    // With 20 cells of height 150 the holder starts at 3000, which brings cell 20, placed at
    // -3000, into view. Sliding back to 0 ends on cell 0, the real prize.
    UiRect::Of(*itemHolder).SetAnchoredPosition({0, imgHeigh * static_cast<float>(numberFakeImage)});
    RestartRoutine(m_Spin, Spin());
}

Routine ItemTreasure::Spin() {
    co_await RealSeconds(kStartDelay);
    isSpinning = true;
    const float duration = SpinDuration();
    const float from = imgHeigh * static_cast<float>(numberFakeImage);
    const Clock clock = ignoreTimeScale ? Clock::Real : Clock::Game;
    m_Slide = SlideReelDown(*this, itemHolder, from, duration, easeSpin, clock);
    if (m_OnSpinStart) m_OnSpinStart(*this);
    // Uses the same clock as the slide, so both stay in step when game time is scaled or paused.
    co_await WaitFor{duration + kSettle, clock};
    isSpinning = false;
    UpdateName();
    if (m_OnSpinEnd) m_OnSpinEnd(*this);
}
