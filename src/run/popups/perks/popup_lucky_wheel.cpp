/*
 * Runs the wheel popup from opening to grant and close. Show and ShowGold both check CanShow, halt
 * the run in Open, wipe the last showing in ResetSpin, then draw results into m_Spin and dress the
 * slots from it. The reset has to come before the draw, because it numbers the slots and empties
 * m_Result. A spin button calls FilterPerk, then PreCalculateResult, then StartSpin, which picks
 * the first routine by m_Spin.perkNum. ApplyPerk grants what was won, and Hide ends in FinishHide,
 * which gives the run and the hero back.
 */
#include "run/popups/perks/popup_lucky_wheel.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/modes/mode_row.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/shop/shop_item.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/popup_message.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rules/shop/shop_purchase.h"
#include "run/core/run_advert.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "shop/purchase/store_purchase.h"

namespace {

// Limits what a video spin can land on, however many videos the run has counted: a count of 7
// would ask for 8 and gets 5.
constexpr int kMostAdPerks = 5;
constexpr char kRemoveAds[] = "RemoveAds";
// The label counts the perks added to the free one, so its cap is one below kMostAdPerks.
constexpr int kAdLabelCap = 4;
constexpr float kPopStep = 0.05f;

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

// The challenge and the boss raid show no gold counter on the wheel.
bool CountsGold() {
    const ModeRow& mode = ModeRows::Current();
    return mode.collectsGold && !mode.bossesOnly;
}

HeroController* Hero() {
    return InGameManager::getInstance().m_Hero.Get();
}

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty: it would match at every position and the loop would not end.
std::string Replaced(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// Open dereferences the hero without a test of its own, so both ways of showing must pass this
// check first.
bool PopupLuckyWheel::CanShow() const {
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    return Hero() && scene && !scene->IS_ENDED_GAME;
}

// Everything done to the run here has its counterpart in FinishHide: control, pause and the hero's
// rigidbody.
void PopupLuckyWheel::Open(Action<> onHide) {
    SetActive(true);
    HeroController& hero = *Hero();
    hero.StopControl();
    InGameManager::PauseGame();
    m_OnHide = std::move(onHide);
    hero.SetRigidbodyStatic();

    // Both wheels share one set of nodes, so the parts of either are hidden first and the caller
    // then turns on its own.
    for (const Ref<Node>& part :
         {m_PerkBanner, m_GoldBanner, m_ImgPerk, m_ImgGold, m_GoldImgLeft, m_GoldImgRight, m_TextSkip})
        part->SetActive(false);
    m_GoldPanel->SetActive(CountsGold());
    goldMode = false;
    for (const Ref<AnimShowUI>& anim : GetNode().GetAllInChildren<AnimShowUI>()) anim->StartAnim(true);
}

// The routines are stopped before the gold and the pointer are zeroed, so that no phase of an
// earlier spin goes on counting into the new one.
void PopupLuckyWheel::ResetSpin() {
    for (int i = 0; i < std::ssize(m_LuckyWheelItems); ++i) {
        m_LuckyWheelItems[i]->ClearImage();
        // Slot numbers start at 1 and ring positions at 0: position 10 holds slot 11.
        // GetBlockBySlotIndex takes the number, GetBlockItem the position.
        m_LuckyWheelItems[i]->m_SlotIndex = i + 1;
    }
    m_ResultBG->SetActive(false);
    m_ButtonSpin->SetActive(true);
    StopSpin();
    m_CoinParticle->Stop();
    m_FireworksParticle->Stop();
    m_OnClickSkip = {};
    m_SpunForVideo = false;
    // One before the first slot: the first Step moves to position 0 and, seeing a negative
    // previous index, has no light to put out.
    currentIndex = -1;
    currentGold = pendingGold = originalGold = 0;
    ShowGold(0);
    m_ConfirmButtonContainer->SetActive(false);
    m_ButtonSkip->SetActive(true);
    m_Spin.m_Result.clear();
}

bool PopupLuckyWheel::Show(int /*perkChestFromBoss*/, int /*chestNumber*/, Action<> /*onShow*/, Action<> onHide) {
    if (!CanShow()) return false;
    AdMediationMgr::CheckReloadInterstitial(false);
    Open(std::move(onHide));
    m_PerkBanner->SetActive(true);
    m_ImgPerk->SetActive(true);
    ResetSpin();

    const auto gameData = DBHelper::GetGameData();
    // Without save data the count is 0, and the level alone decides whether the video button
    // appears.
    const int storyRuns = gameData && gameData->data ? gameData->data->play_story_mode_count : 0;
    ShowAdSpin(storyRuns >= 2 || Run().m_Level > 4);
    // With no video counted yet this is 1: the label ends in "+ 1", the guide names 2, and the
    // video spin lands on 2. At a count of 3 it reaches 4, the guide changes to its final text,
    // and the spin lands on 5.
    const int asked = std::min(Run().m_LuckyWheelSpin + 1, kAdLabelCap);
    m_SpinAdText->SetText(
        fmt::format("{} + {}", LanguageUtils::GetLocalizeString("wheel_spin", "Spin", LanguageCategory::Perk), asked));
    m_SpinAdTextGuide->SetText(asked < kAdLabelCap
                                   ? Replaced(LanguageUtils::GetLocalizeString("wheel_ad", "", LanguageCategory::Perk),
                                              "{x}", std::to_string(asked + 1))
                                   : LanguageUtils::GetLocalizeString("wheel_ad_max", "", LanguageCategory::Perk));

    m_ListPossiblePerk = GameDataManager::GetPerkForLuckyWheel();
    m_Spin.GetResult(m_ListPossiblePerk, Run());
    PresentWheel();
    return true;
}

bool PopupLuckyWheel::ShowGold(Action<> /*onShow*/, Action<> onHide) {
    if (!CanShow()) return false;
    Open(std::move(onHide));
    // Set after Open, which clears it. OnClickBtnSpin reads it to ask for the full number of
    // results instead of one.
    goldMode = true;
    for (const Ref<Node>& part : {m_GoldBanner, m_ImgGold, m_GoldImgLeft, m_GoldImgRight}) part->SetActive(true);
    ResetSpin();
    ShowAdSpin(false);
    m_ListPossiblePerk = GameDataManager::GetPerkForLuckyWheelGold();
    m_Spin.GetFiveResultGold(m_ListPossiblePerk);
    PresentWheel();
    return true;
}

// With its results drawn, the wheel dresses its slots and pops them in; the showing counts.
void PopupLuckyWheel::PresentWheel() {
    SetCategories();
    SoundConfig::getInstance().PlaySoundLuckyWheelShow();
    PopulateWheelSlot();
    ShowSlotAnim();
    ++Run().m_LuckyWheelShow;
}

void PopupLuckyWheel::SetCategories() {
    for (const auto& [slot, perk] : m_Spin.m_Result)
        if (LuckyWheelItem* item = GetBlockBySlotIndex(slot))
            item->SetCategory(perk->m_Category, PerkRules::IsEvolution(*perk));
}

// The results show their own pictures; every other slot a candidate's, for decoration.
void PopupLuckyWheel::PopulateWheelSlot() {
    // Each decorative picture is picked on its own, so the same perk may lie on several slots.
    // With no candidates, a slot without a result stays as ResetSpin cleared it.
    for (const Ref<LuckyWheelItem>& item : m_LuckyWheelItems) {
        const auto result = m_Spin.m_Result.find(item->m_SlotIndex);
        if (result != m_Spin.m_Result.end()) {
            item->SetImage(GameDataManager::GetPerkImg(result->second->m_PerkName));
        } else if (!m_ListPossiblePerk.empty()) {
            item->SetImage(GameDataManager::GetPerkImg(Random::Pick(m_ListPossiblePerk)->m_PerkName));
        }
    }
}

// Two chains pop the slots in, one over each half of the ring.
void PopupLuckyWheel::ShowSlotAnim() {
    // With 16 slots the chains take positions 0 to 7 and 8 to 15, each lasting 8 x 2 x 0.05 = 0.8
    // s. The halves cover the whole ring only when the count is even.
    const int half = static_cast<int>(m_LuckyWheelItems.size()) / 2;
    for (int chain = 0; chain < 2; ++chain) {
        Tween sequence = Tweens::Sequence(*this).InRealTime();
        for (int i = chain * half; i < (chain + 1) * half; ++i) {
            Node& slot = m_LuckyWheelItems[i]->GetNode();
            // Shrunk at once, not as a step of the chain, so that a slot is unseen until its turn
            // comes.
            slot.SetLocalScale(0);
            sequence = sequence.Append(Tweens::Scale(slot, 1.5f, kPopStep)).Append(Tweens::Scale(slot, 1, kPopStep));
        }
    }
}

void PopupLuckyWheel::OnClickBtnSpin() {
    m_Spin.FilterPerk(goldMode ? LuckyWheelSpin::kResultCount : 1);
    m_Spin.PreCalculateResult();
    StartSpin();
}

// Both buttons go before the routine starts, so one showing cannot be spun twice.
void PopupLuckyWheel::StartSpin() {
    m_ButtonSpin->SetActive(false);
    ShowAdSpin(false);
    RestartRoutine(m_Sequence, m_Spin.perkNum >= LuckyWheelSpin::kResultCount ? PrepareFiveSpin() : PreSpin());
}

void PopupLuckyWheel::OnClickBtnAd() {
    ShowRunRewardedVideo("lucky_wheel_ad", Bind(this, [this](bool rewarded) {
                             // The free spin may have been started before the video reports back;
                             // the spin button is then gone and the reward starts no second spin.
                             if (!rewarded || !m_ButtonSpin->IsActive()) return;
                             UserData::SetDataInt("ads_ingame_perk_watched",
                                                  UserData::GetDataInt("ads_ingame_perk_watched") + 1);
                             // Raised before FilterPerk reads it, so the first video gives 1 + 1 =
                             // 2 perks. ResetSpin leaves the count alone, and the next wheel of
                             // the run offers more.
                             ++Run().m_LuckyWheelSpin;
                             m_SpunForVideo = true;
                             ShowAdSpin(false);
                             m_Spin.FilterPerk(std::min(Run().m_LuckyWheelSpin + 1, kMostAdPerks));
                             m_Spin.PreCalculateResult();
                             StartSpin();
                         }));
}

void PopupLuckyWheel::OnClickBtn() {
    // Called through a copy, because the skip action ends in FinalizeResult, which empties
    // m_OnClickSkip while the action is still running.
    if (const Action<> skip = m_OnClickSkip) skip();
}

void PopupLuckyWheel::ApplyPerk() {
    // The container is shown only once the cards are out, and hidden again before anything is
    // granted, so a second tap adds nothing.
    if (!m_ConfirmButtonContainer->IsActive()) return;
    m_ConfirmButtonContainer->SetActive(false);
    for (const auto& perk : m_Spin.Won()) Run().AddPerk(perk);
    // This asks for collectsGold alone, so a bosses-only mode that collects gold is paid even
    // though CountsGold keeps its counter hidden.
    if (ModeRows::Current().collectsGold) Run().CollectCoin(static_cast<float>(currentGold));
    Hide();
}

void PopupLuckyWheel::StopSpin() {
    StopRoutine(m_Sequence);
    StopRoutine(m_Deciding);
    StopRoutine(m_Showing);
}

// A second call on a closed popup returns at once, so the run is not resumed twice.
void PopupLuckyWheel::Hide() {
    if (!IsActive()) return;
    StopSpin();
    m_ResultBG->SetActive(false);
    SetActive(false);
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    // The exchange clears the flag in either case, and a spin paid with a video skips the advert
    // test altogether.
    if (!std::exchange(m_SpunForVideo, false) && TKAdUtils::CheckShowAdInterstitial(AdInterPlace::chest_after_boss)) {
        // The run stays halted until the advert closes. The popup may be gone by then, hence the
        // tested Ref.
        TKAdUtils::ShowInterstitial("chest_after_boss", [instance = Ref<PopupLuckyWheel>(*this)](bool) {
            if (instance) instance->FinishHide();
        });
    } else {
        FinishHide();
    }
}

void PopupLuckyWheel::FinishHide() {
    // Emptied before the call, so a callback that opens the wheel again can store a new one
    // without losing it here.
    CallIfSet(std::exchange(m_OnHide, {}));
    if (HeroController* hero = Hero()) hero->StartControl(false);
    InGameManager::ResumeGame(0);
    if (HeroController* hero = Hero()) hero->SetRigidbodyDynamic();
}

// Unlike Hide, this neither calls m_OnHide nor resumes the run nor frees the hero; that is left to
// the caller.
void PopupLuckyWheel::ForceHideSelf() {
    StopSpin();
    SetActive(false);
}

Task<> PopupLuckyWheel::ClickBuy(Shared<DBShopItem> item) {
    if (!item || !item->data || item->name_code != kRemoveAds) co_return;
    const Ref<PopupLuckyWheel> self(*this);
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(*item, "lucky_wheel");
    if (!purchase) co_return;
    const BaseRewardResponse response = co_await OfflineLogic::PurchaseShopItem(*purchase, *item, true, 0);
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    // Recorded before the popup is tested: the purchase counts even if the wheel was destroyed
    // during the waits.
    TKAdUtils::SetRemoveAds(1);
    if (!self) co_return;
    if (m_ButtonSkipAds) m_ButtonSkipAds->SetActive(false);
    // The spin that the pack pays for: with remove-ads owned, the video is granted at once.
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", Bind(this, &PopupLuckyWheel::OnClickBtnAd));
}

LuckyWheelItem* PopupLuckyWheel::GetBlockItem(int index) const {
    const int count = static_cast<int>(m_LuckyWheelItems.size());
    if (count == 0) return nullptr;
    // The second remainder handles negative positions: of 16 slots, -1 gives 15 and 18 gives 2.
    return m_LuckyWheelItems[((index % count) + count) % count].Get();
}

LuckyWheelItem* PopupLuckyWheel::GetBlockBySlotIndex(int slotIndex) const {
    for (const Ref<LuckyWheelItem>& item : m_LuckyWheelItems)
        if (item->m_SlotIndex == slotIndex) return item.Get();
    return nullptr;
}

void PopupLuckyWheel::NormalizeIndex() {
    const int count = static_cast<int>(m_LuckyWheelItems.size());
    // On an empty wheel adding or taking 0 would never bring the index into range.
    if (count == 0) return;
    while (currentIndex < 0) currentIndex += count;
    while (currentIndex >= count) currentIndex -= count;
}

// The counter comes up with the first coins the spin gathers: before that it would only read 0 under the chest.
void PopupLuckyWheel::ShowGold(int gold) {
    m_GoldText->SetText(std::to_string(gold));
    m_GoldPanel->SetActive(gold > 0 && CountsGold());
}

// The guide under the video button speaks of that button, and goes with it.
void PopupLuckyWheel::ShowAdSpin(bool show) {
    m_ButtonAdSpin->SetActive(show);
    m_SpinAdTextGuide->GetNode().SetActive(show);
}

// Takes away the pointer's light only; the marks set by DecideSlot stay.
void PopupLuckyWheel::ClearHighlights() {
    for (const Ref<LuckyWheelItem>& item : m_LuckyWheelItems) item->SelectSlot(false);
}
