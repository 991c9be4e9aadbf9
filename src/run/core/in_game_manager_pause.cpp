#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

void InGameManager::PauseGame() {
    InGameBase* scene = HasInstance() ? getInstance().GetCurrentGameBase() : nullptr;
    if (IS_PAUSE) {
        // A pause that comes while the run counts down to resuming (a menu opened just after a revive) holds the run
        // there until it is resumed again.
        if (scene) scene->StopResumeCountdown();
        return;
    }
    if (scene) scene->TrackLastChapterRun();
    IS_PAUSE = true;
    Tweens::PauseAll();
    if (scene) scene->PauseGame();
    Time::SetScale(0);
}

void InGameManager::ResumeGame(float timeWait) {
    if (IS_PAUSE) {
        if (const Ref<InGameBase> scene = FindFirstOfType<InGameBase>()) {
            scene->ResumeGame(timeWait);
            return;
        }
        IS_PAUSE = false;
    }
    Time::SetScale(getInstance().GAME_SPEED);
}

void InGameManager::DoSlowMotionStart() {
    Time::SetScale(getInstance().GAME_SPEED * kSlowMotionScale);
}

void InGameManager::DoSlowMotionEnd() {
    Time::SetScale(getInstance().GAME_SPEED);
}
