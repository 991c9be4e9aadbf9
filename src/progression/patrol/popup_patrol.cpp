/*
 * Drives the patrol popup: it reads the patrol's state through DBHelper and PatrolUtils and writes
 * it into the widgets that the template bound. Show runs LoadPatrol, which loads the pay table and
 * the bonus rate first, then the hero row, then the texts and buttons, since the later steps read
 * what the earlier ones stored. From then on UpdateTime repeats and redraws when the level
 * changes. Claims, purchases and changes of the heroes end in the same update methods, and
 * m_CurrentLevel remembers the level last drawn.
 */
#include "progression/patrol/popup_patrol.h"

#include <cmath>

#include <fmt/core.h>

#include "data/catalogue/heroes/heroes.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/patrol/patrol.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/time_utils.h"
#include "progression/patrol/patrol_heroes.h"
#include "progression/patrol/patrol_slot.h"
#include "progression/patrol/patrol_utils.h"
#include "progression/patrol/popup_patrol_assign_hero.h"
#include "progression/patrol/popup_patrol_assign_hero_guide.h"
#include "progression/patrol/popup_quick_patrol.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rewards/slots/item_hero.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

constexpr char kOnUpdateAssignHeroPatrol[] = "OnUpdateAssignHeroPatrol";

std::string Text(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Patrol);
}

void ShowToast(std::string_view term, std::string_view fallback) {
    Toast::getInstance().showToast(Text(term, fallback), 2);
}

}  // namespace

void PopupPatrol::OnCreate() {
    if (!ClaimInstance(*this)) return;
    BindBackPress();
    m_ListHeroes.clear();
}

void PopupPatrol::OnEnable() {
    MessageBus::AddReceiver(this, kOnUpdateAssignHeroPatrol, &PopupPatrol::OnUpdateAssignHeroPatrol);
    DBHelper::ReloadHeroCache();
}

void PopupPatrol::OnDisable() {
    MessageBus::RemoveReceiver(this, kOnUpdateAssignHeroPatrol);
}

void PopupPatrol::Show() {
    SingletonPopup::Show();
    LoadPatrol();
}

void PopupPatrol::LoadPatrol() {
    LoadPatrolConfig();
    LoadListHeroPatrol();
    UpdateUI();
    // One refresh chain for the popup's life, however often it is shown.
    if (!std::exchange(m_Ticking, true)) UpdateTime();
}

// Runs before anything is drawn: it recomputes the stored bonus rate and the slot limits that the
// row, the label and the loot read. The pack is looked up again only while it has not been found.
void PopupPatrol::LoadPatrolConfig() {
    m_PatrolData = PatrolUtils::GetPatrolConfig();
    m_MaxHero = PatrolHeroes::MaxSlots();
    m_CurrentMaxHero = PatrolHeroes::UsableSlots();
    PatrolUtils::CalcBonusPatrolRate();
    if (!dbBuyMorePatrolSlot) dbBuyMorePatrolSlot = PatrolSlot::Pack();
}

void PopupPatrol::LoadListHeroPatrol() {
    if (!m_HeroRow) return;
    if (PatrolHeroes::PlaceStarterHero()) UpdateBonusRateText();
    // Cards are kept and used again: all are hidden first, then the loop below shows as many as
    // are needed and makes new ones only past the end of the list.
    for (const Ref<ItemHero>& card : m_ListHeroes)
        if (card) card->GetNode().SetActive(false);
    const std::vector<PatrolHeroes::Card> cards =
        PatrolHeroes::RowCards(DBHelper::GetPatrolData()->list_hero_patrol, m_CurrentMaxHero, m_MaxHero);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i >= m_ListHeroes.size())
            m_ListHeroes.emplace_back(Prefab<ItemHero>::Load(ItemHero::kTemplate).Instantiate({.parent = &*m_HeroRow}));
        ItemHero& card = *m_ListHeroes[i];
        card.GetNode().SetName(fmt::format("PatrolSlot{}", i + 1));
        card.GetNode().SetActive(true);
        switch (cards[i].kind) {
            case PatrolHeroes::CardKind::Hero: {
                const Shared<HeroModel> hero =
                    DBHelper::GetHeroFromPlayerHero(DBHelper::GetDBPlayerHeroByNameCode(cards[i].nameCode));
                if (!hero) {
                    card.GetNode().SetActive(false);
                    return;
                }
                card.SetHeroData(hero);
                card.UpdatePatrolBonusRate(true);
                card.m_OnClickHeroItem = Bind(this, &PopupPatrol::OnClickAddHero);
                break;
            }
            case PatrolHeroes::CardKind::AddSlot:
                // OnClickAddHero hands this model to the assignment popup, so an empty one has to
                // replace a hero left over from the card's earlier use.
                card.m_HeroData = MakeShared<HeroModel>();
                card.UpdatePatrolBonusRate(false);
                card.SetAddHero();
                card.m_OnClickHeroItem = Bind(this, &PopupPatrol::OnClickAddHero);
                break;
            case PatrolHeroes::CardKind::BuySlot: {
                const std::string price = PatrolSlot::PriceLabel();
                card.m_HeroData = MakeShared<HeroModel>();
                card.UpdatePatrolBonusRate(false);
                card.SetPatrolSlotPrice(price);
                // Without a price there is nothing to sell, so the card stays hidden.
                card.GetNode().SetActive(!price.empty());
                card.m_OnClickHeroItem = Bind(this, &PopupPatrol::ClickBuyMoreSlot);
                break;
            }
        }
    }
}

void PopupPatrol::UpdateUI() {
    ShowGoldAndExp();
    ShowReward();
    UpdateBonusRateText();
    UpdateButton();
}

void PopupPatrol::ShowGoldAndExp() {
    const std::vector<PatrolConfigData>& levels = m_PatrolData.list_config;
    // The table holds totals for each level and a level is an hour, so the step from level 1 to 2
    // is the hourly pay: 6000 - 3000 gives 3000/h with the standard gold in world 1. The heroes'
    // bonus is not in it, and a table of fewer than two levels leaves the labels as they are.
    if (levels.size() < 2) return;
    if (m_TxtGoldHour) m_TxtGoldHour->SetText(fmt::format("{}/h", levels[1].patrol_gold - levels[0].patrol_gold));
    if (m_TxtExpHour) m_TxtExpHour->SetText(fmt::format("{}/h", levels[1].patrol_exp - levels[0].patrol_exp));
}

void PopupPatrol::ShowReward() {
    const int level = DBHelper::GetPatrolLevel();
    m_CurrentLevel = level;
    if (!m_GachaBoxItem) return;
    // Before the first level an empty offer takes the place of the loot shown for an earlier
    // patrol.
    if (level < 1) return m_GachaBoxItem->ShowOfferData(MakeShared<OfferData>());
    if (const Shared<OfferData> bundle = m_PatrolData.GetPatrolReward(level, DBHelper::GetPatrolBonusRate()))
        m_GachaBoxItem->ShowOfferData(bundle);
}

void PopupPatrol::UpdateBonusRateText() {
    if (!m_TxtHeroDeployed) return;
    const Shared<PatrolData> patrol = DBHelper::GetPatrolData();
    // The rate is a fraction: 0.25 shows as +25%. Halves go to the even number in the default
    // rounding mode, so 0.125 shows as +12%.
    m_TxtHeroDeployed->SetText(fmt::format("{}: {}/{} <color=#00FF00>(+{}%)</color>",
                                           Text("hero_deployed", "Heroes on patrol"), patrol->list_hero_patrol.size(),
                                           PatrolHeroes::UsableSlots(),
                                           static_cast<int>(std::nearbyint(patrol->bonus_patrol_rate * 100))));
}

void PopupPatrol::UpdateButton() {
    using kit::Tone;
    if (m_ImgReceive)
        m_ImgReceive->SetSprite(kit::ButtonSprite(DBHelper::CanGetPatrol() ? Tone::Confirm : Tone::Neutral));
    if (m_ImgQuickReceive)
        m_ImgQuickReceive->SetSprite(kit::ButtonSprite(DBHelper::CanGetQuickPatrol() ? Tone::Info : Tone::Neutral));
    if (m_BtnQuickReceive) m_BtnQuickReceive->GetNode().SetActive(FeatureGate::IsUnlocked(GameFeature::QuickPatrol));
}

void PopupPatrol::UpdateTime() {
    // Asks for the next call before any return, so the chain goes on while the popup is hidden and
    // LoadPatrol never has to start a second.
    CallFuncDelay::CallFunc(1, true, Bind(this, &PopupPatrol::UpdateTime));
    if (!IsShowing()) return;
    // ShowReward stores the new level, so this full redraw comes once for each change of level.
    if (DBHelper::GetPatrolLevel() != m_CurrentLevel) UpdateUI();
    if (!m_TxtPatrolTime) return;
    const std::string span = m_CurrentLevel >= DBHelper::GetMaxPatrolLevel()
                                 ? Text("patrol_max_time_reached", "Max time reached")
                                 : MyUtils::FormatTimeSeconds(static_cast<int>(DBHelper::GetPatrolSpan()));
    m_TxtPatrolTime->SetText(Text("patrol_time", "Patrol time") + ": " + span);
}

void PopupPatrol::OnClickReceive() {
    if (!DBHelper::CanGetPatrol()) return ShowToast("patrol_not_full", "Patrolling ...");
    m_CurrentLevel = DBHelper::GetPatrolLevel();
    const Shared<BaseRewardData> reward = PatrolUtils::ReceivePatrol();
    // The claim has moved the receive time, so level, loot and buttons are redrawn before the
    // reveal begins.
    UpdateUI();
    if (reward) Reveal(reward, false);
}

void PopupPatrol::OnClickQuickReceive() {
    if (!DBHelper::CanGetQuickPatrol()) return ShowToast("quick_patrol_done", "Quick earning chances used up");
    PopupQuickPatrol& quick = PopupQuickPatrol::getInstance();
    quick.m_PatrolData = m_PatrolData;
    quick.Show();
    TKGameLog::LogEvent("patrol_quick_open",
                        {{"chapter_id", UserData::GetBestWorld()}, {"level", m_PatrolData.quick_patrol_level}});
}

void PopupPatrol::QuickReceive(Shared<BaseRewardData> reward, QuickPatrolType type) {
    UpdateUI();
    if (reward) Reveal(reward, type == QuickPatrolType::Ad);
}

// The callers let this run on its own. The offer to remove ads waits until the reward's tail is
// done, and is considered only for a reward paid for by an ad.
Task<> PopupPatrol::Reveal(Shared<BaseRewardData> reward, bool afterAd) {
    co_await ClaimTail::Finish(reward, {});
    if (afterAd) PopupPurchaseRemoveAd::CheckShouldShow("PopupQuickPatrol");
}

void PopupPatrol::OnUpdateAssignHeroPatrol() {
    // First, because the label and the loot below read the rate that it recomputes.
    LoadPatrolConfig();
    UpdateBonusRateText();
    LoadListHeroPatrol();
    ShowReward();
}

void PopupPatrol::OnClickInfo() {
    PopupPatrolAssignHeroGuide::getInstance().Show();
}

void PopupPatrol::OnClickAssignHero() {
    PopupPatrolAssignHero::getInstance().Show();
}

void PopupPatrol::OnClickAddHero(ItemHero& card) {
    // A hero card passes its hero, a free slot the empty model set in LoadListHeroPatrol.
    PopupPatrolAssignHero::getInstance().Show(card.m_HeroData);
}

void PopupPatrol::ClickBuyMoreSlot(ItemHero&) {
    TKGameLog::FirebaseLogEvent("buy_more_patrol_slot_click");
    // A second chance for a catalogue that lacked the pack when the popup was loaded.
    if (!dbBuyMorePatrolSlot) dbBuyMorePatrolSlot = PatrolSlot::Pack();
    if (dbBuyMorePatrolSlot) BuySlot();
}

Task<> PopupPatrol::BuySlot() {
    if (!co_await PatrolSlot::Buy()) co_return;
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK");
    // Brings in the new slot count: with three heroes out, the usable slots go from 3 to 4 and the
    // pack card gives way to a free slot.
    LoadPatrolConfig();
    LoadListHeroPatrol();
    UpdateUI();
}

void PopupPatrol::Test_ResetQuickPatrol() {
    // Like the other Test_ methods, this changes the stored patrol and then redraws, without
    // claiming.
    DBHelper::ResetQuickPatrol();
    UpdateUI();
}

void PopupPatrol::Test_ResetPatrol() {
    DBHelper::ResetPatrolProperty();
    UpdateUI();
}

void PopupPatrol::Test_AddPatrol_1h() {
    DBHelper::AddPatrolTime_Hours(1);
    UpdateUI();
}

void PopupPatrol::Test_AddPatrol_5Minutes() {
    DBHelper::AddPatrolTime_Minutes(5);
    UpdateUI();
}

void PopupPatrol::Test_AddPatrol_1Minutes() {
    DBHelper::AddPatrolTime_Minutes(1);
    UpdateUI();
}
