#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/time/date_time.h"
#include "foundation/singletons/singleton_popup.h"

class HeroController;
class InGameBase;
class Rig;
class TutTrigger;
class UiLabel;
struct DamModel;

// Whether a tutorial zone starts its step or ends it.
GV_ENUM(TriggerPhase, StartTut, EndTut);

// The first run's tutorial overlay. Zones in the map start and end its steps as the hero walks into them; it shows
// the hint texts, frees or locks the controls, and tops up a hero that runs low while learning.
class InGameTutorialController : public SingletonPopup<InGameTutorialController> {
public:
    GV_NESTED_ENUM(TutCode, None = -1, Move = 0);

    inline static const std::string kTemplate = "Prefabs/UI/Tutorial/InGameTutorialController";
    static InGameTutorialController& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "InGameTutorialController");
    }

    void SetHero(HeroController& hero);
    // A zone fired.
    bool OnTriggerTut(HeroController& hero, TutCode code, TriggerPhase phase, float delay, bool lockControl);
    // Pauses the run behind the overlay until it hides; onClose runs then.
    bool OnTriggerTut(HeroController& hero, TutCode code, Action<> onClose);
    bool OnStartTut(HeroController& hero, TutCode code, float delay);
    void StartTut(HeroController& hero, TutCode code);
    void OnEndTut(TutCode code);
    void ShowTut_HoldDevice();
    void HideTut_HoldDevice();
    void Show() override;
    void Hide() override;
    // The text of the tutorial of that name code in the player's language; empty when it has none.
    static std::string GetTutString(const std::string& name_code);
    // A hint over the run; a time of 0 keeps it until it is replaced or hidden.
    void ShowHint(const std::string& text, float seconds);
    void HideHint();

    Ref<HeroController> m_Hero;
    TutCode m_CurTut = TutCode::None;
    std::vector<Ref<TutTrigger>> m_ListTutTriggers;
    Ref<Node> m_Tut_HoldDevice;
    Ref<UiLabel> m_LbTapToContinue;
    Ref<Rig> m_AnimTut;
    // The hand and its stage, hidden until a step shows it: a tip alone brings the overlay up, and it stays over
    // the scenes that follow.
    Ref<Node> m_HandGuide;
    Ref<Node> m_Hint;  // the ribbon of the hint text
    Ref<UiLabel> m_LbHint;
    bool FINISH_TUT = false;
    DateTime m_MoveTutTime;
    Ref<InGameBase> m_SceneStoryMode;
    Action<> OnCloseTut;

private:
    void OnHeroHitted(const DamModel& damage);
    void FindScene();
    void ShowGuide(bool shown);
    void HideControlButtons();
    Routine IStartTut(TutCode code, float delayTime);
    Routine IShowText_TapToContinue();
    Routine IShowAnimGuide();
    Routine IHideAnimGuide();
    Routine HideHintLater(float seconds);

    RoutineHandle m_ShowGuide, m_HideGuide, m_HintTimer;
};
