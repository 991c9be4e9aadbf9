/*
 * Puts up a banner for a boss wave or a huge wave and takes it down again. Both public calls go
 * through Show, which wakes the node, resets the rig, picks one of two texts with its sound, and
 * starts the matching animation. Two separate ends follow: the animation's completion hides the
 * text, while a timer of kShowTime switches off the whole node. The template builds the node
 * switched off and fills the references that Show works with.
 */
#include "run/hud/ui_boss_warning.h"

#include "engine/animation/rig.h"
#include "engine/scene/template.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/sound_config.h"

void UIBossWarning::ShowWarningBoss() {
    Show(true);
}

void UIBossWarning::ShowWarning() {
    Show(false);
}

// The timer is not restarted by a later call: with warnings at 0 s and 3 s the node still goes off
// at 5 s, so the second one gets 2 s.
void UIBossWarning::Show(bool boss) {
    GetNode().SetActive(true);
    HideText();
    // A second warning inside the first one's time keeps its end.
    if (!IsInvoking("HideWarning")) Invoke("HideWarning", kShowTime, [this] { HideWarning(); });
    if (m_AnimWarning) {
        m_AnimWarning->ClearTracks();
        m_AnimWarning->SetToSetupPose();
    }
    if (bossText) bossText->SetActive(boss);
    if (hugeText) hugeText->SetActive(!boss);
    SoundConfig& sound = SoundConfig::getInstance();
    if (boss) {
        sound.PlaySoundBossWave();
    } else {
        sound.PlaySoundHugeWave();
    }
    if (m_AnimWarning)
        m_AnimWarning->Set(0, boss ? "Appear_Boss_Assault" : "Appear_Huge_Wave").OnComplete(Bind(this, [this] {
            HideText();
        }));
}

void UIBossWarning::HideWarning() {
    // A timer left pending after an early hide would keep Show from starting its own, and the next
    // banner would go down on the old one's time.
    CancelInvoke("HideWarning");
    GetNode().SetActive(false);
}

void UIBossWarning::HideText() {
    if (bossText) bossText->SetActive(false);
    if (hugeText) hugeText->SetActive(false);
}

namespace {

using namespace kit;

constexpr Vec2 kBannerSize{720, 220};
// Narrow enough that the tails stay on a portrait screen.
constexpr float kZoom = 0.88f;

View WarningText(std::string_view name, std::string_view term, std::string_view fallback, Color color,
                 Ref<Node>& into) {
    return Title(fallback)
        .Localized(term, LanguageCategory::Ingame, true)
        .FontSize(font::kHuge)
        .TextColor(color)
        .Outlined()
        .Named(name)
        .Into(into)
        .Hidden();
}

void BuildUIBossWarning(UIBossWarning& warning) {
    Hud(warning, {.order = 30},
        Stack(Showcase(kBannerSize * kZoom, 100 * kZoom, kBannerSize.y * kZoom / 2).Do([&warning](Node& showcase) {
            warning.m_AnimWarning = showcase.FindDescendant("Stage")->AddChild("Banner").Add<Rig>("ui/boss_warning");
        }),
              WarningText("BossText", "warning_boss_assault", "BOSS ASSAULT!", Color::Hex(0xffe2c4), warning.bossText)
                  .At(Anchor::Center),
              WarningText("HugeText", "warning_huge_wave", "HUGE WAVE!", Color::Hex(0xfff0c4), warning.hugeText)
                  .At(Anchor::Center))
            .At(Anchor::Center, {0, 250}));
    warning.GetNode().SetActive(false);
}

}  // namespace

GV_TEMPLATE(std::string(UIBossWarning::kTemplate), BuildUIBossWarning);
