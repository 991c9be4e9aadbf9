/*
 * Previews a loot table, a reward string or a ready bundle as icons in one grid. A table is rolled
 * once for the preview, and the roll is kept for Preview(), while the grid gets a version without
 * the names of randomly drawn gear and stones. All icons share one tap handler, which opens a text
 * tooltip.
 */
#include "rewards/reveal/gacha_box_item.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/rewards/offer_data.h"
#include "data/rewards/offer_items.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/util/simple_log.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/loot/gacha_manager.h"
#include "rules/loot/reward_words.h"

void GachaBoxItem::OnStart() {
    if (!gachaBoxId.empty()) ShowGachaBox(gachaBoxId);
}

namespace {

// The roll's gear and stones as the table gives them: a piece that a row draws at random shows as a piece of its
// rarity drawn at the purchase, not as the one this roll happened to pick, which the purchase would not give.
Shared<OfferData> ShownAsDrawn(const std::vector<Shared<DBGachaBox>>& rows, const Shared<OfferData>& rolled) {
    if (!rolled) return rolled;
    // A row counts as a random draw when it has no tag and its item is one of the given kinds.
    const auto drawsAny = [&rows](std::initializer_list<std::string_view> items) {
        return std::ranges::any_of(rows, [&items](const Shared<DBGachaBox>& row) {
            return row->tag.empty() && std::ranges::find(items, row->item) != items.end();
        });
    };
    const bool anyPiece = drawsAny({"Equipment", "SpecialEquipment", "Weapon", "Armor"});
    const bool anyStone = drawsAny({"Alchemy"});
    if (!anyPiece && !anyStone) return rolled;
    // The names are cleared on a copy, because the caller keeps the roll itself for Preview().
    // Without a name code, a piece shows by its rarity alone.
    Shared<OfferData> shown = MakeShared<OfferData>(*rolled);
    if (anyPiece)
        for (EquipmentItem& piece : shown->equipments) piece.e_name_code.clear();
    if (anyStone)
        for (AlchemyStoneItem& stone : shown->alchemy_stones) stone.e_name_code.clear();
    return shown;
}

}  // namespace

void GachaBoxItem::ShowGachaBox(const std::string& boxId) {
    m_BoxId = boxId;
    m_Rows = DBHelper::GetListGachaBox(boxId);
    // One row with a picture is enough to hide the whole grid.
    const bool pictured = std::ranges::any_of(m_Rows, [](const Shared<DBGachaBox>& row) { return !row->icon.empty(); });
    if (pictured) {
        // Drops the roll of an earlier table, so that Preview() gives none for this one.
        m_Bundle = nullptr;
        layoutHolder->SetActive(false);
        return;
    }
    // Needed when the widget is reused, as a table with pictures may have switched the grid off.
    layoutHolder->SetActive(true);
    m_Bundle = GachaManager::OpenGachaBox(boxId, 1, 0, nullptr, 1);
    OfferMgr::Show(ShownAsDrawn(m_Rows, m_Bundle), *layoutHolder, false, Bind(this, &GachaBoxItem::ClickItemAction));
}

// Leaves the stored roll alone: after this, Preview() still answers for the last table.
void GachaBoxItem::ShowOfferData(const Shared<OfferData>& bundle) {
    layoutHolder->SetActive(true);
    OfferMgr::Show(bundle, *layoutHolder, false, Bind(this, &GachaBoxItem::ClickItemAction));
}

// An empty text changes nothing, so the grid keeps what it showed. The table lookup comes first,
// so a text that is also a table's name is never parsed as a reward string.
void GachaBoxItem::ShowRewardString(const std::string& rewardText) {
    if (rewardText.empty()) return;
    if (!DBHelper::GetListGachaBox(rewardText).empty()) return ShowGachaBox(rewardText);
    ShowOfferData(GachaManager::GetBPOffer(rewardText));
}

void GachaBoxItem::ClickItemAction(ItemReward& icon) {
    SimpleLog::Log("Click item", icon.data.itemId);
    const std::string info = icon.GetInfo();
    // An icon with nothing to tell opens no tooltip.
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}
