#include "foundation/popups/popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/motion.h"
#include "foundation/sound/sound_button.h"

namespace {

// How dark the backdrop gets, whatever the template's colour.
constexpr float kDimAlpha = 200.0f / 255;

}  // namespace

void Popup::OnCreate() {
    // The box pops in by its scale, so the kit's pop of the picture alone would come on top of it.
    if (popup) {
        if (const Ref<kit::Motion> motion = popup->GetNode().Get<kit::Motion>()) motion->RemoveFromNode();
    }
}

void Popup::OnStart() {
    for (const Ref<UiButton>& button : GetNode().GetAllInChildren<UiButton>())
        button->GetNode().GetOrAdd<SoundButton>();
}

void Popup::Show() {
    StopClosing();
    SetActive(true);
    Node& box = popup->GetNode();
    box.SetLocalScale(0);
    Tweens::Sequence(*this).Append(Tweens::Scale(box, 1.2f, 0.2f)).Append(Tweens::Scale(box, 1, 0.1f)).InRealTime();
    // The template gives the backdrop's hue.
    if (!m_Dim) m_Dim = popupBG->GetColor().WithAlpha(kDimAlpha);
    popupBG->SetColor(m_Dim->WithAlpha(0));
    Tweens::Fade(*popupBG, kDimAlpha, 0.5f).InRealTime();
}

void Popup::Hide() {
    StopClosing();
    Node& box = popup->GetNode();
    m_Closing = Tweens::Sequence(*this)
                    .Append(Tweens::Scale(box, 1.2f, 0.1f))
                    .Append(Tweens::Scale(box, 0, 0.1f))
                    .AppendCallback([this] {
                        m_Gone = true;
                        GetNode().Destroy();
                    })
                    .InRealTime();
    m_Undimming = Tweens::Fade(*popupBG, 0, 0.5f).InRealTime();
}

void Popup::StopClosing() {
    std::exchange(m_Closing, {}).Kill();
    std::exchange(m_Undimming, {}).Kill();
}
