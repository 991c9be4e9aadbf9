#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class Rig;

// The curtain that closes over the screen while a scene loads and opens on the new one. While it is closed a plain
// panel covers the screen too, so that nothing half-built shows through.
class PopupTransition : public SingletonPopup<PopupTransition> {
public:
    static PopupTransition& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupTransition", "PopupTransition");
    }

    // Closes the curtain, loads the scene and, with `autoFadeOutWhenDone`, opens it again and calls `fadeOutCallback`.
    void LoadScene(std::string_view sceneName, bool autoFadeOutWhenDone, Action<> fadeOutCallback,
                   bool disableAds = false);
    void FadeIn(Action<> callback);
    void FadeOut(Action<> callback);
    // Plays the curtain one way without loading anything.
    void ShowP(bool isIn, Action<> callback);

    // From the moment the curtain has closed until it has opened again.
    static bool IS_FADING();

    std::string m_SceneName;
    Ref<Node> m_BlackPanel;
    bool m_AutoFadeOutWhenDone = false;
    Action<> m_FadeOutCallback;
    // With the animations "in" and "out".
    Ref<Rig> animTransition;

    // The drawing's place, of kCurtainSize canvas units; it is enlarged to cover screens that are wider or taller.
    Ref<Node> m_Curtain;
    static constexpr Vec2 kCurtainSize{800, 1500};

private:
    void StartLoad();
    void CoverScreen();
    void Play(std::string_view animation, Action<> onComplete);
};
