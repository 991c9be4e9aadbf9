#pragma once

#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

struct OfferData;

// The gift of a player who comes back after a long absence: the rewards of "comeback_reward" and one button that
// takes them. It counts as a popup of the home screen, and closing it posts "OnCloseComebackGift".
class PopupComebackGift : public SingletonPopup<PopupComebackGift> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupComebackGift";

    static PopupComebackGift& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupComebackGift"); }

    PopupComebackGift() { m_CountsInHome = true; }
    // Closes at once when the gift names no reward.
    void Show() override;
    void ClickReceive();
    void ClosePopup();

    Ref<Node> rewardHolder;
    Shared<OfferData> gift;

private:
    Task<> Receive();
    bool m_Receiving = false;
};
