#pragma once

#include "foundation/singletons/singleton_popup.h"

class Rig;

// The story before the first run, in three pictures, which the player may skip after a moment; either way the first
// story run follows, counted as a story play.
class PopupStoryIntro : public SingletonPopup<PopupStoryIntro> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Storytelling/PopupStoryIntro";
    static constexpr char kAnimation[] = "Storytelling";
    static PopupStoryIntro& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupStoryIntro"); }

    void ShowIntro();
    void OnClickSkip();

    float m_TimeShowSkip = 2;
    // Seconds since 1970-01-01 UTC.
    double m_TimeStart = 0;
    Ref<Rig> m_Anim;
    Ref<Node> m_BtnSkip;

private:
    void OnIntroComplete();
    void Complete();
    double SecondsSinceStart() const;

    bool m_Done = false;
};
