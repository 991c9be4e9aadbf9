#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// The banner that states a level's goal as it starts. The run waits, paused, while it shows; when it hides after its
// time the run resumes and the level starts through the callback the scene handed over.
class PopupMissionObjective : public SingletonPopup<PopupMissionObjective> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupMissionObjective";
    static PopupMissionObjective& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupMissionObjective");
    }

    // Survive that many rounds, or defeat that many bosses.
    void ShowTextNormal(int rounds, Action<> onHide, float duration);
    // Defend for that many minutes.
    void ShowTextDefense(int minutes, Action<> onHide, float duration);
    void ShowTextEndless(Action<> onHide, float duration);
    void Hide() override;

    // A defence mission's length in whole minutes, halves to the even one.
    static int DefenseMinutes(float seconds);

    Ref<UiLabel> m_Text;
    Ref<Node> m_StandardIcon, m_DefenseIcon, m_EndlessIcon, m_DefenseHPLoss;
    Action<> m_OnHide;

private:
    void Open(const Ref<Node>& icon, const std::string& text, Action<> onHide, float duration);
    Routine HideLater(float duration);
};
