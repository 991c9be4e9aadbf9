/*
 * DoBoom gives every explosion in the list its own routine with its own delay, and sets a separate
 * timer for the last one. Nothing waits for the chain to finish, so m_TotalTime and
 * m_DelayLastBoom together decide whether the last explosion really comes last. Both paths end in
 * Blast, which shows and plays a figure.
 */
#include "combat/effects/fx_boom_seri.h"

#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kBoomOrder = 153;
constexpr float kJitter = 0.2f;

}  // namespace

void FXBoomSeri::OnStart() {
    if (m_BoomFXParent) m_BoomFXParent->SetActive(false);
    if (m_LastBoomFX) m_LastBoomFX->GetNode().SetActive(false);
}

void FXBoomSeri::DoBoom() {
    Invoke("DoLastBoom", m_DelayLastBoom, [this] { DoLastBoom(); });
    if (m_BoomFXParent) m_BoomFXParent->SetActive(true);
    const float count = static_cast<float>(m_ListBoomFX.size());
    for (size_t i = 0; i < m_ListBoomFX.size(); ++i) {
        const Ref<Rig>& boom = m_ListBoomFX[i];
        if (!boom) continue;
        boom->GetNode().SetActive(false);
        boom->SetSortingOrder(kBoomOrder);
        // Four explosions over 2 s are due at 0, 0.5, 1 and 1.5 s, each shifted by up to 0.2 s.
        // The first may get a negative time, which IBoom treats as no wait.
        const float at = m_TotalTime / count * static_cast<float>(i) + Random::Cosmetic().Range(-kJitter, kJitter);
        StartRoutine(IBoom(boom, at));
    }
}

Routine FXBoomSeri::IBoom(Ref<Rig> boom, float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (boom) Blast(*boom);
}

// Each explosion plays its figure's own animation, the first it has.
void FXBoomSeri::Blast(Rig& boom) const {
    boom.GetNode().SetActive(true);
    boom.ClearTracks();
    if (boom.Data() && !boom.Data()->animations.empty()) boom.Set(0, boom.Data()->animations.front().name);
    if (NEED_SHAKE_CAM) RunField::ShakeCamera(0.35f, 8, 9, false);
}

void FXBoomSeri::DoLastBoom() {
    // Called directly, this drops the pending timer, so the last explosion doesn't play twice.
    CancelInvoke("DoLastBoom");
    if (!m_LastBoomFX) return;
    m_LastBoomFX->SetSortingOrder(kBoomOrder);
    Blast(*m_LastBoomFX);
}
