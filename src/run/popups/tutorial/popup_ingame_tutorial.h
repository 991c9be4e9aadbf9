#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class HeroController;

// The first run's move lesson: the mission waits, with the hero's skills off and nothing pulled in, until the player
// first moves the hero. Then the lesson ends and the mission goes on. Each lesson is a fresh instance.
class PopupIngameTutorial : public SingletonPopup<PopupIngameTutorial> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupIngameTutorial";
    static PopupIngameTutorial& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupIngameTutorial"); }

    using SingletonPopup::Show;
    void Show(HeroController& hero, Action<> onHide);
    // Gives the hero back its skills and bars, and runs onHide only while the run is on.
    void Hide() override;

    // The hero's first move, or a tap on the hint: the lesson is over.
    void OnDrag();

    Ref<HeroController> hero;
    Action<> m_OnHide;
    Ref<Node> m_SkipText;
};
