#pragma once

#include "foundation/singletons/singleton_popup.h"

class InGameBase;

// The tester's panel in a run: it forces the run's outcome, or hands the hero any perk or weapon through the test
// popups. The debug panel's in-run switch shows and hides it, and it goes with the scene it was made in; for anyone
// but a tester it goes as soon as it is made.
class UITestInGame : public SingletonPopup<UITestInGame> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Test/UITestInGame";
    static UITestInGame& getInstance() { return SingletonPopup::getInstance(kTemplate, "UITestInGame"); }

    // Whether the panel may live: a tester by the save's flag always, anyone else only in test mode and unless the
    // disable preference is set.
    static bool IsAllowed();

    void OnCreate() override;
    // Nothing, for a panel refused at creation.
    void Show() override;

    void OnClickTestPerk();
    void OnClickTestWeapon();
    // Endless: the floor is skipped. Elsewhere the rounds left fill the piggy bank (not in a boss raid), and the room
    // completes after 3 s.
    void OnClickTestWin();
    // The hero in play dies.
    void OnClickTestLose();

    Ref<InGameBase> m_InGameScene;
    Ref<Node> m_LayoutTest;

private:
    bool m_Refused = false;
};
