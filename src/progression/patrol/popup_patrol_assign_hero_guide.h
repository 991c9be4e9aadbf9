#pragma once

#include "foundation/singletons/singleton_popup.h"

// How heroes on patrol raise its rewards: by their rarity and their stars.
class PopupPatrolAssignHeroGuide : public SingletonPopup<PopupPatrolAssignHeroGuide> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupPatrolAssignHeroGuide";
    static PopupPatrolAssignHeroGuide& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupPatrolAssignHeroGuide");
    }

    PopupPatrolAssignHeroGuide() { m_CountsInHome = true; }
    void ClickClose() { RemovePopup(); }

protected:
    void OnCreate() override {
        if (ClaimInstance(*this)) BindBackPress();
    }
};
