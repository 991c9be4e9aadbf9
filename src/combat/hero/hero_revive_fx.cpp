/*
 * Shows or hides the revive effect and switches its shield between start, loop, warning and end;
 * the caller must time the stages, since the loop doesn't move on by itself.
 */
#include "combat/hero/hero_revive_fx.h"

#include "engine/animation/rig.h"

void HeroReviveFX::ShowReviveFX(bool autoRevive, bool showLabel) {
    Node& node = GetNode();
    // Each level's child count is tested before going down.
    if (!m_TxtRevive && node.ChildCount() > 0 && node.Child(0).ChildCount() > 0) m_TxtRevive = node.Child(0).Child(0);
    node.SetActive(true);
    if (m_ImgAutoRevive) m_ImgAutoRevive->SetActive(autoRevive);
    if (m_TxtRevive) m_TxtRevive->SetActive(showLabel);
}

void HeroReviveFX::HideReviveFX() {
    SetActive(false);
}

void HeroReviveFX::AnimShield_Start() {
    if (!m_AnimImmortalShield) return;
    m_AnimImmortalShield->ClearTracks();
    m_AnimImmortalShield->Set(0, "start");
    m_AnimImmortalShield->Queue(0, "loop", true);
}

void HeroReviveFX::AnimShield_Warning() {
    if (!m_AnimImmortalShield) return;
    // Also drops a loop still queued by AnimShield_Start.
    m_AnimImmortalShield->ClearTracks();
    m_AnimImmortalShield->Set(0, "warning", true);
}

void HeroReviveFX::AnimShield_End() {
    if (!m_AnimImmortalShield) return;
    m_AnimImmortalShield->ClearTracks();
    m_AnimImmortalShield->Set(0, "end");
}
