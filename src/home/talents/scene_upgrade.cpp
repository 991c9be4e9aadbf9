// The talent screen's grid and its price row; the purchase itself is in scene_upgrade_purchase.cpp.

#include "home/talents/scene_upgrade.h"

#include "data/catalogue/talents/talents.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "home/talents/item_upgrade.h"

namespace {

using GameConstants::GameEvent::EVENT_BUY_MORE_GOLD;
using GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE;
using GameConstants::GameEvent::EVENT_SHOP_CLOSE;

// Switches the whole node of a component, not the component alone; an empty ref is skipped.
void SetShown(const auto& ref, bool shown) {
    if (ref) ref->GetNode().SetActive(shown);
}

// For a Ref<Node> this plain function wins over the template above, so callers can pass nodes and
// components alike.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Puts the count in place of the mark: a term "Level {x}" with 12 gives "Level 12".
std::string WithCount(std::string_view term, int count) {
    return StringUtils::Replace(LanguageUtils::GetLocalizeShort(term, LanguageCategory::Talent), "{x}",
                                std::to_string(count));
}

}  // namespace

// Each receiver added here has its removal in OnDisable. Keep the two lists matched, or switching
// the tab off and on would add a receiver twice.
void SceneUpgrade::OnEnable() {
    MessageBus::AddReceiver(this, EVENT_SHOP_CLOSE, &SceneUpgrade::OnShopClose);
    MessageBus::AddReceiver(this, EVENT_BUY_MORE_GOLD, &SceneUpgrade::OnBuyMoreGold);
    // The count of talents learnt and the talents' own texts are written in the language: one chosen over the tab
    // writes them anew.
    MessageBus::AddReceiver(this, EVENT_LOCALIZE_CHANGE, [this] {
        LoadUpgrades();
        UpdateStatus();
    });
    LoadUpgrades();
    UpdateStatus();
}

void SceneUpgrade::OnDisable() {
    MessageBus::RemoveReceiver(this, EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, EVENT_BUY_MORE_GOLD);
    MessageBus::RemoveReceiver(this, EVENT_LOCALIZE_CHANGE);
}

// Builds the grid anew, so it can be called again at will: the old cells and their refs go first,
// and no talent appears twice.
void SceneUpgrade::LoadUpgrades() {
    if (m_GridHolder) m_GridHolder->DestroyChildren();
    listItemUpgrade.clear();
    // Without a grid or a template the list stays empty, and the roulette then ends at once.
    if (!m_GridHolder || !m_ItemTemplate) return;
    for (const Shared<DBUpgrade>& talent : DBHelper::GetUniqueUpgrades()) {
        ItemUpgrade& cell = m_ItemTemplate.Instantiate({.parent = &*m_GridHolder});
        // No owned row means that the talent has not been bought, so its cell gets the name code
        // alone and shows the lock.
        if (Shared<DBPlayerUpgrade> owned = DBHelper::GetPlayerUpgrade(talent->upgrade_name)) {
            cell.SetUpgrade(std::move(owned));
        } else {
            cell.SetEmpty(talent->upgrade_name);
        }
        cell.ShowInfo(false);
        // A tap on one cell comes back to the screen, which then tells every cell whether to show
        // its description.
        cell.clickUpgrade = Bind(this, &SceneUpgrade::ClickUpgradeItem);
        listItemUpgrade.emplace_back(cell);
    }
}

// Asks the rules about the next purchase and redraws the price, buttons and messages from the
// answer. The answer is kept because Grant later passes this same status to the rules, so call
// this again whenever the gold, the level or the owned talents may have changed.
void SceneUpgrade::UpdateStatus() {
    _upgradeStatus = OfflineLogic::CheckUpgradeStatus();
    const UpgradeStatus& status = _upgradeStatus;
    if (m_TxtGold) {
        m_TxtGold->SetText(AbbrevationUtils::AbbreviateNumber(status.price_gold));
        m_TxtGold->SetColor(Color::White());
    }
    if (m_TxtRuby) m_TxtRuby->SetText(AbbrevationUtils::AbbreviateNumber(status.price_ruby));
    if (status.require_rune && m_TxtRune) {
        m_TxtRune->SetText(std::to_string(status.price_rune));
        m_TxtRune->SetColor(Color::White());
    }
    SetShown(m_RuneItem, status.require_rune);
    // Gold and rubies exclude each other: a ruby price of 0 shows the gold, and a price of 20
    // shows the rubies instead.
    SetShown(m_RubyItem, status.price_ruby > 0);
    SetShown(m_GoldItem, status.price_ruby < 1);

    // All three go off first, so that each branch below has to switch on just its own and nothing
    // stays from the last status.
    SetShown(m_BtnUpgrade, false);
    SetShown(m_TxtNotEnoughLevel, false);
    SetShown(m_LbNoMoreUpgrades, false);
    bool showUpgrade = false;
    if (status.error_code == ErrorCode::UPGRADE_NO_UPGRADES) {
        SetShown(m_LbNoMoreUpgrades, true);
    } else if (status.error_code == ErrorCode::UPGRADE_NOT_ENOUGH_LEVEL) {
        if (m_ImgBtnUpgrade) m_ImgBtnUpgrade->SetSprite(GameUtils::LoadButtonYellow(false));
        if (m_TxtNotEnoughLevel) {
            // Names the level after the player's own: at level 7 the text asks for 8. The buy
            // button stays hidden in this branch.
            m_TxtNotEnoughLevel->SetText(WithCount("reach_level", DBHelper::GetGameData()->level + 1));
            SetShown(m_TxtNotEnoughLevel, true);
        }
    } else {
        // A grey button still asks the rules, whose refusal opens the popup that helps.
        const bool lit = status.error_code == ErrorCode::UPGRADE_NOT_ENOUGH_GOLD || status.can_upgrade;
        // Being short of gold keeps the button yellow even when can_upgrade is false; other
        // refusals that reach this branch turn it grey.
        if (m_ImgBtnUpgrade) m_ImgBtnUpgrade->SetSprite(GameUtils::LoadButtonYellow(lit));
        showUpgrade = true;
    }
    // An advert on offer takes the buy button's place, so the two are not shown together.
    SetShown(m_BtnUpgrade, showUpgrade && !status.can_free_ad_upgrade);
    SetShown(m_BtnFreeAd, status.can_free_ad_upgrade);
    // Reveal switches the skip button on for the roulette; in any other state it is hidden.
    SetShown(m_BtnSkip, false);
    if (m_BtnUpgrade) MyUtils::ShowNoticeOnObject(m_BtnUpgrade->GetNode(), status.can_upgrade);
    if (m_BtnFreeAd) MyUtils::ShowNoticeOnObject(m_BtnFreeAd->GetNode(), status.can_free_ad_upgrade);
    canClick = true;
    // Writes one more than the stored number, so 4 reads as 5. RecordUpgrade adds one in the same
    // way.
    if (m_TxtCount) m_TxtCount->SetText(WithCount("upgrade_time", UserData::GetUpgradeNumber() + 1));
}

void SceneUpgrade::ClickUpgradeItem(Shared<DBPlayerUpgrade> upgrade) {
    // Only an owned talent has something to say; the others are told to hide theirs, which they have not shown.
    for (const Ref<ItemUpgrade>& cell : listItemUpgrade) {
        if (!cell) continue;
        // The null test comes first because a locked cell sends no row; every cell is then passed
        // false.
        cell->ShowInfo(upgrade && cell->GetNameCode() == upgrade->upgrade_name);
    }
}
