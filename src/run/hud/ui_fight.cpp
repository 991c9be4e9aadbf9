/*
 * Plays the fight banner once and then runs the caller's callback. Show stores the callback and
 * starts the rig; the rig's completion leads through OnAnimComplete and OnFinish to FinishAfter,
 * which waits, calls back and switches the node off. The title's tween, the wait and the rig's
 * clock all run in real time, so a change of game speed does not stretch them.
 */
#include "run/hud/ui_fight.h"

#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "foundation/kit/kit.h"
#include "foundation/singletons/singleton_object.h"

namespace {

constexpr float kLinger = 0.25f;
constexpr float kTitlePop = 0.25f;
constexpr Vec2 kStage{520, 364};

}  // namespace

UIFight& UIFight::getInstance() {
    if (const Ref<UIFight> live = InstanceOf<UIFight>()) return *live;
    return Prefab<UIFight>::Load(kTemplate).Instantiate();
}

void UIFight::OnCreate() {
    // A copy that fails to claim the instance returns before it is renamed, kept or subscribed to
    // the rig.
    if (!ClaimInstance(*this)) return;
    GetNode().SetName("UIFight");
    GetNode().KeepAcrossScenes();
    if (m_Anim) m_Anim->m_OnComplete.Add(this, &UIFight::OnAnimComplete);
}

void UIFight::Show(Action<> onFinish) {
    GetNode().SetActive(true);
    m_OnFinish = std::move(onFinish);
    // A wait left over from an earlier showing would otherwise run the new callback too early and
    // hide the banner.
    StopRoutine(m_Finishing);
    if (m_Title) {
        m_Title->SetLocalScale(0);
        Tweens::Scale(*m_Title, 1, kTitlePop).SetEase(Ease::OutBack).InRealTime();
    }
    if (!m_Anim) return;
    m_Anim->ClearTracks();
    m_Anim->Set(0, kAnimation, false).SetMix(0);
}

void UIFight::OnAnimComplete(const TrackEntry& entry) {
    if (entry.Name() == kAnimation) OnFinish();
}

void UIFight::OnFinish() {
    // A repeated call restarts the wait, so the callback still runs once.
    if (GetNode().IsActive()) RestartRoutine(m_Finishing, FinishAfter());
}

Routine UIFight::FinishAfter() {
    co_await RealSeconds(kLinger);
    // The member is emptied before the call, so one Show cannot call back twice.
    if (m_OnFinish) std::exchange(m_OnFinish, {})();
    GetNode().SetActive(false);
}

namespace {

// A canvas of its own over the run screen, holding the banner's rig in the middle; it lets every tap through.
void BuildUIFight(UIFight& banner) {
    using namespace kit;
    Hud(banner, {.order = 30}, Showcase(kStage, 100, kStage.y / 2).Over(Anchor::Center).Do([&banner](Node& showcase) {
        Rig& rig = showcase.FindDescendant("Stage")->AddChild("Fight").Add<Rig>("ui/fight");
        rig.m_Clock = Clock::Real;
        banner.m_Anim = rig;
    }),
        Text("FIGHT!")
            .Localized("fight", LanguageCategory::Common, true)
            .FontSize(font::kHuge * 1.5f)
            .Outlined()
            .Named("TxtFight")
            .Over(Anchor::Center)
            .Into(banner.m_Title));
    banner.GetNode().SetActive(false);
}

}  // namespace

GV_TEMPLATE(UIFight::kTemplate, BuildUIFight);
