/*
 * Flashes one edge image by tweening its alpha up from the base opacity and back. The HP passed in
 * is only stored; it does not change how strong the flash is.
 */
#include "combat/hud/blood_screen.h"

#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"

namespace {

// How much redder a hit makes the edges.
constexpr float kFlashOpacity = 0.75f;

}  // namespace

void BloodScreen::SetupHP(float hp) {
    m_HPBase = m_HP = hp;
    ResetOpacity();
}

void BloodScreen::ResetOpacity() {
    CancelInvoke("ResetOpacity");
    if (m_ImgBloodScreen) m_ImgBloodScreen->SetAlpha(m_BaseOpacity);
}

void BloodScreen::DoHitted(float hp) {
    m_HPBase = m_HP = hp;
    ResetOpacity();
    // Each hit starts again from the base opacity, so quick hits do not add up.
    Flash();
    // Scheduled last, since ResetOpacity cancels the pending call of this name. With both fades at
    // 0.35 it fires after 0.7 seconds.
    Invoke("ResetOpacity", timeFadeUp + timeFadeDown, [this] { ResetOpacity(); });
}

void BloodScreen::DoDie() {
    m_HPBase = m_HP = 0;
    ResetOpacity();
    Flash();
    CancelInvoke("ResetOpacity");
}

void BloodScreen::Flash() {
    if (!m_ImgBloodScreen) return;
    // Two live sequences would both write the same alpha.
    screenBlood.Kill();
    UiImage& image = *m_ImgBloodScreen;
    screenBlood = Tweens::Sequence(*this)
                      .Append(Tweens::Fade(image, m_BaseOpacity + kFlashOpacity, timeFadeUp))
                      .Append(Tweens::Fade(image, m_BaseOpacity, timeFadeDown));
}

namespace {

void BuildBloodScreen(BloodScreen& screen) {
    using namespace kit;
    screen.GetNode().Add<UiCanvas>().SetSortingOrder(40);
    Image("UI/Hud/BloodEdges").Cover().Into(screen.m_ImgBloodScreen).ApplyTo(screen.GetNode());
    // Invisible until the first flash.
    screen.m_ImgBloodScreen->SetAlpha(0);
}

}  // namespace

GV_TEMPLATE(std::string(BloodScreen::kTemplate), BuildBloodScreen);
