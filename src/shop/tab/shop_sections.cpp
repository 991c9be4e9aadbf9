/*
 * Keeps the catalogue rows of a section and their views as two parallel lists, built together on
 * the first update and then walked by index. A name code ends the walk after its own row. The
 * derived sections wrap that walk: chests may hide or widen it, rubies also choose which packs
 * show, and daily deals run the day's check first and keep a countdown ticking.
 */
#include "shop/tab/shop_sections.h"

#include "data/features/game_features_facts.h"
#include "data/shop/shop.h"
#include "engine/async/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/time_utils.h"
#include "rules/loot/gacha_manager.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/tab/shop_item_views.h"

namespace {

constexpr int kSecondsADay = 24 * 60 * 60;

// The reference is tested before each tick, so the loop ends once the section is gone. The first
// tick comes before the first wait, so the label need not stay blank for a second.
Routine TickEverySecond(Ref<ShopDailyDeals> section, void (ShopDailyDeals::*tick)()) {
    while (section) {
        ((*section).*tick)();
        co_await RealSeconds(1);
    }
}

}  // namespace

std::vector<IShopItem*> ShopSection::Views() const {
    std::vector<IShopItem*> views;
    views.reserve(m_Views.size());
    for (size_t index = 0; index < m_Views.size(); ++index) views.push_back(ViewAt(index));
    return views;
}

IShopItem* ShopSection::ViewAt(size_t index) const {
    return index < m_Views.size() && m_Views[index] ? m_Views[index]->FindComponent<IShopItem>() : nullptr;
}

// Appends to m_Views, so callers guard it with first_load: a second run would add a second set of
// views and break the pairing of row i with view i.
void ShopSection::MakeViews() {
    dbShop = DBHelper::GetListShopItemsByCategory(m_Category);
    for (const Shared<DBShopItem>& row : dbShop) {
        Node& view = m_ItemPrefab.Instantiate({.parent = &*m_Holder});
        view.SetName(row->name_code);
        m_Views.emplace_back(view);
    }
    first_load = false;
}

bool ShopSection::StopsAt(const DBShopItem& row, const std::string& nameCode) {
    return !nameCode.empty() && row.name_code == nameCode;
}

void ShopSection::UpdateUI(const std::string& nameCode) {
    if (first_load) MakeViews();
    for (size_t index = 0; index < dbShop.size(); ++index) {
        if (IShopItem* view = ViewAt(index)) view->SetShopItem(dbShop[index]);
        if (StopsAt(*dbShop[index], nameCode)) break;
    }
}

void ShopChestSection::UpdateUI(const std::string& nameCode) {
    if (m_Category == ShopCategory::Alchemy && !GameFeaturesUtils::CanUnlockShopCategory(ShopCategory::Alchemy)) {
        SetActive(false);
        return;
    }
    // Read before the base update, which clears first_load. The first walk must ignore the name
    // code, or the views after that row would stay unbound.
    const bool firstUpdate = first_load;
    // The hero-shard chests all redraw on every later update.
    ShopSection::UpdateUI(firstUpdate || m_Category == ShopCategory::HeroShard ? std::string() : nameCode);
}

// With packs of 100, 500, 1200 and 2500 rubies and a need of 300, the 500 pack shows as the first
// to cover it and the 2500 pack as the last; the other two hide. A need below 1 shows them again.
void ShopGem::UpdateUI(const std::string& nameCode, int rubyNeed) {
    if (first_load) MakeViews();
    bool kept = false;
    for (size_t index = 0; index < dbShop.size(); ++index) {
        IShopItem* view = ViewAt(index);
        if (!view) continue;
        view->SetShopItem(dbShop[index]);
        if (StopsAt(*dbShop[index], nameCode)) break;
        bool shown = true;
        if (rubyNeed >= 1) {
            const Shared<OfferData> bundle = GachaManager::OpenGachaBox(dbShop[index]->box, 1, 0, nullptr, 1);
            const bool covers = !kept && bundle && bundle->ruby >= rubyNeed;
            shown = covers || index + 1 == dbShop.size();
            kept = kept || shown;
        }
        m_Views[index]->SetActive(shown);
    }
}

void ShopDailyDeals::UpdateUI(const std::string& nameCode) {
    ShopUtils::CheckShopDaily();
    if (!first_load && dbShop.empty()) dbShop = DBHelper::GetListShopItemsByCategory(m_Category);
    ShopSection::UpdateUI(nameCode);
}

void ShopDailyDeals::OnEnable() {
    StartRoutine(TickEverySecond(Ref<ShopDailyDeals>(*this), &ShopDailyDeals::TickTimer));
}

void ShopDailyDeals::TickTimer() {
    if (!txtTimer) return;
    const DateTime now = MyTimeManager::Now();
    const DateTime tomorrow = now.Date().AddDays(1);
    // At 21:30:00 the label counts 2 h 30 min, or 9000 seconds; the clamp keeps it between zero
    // and one day.
    const int seconds = std::clamp(static_cast<int>((tomorrow - now).TotalSeconds()), 0, kSecondsADay);
    txtTimer->SetText(LanguageUtils::GetLocalizeString("time_reset", "Resets in", LanguageCategory::Common) + ": " +
                      MyUtils::FormatTimeSecondsSimple(seconds));
}
