/*
 * Gives a hero timed statuses, switches the effects behind them and keeps their icons. AddBuff
 * enters a status in m_ListBuff and starts its effect; Update drains the icons and notes the
 * finished ones in m_ExpiredEffect, from which DropExpired ends the effects and removes the
 * entries. The time lives in the icon, so an entry without one counts as expired.
 */
#include "combat/hero/character_alignment_manager.h"

#include "combat/hero/character_alignment_icon.h"
#include "combat/hero/hero_controller.h"
#include "engine/time/time.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// Null outside a run, in which case the poison steps are skipped.
RunScene* Scene() {
    return RunField::HasRun() ? RunField::Scene() : nullptr;
}

}  // namespace

void CharacterAlignmentManager::AddBuff(AlignmentStatus status, float time) {
    if (!m_Owner || status == AlignmentStatus::None || !m_Owner->IS_ALIVE) return;
    // A new status gets an empty entry here, and the reference writes the icon straight into the
    // map. The entry stays even if no icon is spawned, and so its effect is ended later.
    Ref<CharacterAlignmentIcon>& icon = m_ListBuff[status];
    if (!icon) {
        const Prefab<CharacterAlignmentIcon> prefab =
            GamePrefabManager::getInstance().GetAlignmentDmgIcon(status).As<CharacterAlignmentIcon>();
        // A status without an icon still works; the next pass drops it.
        if (prefab) icon = prefab.Spawn({0, 0}, 0, iconParent ? iconParent.Get() : &GetNode());
        if (icon) icon->GetNode().SetLocalScale(1);
        ArrangeIcons();
    }
    if (icon) {
        // The duration goes first, because Activate copies it into the remaining time.
        icon->SetDuration(time);
        icon->Activate(false);
    }
    StartEffect(status);
}

bool CharacterAlignmentManager::OwnerInPlay() const {
    return m_Owner && m_Owner->IS_ACTIVE && m_Owner->IS_ALIVE;
}

void CharacterAlignmentManager::Update() {
    if (!RunField::IsOnGame() || RunField::IsPaused() || !OwnerInPlay()) return;
    m_ExpiredEffect.clear();
    for (const auto& [status, icon] : m_ListBuff) {
        if (icon) {
            icon->UpdateProgress(Time::Delta());
            if (!icon->IsEnded()) continue;
            icon->EndObject();
        }
        // Only noted here: erasing the entry inside the loop would invalidate the iterator it
        // stands on.
        m_ExpiredEffect.push_back(status);
    }
    DropExpired();
}

void CharacterAlignmentManager::ClearAllBuff() {
    // Empties m_ListBuff first and walks the old entries, so an end step that touches the list
    // cannot disturb the loop.
    for (const auto& [status, icon] : std::exchange(m_ListBuff, {})) {
        if (icon) icon->EndObject();
        EndEffect(status);
    }
}

void CharacterAlignmentManager::SetBuffOnTakingControl() {
    if (!OwnerInPlay()) return;
    m_ExpiredEffect.clear();
    // Update does not drain the icons of a hero out of play, so the time away is worked out from
    // timeStart.
    const float now = Time::Now();
    for (const auto& [status, icon] : m_ListBuff) {
        if (!icon) {
            m_ExpiredEffect.push_back(status);
            continue;
        }
        // One that ran on while its hero was away may have run out meanwhile.
        const float elapsed = now - icon->timeStart;
        if (icon->m_DeactivateOnRejoin || (icon->m_RunWhenNotActive && elapsed > icon->Duration())) {
            icon->EndObject();
            m_ExpiredEffect.push_back(status);
        } else if (!icon->m_RunWhenNotActive) {
            // Frozen while its hero was away: what was left of it goes on.
            icon->Activate(true);
            StartEffect(status);
        } else {
            // Started at 10 for 5 s and taken over at 13, it has 5 - 3 = 2 s left.
            icon->SetCurrentTime(icon->Duration() - elapsed);
        }
    }
    DropExpired();
}

void CharacterAlignmentManager::DropExpired() {
    if (m_ExpiredEffect.empty()) return;
    for (const AlignmentStatus status : m_ExpiredEffect) {
        EndEffect(status);
        // Removes just the reference; an icon that was there has already gone through EndObject.
        m_ListBuff.erase(status);
    }
    m_ExpiredEffect.clear();
    ArrangeIcons();
}

void CharacterAlignmentManager::StartEffect(AlignmentStatus status) {
    // Both callers have checked m_Owner. EndEffect tests it itself, as ClearAllBuff does not.
    HeroController& hero = *m_Owner;
    // What a case sets here, its twin in EndEffect must undo: a body made static stays so until
    // the end step makes it dynamic.
    switch (status) {
        case AlignmentStatus::LockWeapon:
            hero.LOCK_WEAPON = true;
            hero.StopWeaponEffect();
            break;
        case AlignmentStatus::LockMovement:
            hero.LOCK_MOVEMENT = true;
            hero.SetRigidbodyStatic();
            break;
        case AlignmentStatus::ReverseMovement:
            hero.REVERSE_MOVEMENT = true;
            break;
        case AlignmentStatus::ScarecrowTrapPoison:
            if (RunScene* scene = Scene()) scene->DoScarecrowPoisonOn(false);
            break;
        default:
            break;
    }
}

void CharacterAlignmentManager::EndEffect(AlignmentStatus status) {
    if (!m_Owner) return;
    HeroController& hero = *m_Owner;
    switch (status) {
        case AlignmentStatus::LockWeapon:
            hero.LOCK_WEAPON = false;
            break;
        case AlignmentStatus::LockMovement:
            hero.LOCK_MOVEMENT = false;
            hero.SetRigidbodyDynamic();
            break;
        case AlignmentStatus::ReverseMovement:
            hero.REVERSE_MOVEMENT = false;
            break;
        case AlignmentStatus::ScarecrowTrapPoison:
            if (RunScene* scene = Scene()) scene->DoScarecrowPoisonOff(false);
            break;
        default:
            break;
    }
}

void CharacterAlignmentManager::ArrangeIcons() {
    // Three entries start at -(3 - 1) * 0.42 / 2 = -0.42 and sit at -0.42, 0 and 0.42. The size is
    // cast before the subtraction because an unsigned 0 - 1 would wrap.
    const float first = -(static_cast<float>(m_ListBuff.size()) - 1) * kIconSpacing / 2;
    int index = 0;
    for (const auto& [status, icon] : m_ListBuff) {
        if (icon) icon->GetNode().SetLocalPosition({first + kIconSpacing * index, 0});
        // An entry without an icon still takes its place, since the size above counted it.
        ++index;
    }
}
