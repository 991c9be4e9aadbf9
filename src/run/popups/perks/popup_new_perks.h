#pragma once

#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"
#include "rules/field/state/run_progress.h"

class NewPerkDesc;
class UiScroll;

// The notice at the start of a run of the perks that the player's progress has just unlocked. It lists them one by
// one and can be closed two seconds after the last, when its hint shows; the run waits meanwhile.
class PopupNewPerks : public SingletonPopup<PopupNewPerks> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupNewPerks";
    static PopupNewPerks& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupNewPerks"); }

    // Outside a run the notice is only switched off; with no perk it only hides, and `onHide` does not run.
    void ShowNewPerkTut(const PerkList& perks, Action<> onHide);
    void ResetUI();
    void OnBackPress() override;
    void Hide() override;
    void LateUpdate() override;

    Ref<UiScroll> m_ScrollRect;
    Ref<Node> m_NewPerkContainer;
    Prefab<NewPerkDesc> m_NewPerkDescPrefab;
    bool m_CanExit = false;
    Ref<Node> m_SkipText;
    Ref<Node> m_MoreBelow;
    Action<> m_OnHide;

private:
    Routine ListPerks(PerkList perks);

    RoutineHandle m_Listing;
};
