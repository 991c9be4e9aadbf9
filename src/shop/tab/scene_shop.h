#pragma once

#include "foundation/scenes/my_scene.h"

class UiScroll;
struct Message;

// Turns the shop's buy event into a purchase. One sits in the shop tab and one in each ruby popup; only the one made
// active last answers, so a tap in the ruby shop over the shop tab starts one purchase, not two. It also brings its
// scroll view to the end, where rubies and gold lie, when a prompt for more of either sends the player here.
class SceneShop : public MyScene {
public:
    void OnShopBuyItem(const Message& message);
    void OnEventBuyRuby() { ScrollToEnd(); }
    void OnClickShopMoreGold() { ScrollToEnd(); }
    // The shop tab and the popups redraw their own sections.
    void OnShopUpdateItem(const Message&) {}
    // The one that answers the buy event now.
    bool IsAnswering() const;

    Ref<UiScroll> scrollRect;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScrollToEnd();
};
