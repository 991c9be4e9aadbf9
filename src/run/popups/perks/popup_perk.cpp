/*
 * Runs a perk offer from pause to resume. Show stores the callbacks, stops the hero, pauses the
 * run and zeroes the reroll counters; UpdatePrice then chooses the reroll buttons, and LoadPerks
 * draws the offer and hands it to UpdateUI. A tap passes through OnClickItemPerk, which locks the
 * cards, then OnApplyItemPerk, OnSelectPerk for the log, and DoApplyPerk, which adds the perk and
 * hides the popup. The reroll clicks settle their cost and counters first and end in ReRoll, which
 * draws again within the same showing. Hide gives control back to the hero and resumes the run.
 */
#include "run/popups/perks/popup_perk.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/shop_log.h"
#include "analytics/run/run_analytics.h"
#include "analytics/run/run_facts_reader.h"
#include "backend/errors/error_mgr.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/modes/mode_row.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "data/shop/shop_item.h"
#include "engine/render/particle_system.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/formulas.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rules/run_flow/run_flow.h"
#include "rules/shop/shop_purchase.h"
#include "rules/talents/upgrade_utils.h"
#include "run/core/in_game_manager.h"
#include "run/core/run_advert.h"
#include "run/hud/exp_bar.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/perk_cards.h"
#include "run/popups/perks/perk_image.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "shop/purchase/store_purchase.h"

namespace {

constexpr float kButtonDelay = 0.5f;
constexpr int kRerollsFromLevel = 5;

GameDataManager& Run() {
    return GameDataManager::getInstance();
}

// The level of the owned copy that the analytics report; 0 for a supply or a perk not owned.
int OwnedLevel(const PerkModel& perk) {
    // Active and passive perks are owned in separate lists, so the category decides where to look;
    // anything else has no list and reports 0.
    const PerkList* owned = PerkRules::IsActive(perk)                       ? &Run().m_ListPerks
                            : perk.m_Category == PerkCategory::PassiveSkill ? &Run().m_ListPassivePerks
                                                                            : nullptr;
    const auto copy = owned ? PerkRules::FindType(*owned, perk.m_PerkName) : nullptr;
    return copy ? copy->currentStacking : 0;
}

void PlayShowAnimations(Node& root) {
    for (const Ref<AnimShowUI>& anim : root.GetAllInChildren<AnimShowUI>()) anim->StartAnim(true);
}

}  // namespace

// Listens while enabled, so that a change in money brings the reroll buttons and the ruby price up
// to date.
void PopupPerk::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, &PopupPerk::OnUpdateMoney);
}

void PopupPerk::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
}

bool PopupPerk::IsDefenseFallen() {
    return Run().m_GameplayType == PlayType::Defense && InGameManager::IS_DEFENSE_FALLEN;
}

bool PopupPerk::CanShow() {
    InGameManager& manager = InGameManager::getInstance();
    const InGameBase* scene = manager.GetCurrentGameBase();
    return manager.m_Hero && scene && !scene->IS_ENDED_GAME && !IsDefenseFallen();
}

bool PopupPerk::Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                     Action<const PerkList&> onSelectAll) {
    if (!CanShow()) return false;
    SetActive(true);
    // Set, with the callbacks, before LoadPerks: an override may call Hide on an empty draw, and
    // Hide does nothing unless the popup counts as showing.
    m_IsShowing = true;
    m_OnShow = std::move(onShow);
    m_OnHide = std::move(onHide);
    m_OnSelectPerk = std::move(onSelect);
    m_OnSelectAllPerk = std::move(onSelectAll);

    HeroController& hero = *InGameManager::getInstance().m_Hero;
    hero.StopControl();
    InGameManager::PauseGame();
    hero.SetRigidbodyStatic();

    isShowInfo = false;
    HideInfos();
    // Hidden here as well as in UpdatePrice, which can return early and would leave buttons lit
    // from the last showing.
    for (const Ref<Node>& button : {btnClaimAdRight, btnClaimRubyRight, btnFreeReroll, btnSkipAds})
        if (button) button->SetActive(false);
    // Must be zero before UpdatePrice, which derives the free reroll, the video and the ruby price
    // from these counts.
    m_CountReRoll = m_CountReRollNotFree = m_CountReRollAd = 0;

    UpdatePrice();
    LoadPerks();
    // An empty offer leaves nothing to pick: the popup goes at once, and its hide action runs once.
    if (m_ListPerks.empty()) {
        // PopupPerkLevelUp::LoadPerks hides on an empty draw by itself, so the popup may be closed
        // by now.
        if (IsShowing()) Hide();
        return true;
    }
    ++Run().m_PerkSelectTimes;
    TrackPerkShow("show_perk");
    // Raised after the empty case has left, so an offer with no cards does not set it.
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    PlayShowAnimations(GetNode());
    if (m_EXPParticle) {
        m_EXPParticle->Stop();
        m_EXPParticle->Play();
    }
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(Run().m_Level));
    if (m_ExpBar) m_ExpBar->SetValue(1);
    SoundConfig::getInstance().PlaySoundPopupPerk();
    return true;
}

// The callbacks, the pause and the reroll counters carry over from Show, so rerolls already used
// stay used and the ruby price does not drop back.
void PopupPerk::RefreshPerk() {
    UpdatePrice();
    LoadPerks();
    ++Run().m_PerkSelectTimes;
    TrackPerkShow("show_perk");
    PlayShowAnimations(GetNode());
    SoundConfig::getInstance().PlaySoundPopupPerk();
}

void PopupPerk::LoadPerks() {
    m_ListPerks = GameDataManager::GetRandomPerkList(m_NumberPerk);
    UpdateUI(true);
}

void PopupPerk::UpdateUI(bool canClickItemPerk) {
    canClickPerk = canClickItemPerk;
    // A new offer frees the rerolls and the keys again and forgets the lit card, whose index
    // belonged to the old cards.
    m_PickPending = false;
    m_FocusedCard = -1;
    PerkUtils::ShowPerks(m_ListItemPerks, m_ListPerks, canClickItemPerk,
                         Bind(this, [this](ItemPerk& item) { OnClickItemPerk(item); }),
                         Bind(this, [this](ItemPerk& item) { OnApplyItemPerk(item); }), true);
    PopulateActivePerkImages();
    PopulatePassivePerkImages();
}

namespace {

// Slots are matched to perks by index, and those past the end are cleared: with 6 slots and 2
// perks owned, slots 0 and 1 show them and 2 to 5 get None. A null slot is skipped but still uses
// up its index.
void Populate(const std::vector<Ref<PerkImage>>& slots, const PerkList& owned) {
    for (int k = 0; k < std::ssize(slots); ++k) {
        if (!slots[k]) continue;
        slots[k]->SetImage(k < std::ssize(owned) ? owned[k]->m_PerkName : PerkType::None);
    }
}

}  // namespace

void PopupPerk::PopulateActivePerkImages() {
    if (m_ActivePerkPanel) Populate(m_ListActivePerkImages, Run().m_ListPerks);
}

void PopupPerk::PopulatePassivePerkImages() {
    if (m_PassivePerkPanel) Populate(m_ListPassivePerkImages, Run().m_ListPassivePerks);
}

void PopupPerk::OnClickItemPerk(ItemPerk& item) {
    if (m_ListItemPerks.empty()) return;
    m_PickPending = true;
    for (const Ref<ItemPerk>& card : m_ListItemPerks) {
        if (card.Get() != &item && card->m_DisablePanel) card->m_DisablePanel->SetActive(true);
        // The tapped card is locked along with the others; OnSpinEnd is where the flag returns to
        // canClickPerk.
        card->m_CanClick = false;
    }
}

void PopupPerk::OnApplyItemPerk(ItemPerk& itemPerk) {
    OnSelectPerk(itemPerk.m_PerkData, true);
}

void PopupPerk::AddOfferParams(LogParams& params) const {
    for (int i = 0; i < std::ssize(m_ListPerks); ++i) {
        const PerkModel& perk = *m_ListPerks[i];
        // Keys count from 1, so the card at index 0 becomes perk_1, perk_1_type and perk_1_level.
        params.Add(fmt::format("perk_{}", i + 1), perk.m_NameCode);
        params.Add(fmt::format("perk_{}_type", i + 1), EnumName(perk.m_Category));
        params.Add(fmt::format("perk_{}_level", i + 1), OwnedLevel(perk));
    }
    const RunFacts facts = RunFactsReader::Read();
    params.Add("reroll_count", m_CountReRoll);
    params.Add("level", Run().m_Level);
    params.Add("game_mode", EnumName(Run().m_GameMode));
    params.Add("chapter_id", std::to_string(Run().m_CurWorld));
    params.Add("run_id", Run().m_RunID);
    params.Add("hero", facts.hero.nameCode);
    params.Add("hero_level", std::to_string(facts.hero.level));
}

void PopupPerk::TrackPerkShow(std::string_view eventName) const {
    std::vector<std::string> offer;
    for (const auto& perk : m_ListPerks) offer.push_back(perk->m_NameCode);
    RunAnalytics::TrackPerkShow(RunFactsReader::Read(), eventName, offer, m_CountReRoll);
}

void PopupPerk::OnSelectPerk(const Shared<PerkModel>& perk, bool hideOnSelect) {
    // The target can fall while the offer is open; the popup then closes with nothing logged or
    // applied.
    if (IsDefenseFallen()) return Hide();
    LogParams params{{"perk_selected", perk->m_NameCode}};
    AddOfferParams(params);
    const RunFacts facts = RunFactsReader::Read();
    float progress = 0;
    // Boss-only modes measure progress in rounds, others in time: round 3 of 12 gives 0.25, sent
    // as 25 percent. A total of zero leaves progress at 0 and avoids the division.
    if (ModeRows::Of(facts.mode).bossesOnly) {
        if (facts.isBossRaidController && facts.roundCount > 0)
            progress = static_cast<float>(facts.currentRound) / static_cast<float>(facts.roundCount);
    } else if (facts.totalMapTime > 0) {
        progress = facts.timer / facts.totalMapTime;
    }
    params.Add("process_completed", StringUtils::ToText(progress * 100) + "%");
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data)
        if (const auto count = gameData->data->GetGamePlayCount(Run().m_GameMode, Run().m_CurWorld))
            params.Add("game_play_count",
                       fmt::format("{} | {} | {}", count->m_PlayCount, count->m_WinCount, count->m_LoseCount));
    // Logged before the perk is applied, so that the perk levels in the event are those held
    // before this pick.
    TKGameLog::LogEvent("select_perk", params);
    DoApplyPerk(perk, hideOnSelect);
}

void PopupPerk::DoApplyPerk(const Shared<PerkModel>& perk, bool hideOnSelect) {
    // Checked here too, because ClaimAllPerks comes straight to this method without passing
    // OnSelectPerk.
    if (IsDefenseFallen()) return Hide();
    // Added before the callback, so that the listener finds the run with the perk already in it.
    Run().AddPerk(perk);
    CallIfSet(m_OnSelectPerk, perk);
    if (hideOnSelect) Hide();
}

void PopupPerk::Hide() {
    // A second call ends here, so the hide action does not run twice for one showing.
    if (!IsShowing()) return;
    SetActive(false);
    // Cleared before the hide action, so that code called from it sees the popup as closed.
    m_IsShowing = false;
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    CallIfSet(m_OnHide);
    // The hero may be gone by now; the run has to resume either way, or it would stay paused.
    if (HeroController* hero = InGameManager::getInstance().m_Hero.Get()) {
        hero->StartControl(false);
        InGameManager::ResumeGame(0);
        hero->SetRigidbodyDynamic();
    } else {
        InGameManager::ResumeGame(0);
    }
}

// Leaves the pause and the hero's control as they are. A later Hide returns at once, since the
// popup no longer counts as showing.
void PopupPerk::ForceHideSelf() {
    SetActive(false);
    m_IsShowing = false;
}

void PopupPerk::JustHideObject() {
    SetActive(false);
}

void PopupPerk::ReRoll() {
    // Raised before UpdatePrice, which offers the free reroll only while this count is 0.
    ++m_CountReRoll;
    UpdatePrice();
    LoadPerks();
    TrackPerkShow("reroll_perk");
}

void PopupPerk::ClaimAllPerks() {
    // Walks a copy, because an override of DoApplyPerk may draw a fresh offer into m_ListPerks
    // during the loop. Passing false keeps the popup open between perks; the Hide below closes it
    // once.
    for (const auto& perk : PerkList(m_ListPerks)) DoApplyPerk(perk, false);
    Hide();
    SoundConfig::getInstance().PlaySoundBuy();
}

void PopupPerk::ShowButtonLater(Ref<Node> button, bool show) {
    if (!button) return;
    CallFuncDelay::CallFunc(kButtonDelay, true, Bind(this, [this, button, show] {
                                // Asked again when the delay ends, as the button may be gone or
                                // the popup closed by then.
                                if (button && IsShowing()) button->SetActive(show);
                            }));
}

void PopupPerk::UpdatePrice() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // With a story count of 1 or less, rerolls stay hidden below level 5: count 1 at level 4 stops
    // here, while level 5 or count 2 goes on.
    if (gameData->data->play_story_mode_count <= 1 && Run().m_Level < kRerollsFromLevel) return;
    for (const Ref<Node>& button : {btnClaimAdRight, btnClaimRubyRight, btnFreeReroll})
        if (button) button->SetActive(false);
    if (btnSkipAds) btnSkipAds->SetActive(false);
    RevealRerolls(UpgradeUtils::HasRerollPerk() && m_CountReRoll == 0 && Run().m_CountFreeReroll < 1);
}

void PopupPerk::RevealRerolls(bool free) {
    // A free reroll is offered alone; the video and ruby buttons wait until it is spent.
    if (free) return ShowButtonLater(btnFreeReroll);
    const int maxReroll = MyFirebase::GetRemoteConfigInt("max_re_roll", 3);
    // The video is offered only before the first video or ruby reroll of a showing.
    if (m_CountReRollAd < 1 && m_CountReRollNotFree < 1) {
        ShowButtonLater(btnClaimAdRight);
        OfferRemoveAds();
    }
    if (m_CountReRollNotFree < maxReroll) ShowButtonLater(btnClaimRubyRight);
    // The fallback formula gives 50 for the first paid reroll, 100 for the second and 150 for the
    // third; with the fallback limit of 3, the button then stays hidden.
    ruby_require =
        static_cast<int>(MyUtils::ParseConfigFunc("ruby_reroll", "(count + 1) * 50", {"count"})(m_CountReRollNotFree));
    ShowRubyPrice();
}

// The rubies owned against the price, as every "have/need" of the game reads: the part owned muted, red when short,
// so that the price stands out as the cost.
void PopupPerk::ShowRubyPrice() {
    const auto gameData = DBHelper::GetGameData();
    const int64_t owned = gameData ? gameData->ruby : 0;
    // Owning exactly the price is enough: 50 of 50 reads muted, 49 of 50 red.
    const std::string_view tone = owned < ruby_require ? "#ff6b7a" : "#c3b6d9";
    if (txtRuby)
        txtRuby->SetText(fmt::format("<color={}>{}</color>/{}", tone, LocaleFormat::Grouped(owned),
                                     LocaleFormat::Grouped(ruby_require)));
}

void PopupPerk::ClickFreeReroll() {
    if (m_PickPending) return;
    ++Run().m_CountFreeReroll;
    ReRoll();
}

void PopupPerk::ClickRerollRuby() {
    if (m_PickPending) return;
    TKGameLog::LogEvent("reroll_ruby", {{"count_reroll", m_CountReRoll}});
    const BaseResponse response = OfflineLogic::DoRerollRuby(m_CountReRoll, ruby_require);
    // A refused payment stops here, with the counters and the offer unchanged.
    if (response.success != 1) return ErrorMgr::ShowError(&response);
    // Added before ReRoll, which replaces ruby_require with the price of the next reroll.
    Run().m_RerollRuby += ruby_require;
    ++m_CountReRollNotFree;
    ReRoll();
}

void PopupPerk::ClickRerollAd() {
    if (m_PickPending) return;
    TKGameLog::LogEvent("reroll_ad", {{"count_reroll", m_CountReRoll}});
    ShowRunRewardedVideo("reroll_ad_" + m_PopupName, Bind(this, [this](bool rewarded) { OnRerollVideo(rewarded); }));
}

void PopupPerk::OnRerollVideo(bool rewarded) {
    // The video's answer comes later, so the popup may have closed or a card been picked
    // meanwhile.
    if (!rewarded || m_PickPending || !IsShowing()) return;
    UserData::SetDataInt("ads_ingame_perk_watched", UserData::GetDataInt("ads_ingame_perk_watched") + 1);
    // A video also counts as a reroll that is not free, so it uses up one of the limit and raises
    // the ruby price, from 50 to 100 by the fallback formula.
    ++m_CountReRollNotFree;
    ++m_CountReRollAd;
    ++Run().m_CountRerollAd;
    ReRoll();
}

void PopupPerk::OfferRemoveAds() {
    if (!btnSkipAds || TKAdUtils::CheckRemoveAds()) return;
    dbShopItemRemoveAds = TKAdUtils::GetRemoveAdShopItem();
    if (!dbShopItemRemoveAds || !dbShopItemRemoveAds->data) return;
    if (txtRemoveAdsPrice) txtRemoveAdsPrice->SetText(StorePurchase::PriceLabel(*dbShopItemRemoveAds));
    ShowButtonLater(btnSkipAds);
}

void PopupPerk::ClickRemoveAds() {
    if (m_PickPending || m_BuyingRemoveAds || !dbShopItemRemoveAds) return;
    BuyRemoveAds();
}

Task<> PopupPerk::BuyRemoveAds() {
    // The popup can be destroyed during either wait, so this reference is tested after each
    // co_await before a member is touched.
    const Ref<PopupPerk> self(*this);
    // A copy of its own, since OfferRemoveAds may replace the field while the purchase is under
    // way.
    const Shared<DBShopItem> item = dbShopItemRemoveAds;
    // Blocks a second purchase until this one ends; both the cancelled and the answered path clear
    // it.
    m_BuyingRemoveAds = true;
    TKGameLog::LogShopItemClick(*item);
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(*item, m_PopupName);
    if (!self) co_return;
    if (!purchase) {
        m_BuyingRemoveAds = false;
        co_return;
    }
    const BaseRewardResponse response = co_await OfflineLogic::PurchaseShopItem(*purchase, *item, true, 0);
    if (!self) co_return;
    m_BuyingRemoveAds = false;
    if (response.success != 1) co_return ErrorMgr::ShowError(&response);
    // Set before the message is posted, so that receivers already find the ads removed.
    TKAdUtils::SetRemoveAds(1);
    DBHelper::PersitGameData();
    MessageBus::Post(GameEvent::EVENT_BUY_REMOVE_AD);
    if (btnSkipAds) btnSkipAds->SetActive(false);
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK");
}

void PopupPerk::OnSpinStart(ItemPerk& /*item*/) {
    if (layoutBtn) layoutBtn->SetActive(false);
    if (btnPerkDetail) btnPerkDetail->SetActive(false);
    SoundConfig::getInstance().PlaySoundSpinSlot();
}

void PopupPerk::OnSpinEnd(ItemPerk& /*item*/) {
    if (layoutBtn) layoutBtn->SetActive(true);
    if (btnPerkDetail) btnPerkDetail->SetActive(true);
    // Cards become clickable after the spin only if UpdateUI was told that they may be.
    for (const Ref<ItemPerk>& card : m_ListItemPerks) card->m_CanClick = canClickPerk;
}

void PopupPerk::ShowPerkInfo(bool isShow) {
    for (const Ref<ItemPerk>& card : m_ListItemPerks) card->ShowInfo(isShow);
}

void PopupPerk::ClickShowInfos() {
    // While the infos are open, Update offers no card keys.
    isShowInfo = !isShowInfo;
    ShowPerkInfo(isShowInfo);
}

void PopupPerk::HideInfos() {
    isShowInfo = false;
    ShowPerkInfo(false);
}
