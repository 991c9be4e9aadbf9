/*
 * Fills the card of an ad boost and plays its reveal. SetAdBoost stores the boost and redraws
 * through UpdateUI, which shows the name or the question mark according to m_UnknowBoost. AnimSpin
 * lifts the picture and starts Spin, which slides it down, waits until it rests and then reports
 * through m_OnSpinEnd. Spinning does not clear m_UnknowBoost, so the caller does that and calls
 * UpdateUI first.
 */
#include "run/offers/item_ad_boost.h"

#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/worlds/room_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "run/offers/reel_slide.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kStartDelay = 0.01f;
// Added to the wait after the slide, so that the picture has come to rest before the name appears.
constexpr float kSettle = 0.05f;
constexpr float kCardScale = 1.1f;

std::string BoostName(const DBAdBoost& boost) {
    return LanguageUtils::GetLocalizeString(boost.name_code, boost.name_code, LanguageCategory::Default);
}

}  // namespace

Sprite LoadAdBoostImage(const DBAdBoost& boost) {
    return GameUtils::LoadImage(boost.name_code, "Images/Morvane/AdBoost/" + boost.name_code);
}

void ItemAdBoost::SetAdBoost(const Shared<DBAdBoost>& boost, int world) {
    adBoost = boost;
    worldId = world;
    UpdateUI();
}

// The name reads the value of the mission's world, which is the card's own in a run.
void ItemAdBoost::UpdateUI() {
    if (!adBoost) return;
    imgBoost->SetSprite(LoadAdBoostImage(*adBoost));
    const Shared<RoomModel> mission = GameDataManager::getInstance().GetCurMission();
    const int world = mission ? mission->m_WorldID : worldId;
    txtName->SetText(fmt::format("{0} {1}", BoostName(*adBoost), adBoost->GetValue(world)));
    txtName->GetNode().SetActive(!m_UnknowBoost);
    if (m_UnknowHolder) m_UnknowHolder->SetActive(m_UnknowBoost);
    GetNode().SetLocalScale(kCardScale);
}

float ItemAdBoost::SpinDuration() const {
    return spinSpeed > 0 ? static_cast<float>(numberFakeImage) / spinSpeed : 0;
}

void ItemAdBoost::AnimSpin() {
    // With m_Number 1 this gives 20 pictures: at a height of 150 the strip starts 3000 units up,
    // and at a speed of 15 it runs for about 1.33 seconds.
    numberFakeImage = m_Number * 10 + 10;
    UiRect::Of(imgBoost->GetNode()).SetAnchoredPosition({0, imgHeigh * static_cast<float>(numberFakeImage)});
    RestartRoutine(m_Spin, Spin());
}

Routine ItemAdBoost::Spin() {
    co_await RealSeconds(kStartDelay);
    isSpinning = true;
    txtName->GetNode().SetActive(false);
    const float duration = SpinDuration();
    const float from = imgHeigh * static_cast<float>(numberFakeImage);
    const Clock clock = ignoreTimeScale ? Clock::Real : Clock::Game;
    m_Slide = SlideReelDown(*this, imgBoost->GetNode(), from, duration, easeSpin, clock);
    if (m_OnSpinStart) m_OnSpinStart(*this);
    // Waits on the clock that drives the slide, so the two keep together when game time slows or
    // stops.
    co_await WaitFor{duration + kSettle, clock};
    m_LastImage = imgBoost->GetSprite();
    isSpinning = false;
    txtName->GetNode().SetActive(true);
    if (m_OnSpinEnd) m_OnSpinEnd(*this);
    if (adBoost) txtName->SetText(fmt::format("{0} +{1}", BoostName(*adBoost), adBoost->GetValue(worldId)));
}
