/*
 * Every animation plays on track 0 of one rig, and a one-shot reaches its follow-up only through
 * OnAnimFinish, which the rig's completion event empties and runs.
 */
#include "foundation/loading/logo_anim.h"

#include "engine/animation/rig.h"

void LogoAnim::OnStart() {
    if (skelGraphic) skelGraphic->m_OnComplete.Set(this, &LogoAnim::OnComplete);
}

void LogoAnim::OnComplete(const TrackEntry& /*entry*/) {
    // Emptied before the call, so a callback that stores a new OnAnimFinish does not lose it.
    if (Action<> finish = std::exchange(OnAnimFinish, {})) finish();
}

void LogoAnim::ShowAnim(std::string_view name, Action<> onFinish) {
    OnAnimFinish = std::move(onFinish);
    skelGraphic->Set(0, name);
    skelGraphic->Advance(0);
}

void LogoAnim::SetRepeatAnim(std::string_view name) {
    skelGraphic->Set(0, name, true).SetMix(0);
    skelGraphic->Advance(0);
    OnAnimFinish = {};
}

void LogoAnim::ShowAnimAndRepeat(std::string_view first, std::string next) {
    ShowAnim(first, Bind(this, [this, next] { SetRepeatAnim(next); }));
}
