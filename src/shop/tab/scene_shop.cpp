/*
 * Keeps a shared list of the enabled shop controllers and lets just its last entry turn the buy
 * event into a purchase. OnEnable puts a controller at the back and subscribes it; OnDisable
 * undoes both, so the one enabled before it answers again. The event carries a name code, which is
 * looked up in the catalogue and sent to the daily or the general purchase flow.
 */
#include "shop/tab/scene_shop.h"

#include <algorithm>
#include <vector>

#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/async/routine.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/events/game_event.h"
#include "shop/purchase/shop_helper.h"

namespace {

constexpr float kScrollDelay = 0.2f;

// The active controllers, the one made active last at the back.
std::vector<Ref<SceneShop>>& Active() {
    static std::vector<Ref<SceneShop>> active;
    // Drops references whose controller is gone, so that back() in IsAnswering cannot land on a
    // dead one.
    std::erase_if(active, [](const Ref<SceneShop>& shop) { return !shop; });
    return active;
}

Routine ScrollAfterDelay(Ref<UiScroll> scroll) {
    co_await RealSeconds(kScrollDelay);
    // The view may have been destroyed during the wait.
    if (!scroll) co_return;
    // The right end of a row, the bottom of a column.
    scroll->SetHorizontalPosition(1);
    scroll->SetVerticalPosition(0);
}

}  // namespace

void SceneShop::OnEnable() {
    // Erasing first keeps one entry per controller and moves one that is enabled again to the
    // back.
    std::erase(Active(), Ref<SceneShop>(*this));
    Active().emplace_back(*this);
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_BUY_ITEM, &SceneShop::OnShopBuyItem);
    MessageBus::AddReceiver(this, GameEvent::EVENT_BUY_RUBY, &SceneShop::OnEventBuyRuby);
    MessageBus::AddReceiver(this, GameEvent::EVENT_CLICK_SHOP_MORE_GOLD, &SceneShop::OnClickShopMoreGold);
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM, &SceneShop::OnShopUpdateItem);
}

void SceneShop::OnDisable() {
    std::erase(Active(), Ref<SceneShop>(*this));
    for (const char* event : {GameEvent::EVENT_SHOP_BUY_ITEM, GameEvent::EVENT_BUY_RUBY,
                              GameEvent::EVENT_CLICK_SHOP_MORE_GOLD, GameEvent::EVENT_SHOP_UPDATE_ITEM})
        MessageBus::RemoveReceiver(this, event);
}

bool SceneShop::IsAnswering() const {
    const auto& active = Active();
    return !active.empty() && active.back().Get() == this;
}

void SceneShop::OnShopBuyItem(const Message& message) {
    if (!IsAnswering()) return;
    const Shared<DBShopItem> row = DBHelper::GetShopByNameCode(message.Get<std::string>("name_code"));
    if (!row) return;
    // Daily rows have a purchase flow of their own, which takes no icon node.
    if (row->category == EnumName(ShopCategory::Daily)) {
        ShopHelper::ClickBuyShopDaily(row);
        return;
    }
    ShopHelper::ClickBuy(row, false, false, message.Get<Ref<Node>>("shop_item"));
}

void SceneShop::ScrollToEnd() {
    StartRoutine(ScrollAfterDelay(scrollRect));
}
