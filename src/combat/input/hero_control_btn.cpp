/*
 * Remembers which animation the tutorial pointer starts with and hides the pointer until ShowTut
 * plays it again.
 */
#include "combat/input/hero_control_btn.h"

#include "engine/animation/rig.h"
#include "foundation/widgets/button_fx.h"

void HeroControlBtn::OnCreate() {
    if (!m_BtnFX) m_BtnFX = GetNode().GetInChildren<ButtonFXController>(Inactive::Include);
    if (!m_BtnTut) return;
    // The name has to be read before ShowTut or HideTut clears the tracks, since afterwards track
    // 0 has nothing to read.
    if (const TrackEntry* first = m_BtnTut->Current(0)) m_AnimTutName = first->Name();
    m_BtnTut->GetNode().SetActive(false);
}

void HeroControlBtn::ShowTut() {
    if (!m_BtnTut) return;
    m_BtnTut->GetNode().SetActive(true);
    m_BtnTut->ClearTracks();
    if (!m_AnimTutName.empty()) m_BtnTut->Set(0, m_AnimTutName, true);
    m_BtnTut->Set(1, "focus", true);
}

void HeroControlBtn::HideTut() {
    if (m_BtnFX) m_BtnFX->DoAnimEnd();
    if (!m_BtnTut) return;
    m_BtnTut->ClearTracks();
    m_BtnTut->GetNode().SetActive(false);
}
