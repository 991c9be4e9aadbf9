/*
 * Runs the bar at the top of the screen: the player's level and currencies, the title with its
 * back or home button, and the stamina clock. UpdateUI copies the saved figures to the labels, and
 * the other show and hide methods only switch panels and store the click actions. Titles shown by
 * model form a stack that OnClickBack unwinds. Once a second LateUpdate calls CheckStamina, which
 * redraws the countdown and asks for the stamina that has grown back. The header is a single
 * instance kept across scenes: getInstance builds it if needed, while instance only finds it.
 */
#include "home/header/ui_header.h"

#include "data/account/player_levels.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/input/input.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/server_time_gate.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/rect_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/icon_stamina.h"
#include "home/header/stamina_utils.h"
#include "home/profile/ui_user_info.h"
#include "home/scene/scene_home.h"
#include "home/settings/popup_settings.h"
#include "home/topup/top_up_popups.h"
#include "loadout/heroes/popup_heroes.h"
#include "progression/mail/popup_mailbox.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rules/facade/runs.h"

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Levels below 1 are read as level 1. If the lookup throws, 130 is used, so that the bar and the
// tooltip still have a figure.
int64_t XpNeeded(int level) {
    try {
        return DBHelper::GetXPLevel(std::max(level, 1));
    } catch (const std::exception&) {
        return 130;
    }
}

// The filled share of the XP bar: 65 XP of 130 needed gives 0.5. A level that needs nothing gives
// an empty bar instead of a division by zero.
float XpFill(const DBGameData& game) {
    const int64_t needed = XpNeeded(game.level);
    return needed > 0 ? static_cast<float>(game.exp) / static_cast<float>(needed) : 0;
}

}  // namespace

UIHeader& UIHeader::getInstance() {
    return InstanceFromTemplate<UIHeader>(kTemplate, "UIHeader");
}

UIHeader* UIHeader::instance() {
    return InstanceOf<UIHeader>().Get();
}

// Uses instance, so that hiding never builds a header just to hide it.
void UIHeader::ForceHide() {
    if (UIHeader* header = instance()) header->Hide();
}

void UIHeader::OnCreate() {
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void UIHeader::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::UPDATE_MONEY, &UIHeader::OnUpdateMoney);
}

void UIHeader::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::UPDATE_MONEY);
}

// Show and Hide work by the root's scale, not by switching the node off. A hidden header therefore
// still receives money updates and still ticks, and isShow is what tells CheckStamina to stay
// idle.
void UIHeader::Show() {
    if (m_Root) m_Root->SetLocalScale({1, 1});
    isShow = true;
    UpdateUI();
    UpdateCountFx();
    SimpleLog::Log("UIHeader: Show");
}

void UIHeader::ShowOnTopLayer() {
    // UpdateUI catches its own exceptions, so this mainly covers the fly-in targets. The header
    // stays marked as shown even when they fail.
    try {
        Show();
    } catch (const std::exception&) {
        return;
    }
}

void UIHeader::ShowOnLayer(int) {
    Show();
}

void UIHeader::Hide() {
    if (m_Root) m_Root->SetLocalScale({1, 0});
    isShow = false;
    SimpleLog::Log("UIHeader: Hide");
}

void UIHeader::UpdateUI() {
    try {
        const Shared<DBPlayer> player = DBHelper::GetPlayer();
        const Shared<DBGameData> game = player ? DBHelper::GetGameData() : nullptr;
        // Without a player or game data the labels keep what they last showed.
        if (!game) return;
        if (m_UIUserInfo) m_UIUserInfo->UpdateUI();
        if (m_LbGold) m_LbGold->SetText(AbbrevationUtils::AbbreviateNumber(static_cast<double>(game->gold)));
        if (m_LbDiamond) m_LbDiamond->SetText(AbbrevationUtils::AbbreviateNumber(static_cast<double>(game->ruby)));
        if (m_LbRune) m_LbRune->SetText(std::to_string(game->data->rune));
        if (txtReviveCount) txtReviveCount->SetText(std::to_string(game->revive));
        if (expBar) expBar->SetFillAmount(XpFill(*game));
        if (imgXpProgress) imgXpProgress->SetFillAmount(XpFill(*game));
        SetStamina(*game);
    } catch (const std::exception& error) {
        SimpleLog::Log(fmt::format("GetData UIHeader error: {}", error.what()));
    }
}

// Tells the fly-in effects where each kind of reward should land. It runs on each Show, and icons
// that this header lacks are passed over.
void UIHeader::UpdateCountFx() {
    CountFXManager& fx = CountFXManager::getInstance();
    using Type = CountFXManager::CountType;
    if (m_TransformGold) fx.SetTargetTransform(*m_TransformGold, Type::Gold);
    if (m_TransformRuby) fx.SetTargetTransform(*m_TransformRuby, Type::Ruby);
    if (m_TransformEXP) fx.SetTargetTransform(*m_TransformEXP, Type::EXP);
    if (m_TransformStamina) fx.SetTargetTransform(*m_TransformStamina, Type::Stamina);
}

void UIHeader::SetStamina(DBGameData& gameData) {
    // A save without stamina gets a full, counted bar whose clock starts now. This only changes
    // the data in memory; nothing is saved here. It comes before the icon is set, which reads the
    // same object.
    if (!gameData.stamina)
        gameData.stamina = ShareCopy(DBStamina{
            .type = DBStamina::kCounted, .value = GameUtils::GetMaxStamina(), .start_time = MyTimeManager::Now()});
    if (iconStamina) iconStamina->SetValueWithMax(gameData.stamina.Get());
    // Unlimited stamina can't be topped up, so the add button is disabled and its icon hidden.
    const bool counted = gameData.stamina->type != DBStamina::kUnlimited;
    if (btnAddStamina) btnAddStamina->SetInteractable(counted);
    SetShown(iconAddStamina, counted);
}

void UIHeader::ShowUserInfo() {
    SetShown(m_PanelUserInfo, true);
    SetShown(m_panelBackButton, false);
    if (const Shared<DBGameData> game = DBHelper::GetGameData(); game && imgXpProgress)
        imgXpProgress->SetFillAmount(XpFill(*game));
    SetShown(m_HeaderBG, true);
}

// Only the background goes. The user panel itself is a separate node, which ShowOnlyMoney hides on
// its own.
void UIHeader::HideUserInfo() {
    SetShown(m_HeaderBG, false);
}

void UIHeader::ShowMoney() {
    SetShown(m_panelCurrency, true);
}

void UIHeader::ShowOnlyMoney() {
    SetShown(m_panelBackButton, false);
    HideUserInfo();
    SetShown(m_PanelUserInfo, false);
    SetShown(m_BtnBack, false);
    SetShown(m_BtnHome, false);
    SetShown(m_panelCurrency, true);
}

// Runes and stamina take turns: showing one panel hides the other.
void UIHeader::ShowRune(bool is_show) {
    SetShown(m_PanelRune, is_show);
    SetShown(m_PanelStamina, !is_show);
}

// Puts the title on the stack, to be taken off by OnClickBack. The two-argument form below shows a
// title without stacking it.
void UIHeader::ShowTitle(const HeaderTitleModel& model) {
    m_ListTitle.push_back(model);
    ShowTitle(model.m_Title, model.m_ActionClick);
}

// The code is translated here, while the one-argument ShowTitle and UpdateTitle take finished
// text. The one-argument form also leaves the buttons and the stored action as they were.
void UIHeader::ShowTitle(std::string_view title_code, Action<> onClickBack) {
    if (m_LbTitle) m_LbTitle->SetText(LanguageUtils::GetLocalizeShort(title_code));
    m_OnClickBack = std::move(onClickBack);
    SetShown(m_BtnBack, true);
    SetShown(m_BtnHome, false);
    SetShown(m_panelBackButton, true);
}

void UIHeader::ShowTitle(std::string_view title) {
    if (m_LbTitle) m_LbTitle->SetText(title);
    SetShown(m_panelBackButton, true);
}

void UIHeader::UpdateTitle(std::string_view title) {
    if (m_LbTitle) m_LbTitle->SetText(title);
}

void UIHeader::ShowBtnBack(Action<> action) {
    SetShown(m_panelBackButton, true);
    SetShown(m_BtnBack, true);
    SetShown(m_BtnHome, false);
    m_OnClickBack = std::move(action);
}

// The home button shares m_OnClickBack with the back button, so the last call to set either one
// decides what a press does.
void UIHeader::ShowBtnHome(Action<> action) {
    SetShown(m_panelBackButton, true);
    SetShown(m_BtnBack, false);
    SetShown(m_BtnHome, true);
    m_OnClickBack = std::move(action);
    SetShown(m_HeaderBG, true);
}

void UIHeader::ShowBtnAvatar(Action<> action) {
    SetShown(m_panelBackButton, false);
    m_OnClickAvatar = std::move(action);
}

void UIHeader::ShowHomeNotice(bool isShow) {
    MyUtils::ShowNoticeOnObject(m_BtnHome, isShow);
}

void UIHeader::HideAPopup() {
    // Other full-screen popups may still be open under the one that closed, and the user panel
    // must not come back over them.
    if (PopupManager::getInstance().CountPopupFullShowing() < 1 && Scenes::Current() == SceneConfig::SCENE_HOME)
        ShowUserInfo();
}

Vec2 UIHeader::GetGoldPosition() const {
    return m_LbGold ? Ui::ScreenRect(m_LbGold->GetNode()).min : Vec2{0, 0};
}

// With titles A and B stacked, a press runs B's action, removes B and shows A with A's action.
// When the last title goes, the header is left as it is, and the action just run has to have
// changed the screen.
void UIHeader::OnClickBack() {
    CallIfSet(m_OnClickBack);
    if (m_ListTitle.empty()) return;
    m_ListTitle.pop_back();
    if (m_ListTitle.empty()) return;
    const HeaderTitleModel& below = m_ListTitle.back();
    // The two-argument form is needed here. The model form would stack the title again, so the
    // stack would never empty, and its push_back could move the elements that `below` refers to.
    ShowTitle(below.m_Title, below.m_ActionClick);
}

void UIHeader::OnClickAvatar() {
    CallIfSet(m_OnClickAvatar);
}

void UIHeader::ClickLevel() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    const std::string text = LanguageUtils::GetLocalizeString(
        "tooltip_level",
        "Player Level\nPlay the game to gain levels. Higher\nlevels unlock more Upgrades and\nmake you "
        "stronger!\n{0} Player Xp needed to reach next level.",
        LanguageCategory::Home);
    // Without game data the tooltip gives the figure for level 1.
    if (txtToolTipLevelUp) txtToolTipLevelUp->SetText(StringUtils::Format(text, XpNeeded(game ? game->level : 1)));
    if (!toolTipLevel) return;
    toolTipLevel->SetActive(true);
    // Rebuilt at once, after the text is set and the tooltip is active, so that its size fits the
    // new text without waiting for a later layout pass.
    MyUtils::ForceRebuildLayoutImmediate(UiRect::Of(*toolTipLevel));
}

void UIHeader::goToShopGold() {
    if (SceneHome* home = SceneHome::instance()) home->CheckShowShop(ShopCategory::Gold);
    // The gold shop opens over the home, so the roster gives way to it.
    if (const Ref<PopupHeroes> heroes = InstanceOf<PopupHeroes>()) heroes->Hide();
}

void UIHeader::goToShopGem() {
    if (SceneHome* home = SceneHome::instance()) home->CheckShowShop(ShopCategory::Ruby);
    if (const Ref<PopupHeroes> heroes = InstanceOf<PopupHeroes>()) heroes->Hide();
}

void UIHeader::goToAddStamina() {
    PopupStamina::Show("ui_header", {});
}

void UIHeader::ClickSettings() {
    PopupSettings::ShowSettings(false);
}

// The mails fetched before are kept on the device, so the mailbox opens offline too.
void UIHeader::ClickMail() {
    PopupMailbox::getInstance().Show();
}

void UIHeader::Update() {
    // The tooltip goes with the next touch anywhere.
    if (toolTipLevel && toolTipLevel->IsActive() && Input::PointerHeld()) toolTipLevel->SetActive(false);
}

void UIHeader::LateUpdate() {
    const float now = Time::Now();
    if (now < static_cast<float>(nextUpdate)) return;
    // The next whole second after now: a check at 12.3 sets 13. After a long frame that ends at
    // 15.7 it sets 16, so missed seconds lead to one check and not to several in a row.
    nextUpdate = static_cast<int>(std::floor(now)) + 1;
    CheckStamina();
}

void UIHeader::CheckStamina() {
    // Time spent hidden is not lost, because growth is measured from start_time and not counted
    // tick by tick.
    if (!isShow) return;
    try {
        const Shared<DBGameData> game = DBHelper::GetGameData();
        if (!game || !game->stamina) return SimpleLog::Log("Null stamina");
        DBStamina& stamina = *game->stamina;
        // A new player's clock is unset: there was no grant to count from, so it starts with the first look.
        if (stamina.start_time == DateTime::MinValue()) stamina.start_time = MyTimeManager::Now();
        const int max = GameUtils::GetMaxStamina();
        const int period = StaminaUtils::GetGainTime();
        const int gain = StaminaUtils::GetGainValue();
        const double elapsed = (MyTimeManager::Now() - stamina.start_time).TotalSeconds();
        // Held at 0 once the period is over, so the countdown never shows a negative time.
        const double left = std::max(0.0, period - elapsed);
        // Only a grant restarts the clock: the whole periods that pass while the bar is full are granted at the first
        // tick after a spend, up to the maximum.
        const bool regrows = stamina.type == DBStamina::kCounted && stamina.value < max;
        if (txtStaminaCountdown) {
            txtStaminaCountdown->GetNode().SetActive(regrows);
            if (regrows)
                txtStaminaCountdown->SetText(StringUtils::Format(
                    LanguageUtils::GetLocalizeString("stamina_countdown", "+ {0} in {1}", LanguageCategory::Home), gain,
                    MyUtils::FormatTimeSeconds(static_cast<int>(left))));
        }
        // Besides waiting for the period to end and for room in the bar, this guards the division
        // below: a period of 0 or less also makes `left` 0 and would otherwise reach it.
        if (left > 0 || !regrows || period <= 0) return;
        // Rounds down to whole periods. With a period of 900 seconds, 2000 seconds give 2, and a
        // gain of 1 then asks for 2 stamina. At least one period has passed here, so the request
        // is never for zero periods.
        const int periods = static_cast<int>(elapsed / period);
        APIHelper::GainStamina(gain * periods, Bind(this, [this](bool success, int, GainStaminaResponse) {
                                   if (!success) return;
                                   // The save is read again because the answer can come later than
                                   // this tick, and only the stamina display is redrawn from it.
                                   if (const Shared<DBGameData> saved = DBHelper::GetGameData()) SetStamina(*saved);
                               }));
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

namespace {

// The comma expression makes the call run while the program's globals are initialized, and the
// constant exists only for that. Shared code can then redraw the header through HeaderBar. The
// redrawer uses instance, so a redraw never builds a header.
[[maybe_unused]] const bool kHeaderBar = (HeaderBar::SetRedrawer([] {
                                              if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
                                          }),
                                          true);
// `get` builds the header when there is none, while `find` returns null, so callers can choose
// whether asking may create it.
[[maybe_unused]] const bool kHeaderAccess =
    (HeaderBar::Register({.get = []() -> HeaderView& { return UIHeader::getInstance(); },
                          .find = []() -> HeaderView* { return UIHeader::instance(); }}),
     true);

}  // namespace
