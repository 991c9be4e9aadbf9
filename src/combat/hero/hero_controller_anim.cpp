/*
 * Plays the hero's figure in layered tracks and dresses it in skins and weapon pictures. The
 * dances run on the base track, with the held pose, skill, hit and attack animations on higher
 * tracks that cover it while they run. The current weapon's m_Pose picks the pose, attack and
 * dance names, so UpdateWeapon resets the pose after a change of weapon. Skin changes end in
 * ApplyFigureSkin for the figure and in ReplaceWeaponImage for the weapon. The figure, the hit box
 * and the equipment manager may be absent, so the methods test for them first.
 */
#include "combat/damage/text_dmg_effect.h"
#include "combat/hero/hero_anim_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/character_bubble_chat.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_equipment_manager.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/equipment/equip_asset.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/simple_log.h"

namespace {

// The tracks of the hero's figure, each laid over those below.
constexpr int kTrackBase = 0, kTrackPose = 1, kTrackSkill = 6, kTrackHitted = 10, kTrackAttack = 15;

// Cuts blanks at both ends and keeps those inside: " dark red\n" gives "dark red". Text of nothing
// but blanks gives an empty string, which ReplaceWeaponImage takes as no skin.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The figure gets its setup pose but keeps its tracks, while the two effect rigs also lose theirs,
// so no effect goes on playing from earlier.
void HeroController::InitHeroAnim() {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->SetToSetupPose();
    for (const Ref<Rig>& effect : {m_Magnet, m_LevelUpAnimation}) {
        if (!effect) continue;
        effect->SetToSetupPose();
        effect->ClearTracks();
    }
}

void HeroController::SetAnimPose() {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->SetToSetupPose();
    // Cleared before the lookup, so a weapon whose pose animation is missing leaves this track
    // empty instead of holding the last weapon's pose.
    m_SkeletonAnim->ClearTrack(kTrackPose);
    const std::string pose = GetPoseAnim();
    if (MyUtils::CheckExistAnim(*m_SkeletonAnim, pose)) m_SkeletonAnim->Set(kTrackPose, pose);
}

// With no weapon the gun1 pose stands in, here and in the two lookups below, so attack, dance and
// pose names agree with one another.
std::string HeroController::GetWeaponAnimByPose() const {
    return HeroAnimUtils::GetAttackAnim(m_CurrentWeapon ? m_CurrentWeapon->m_Pose : WeaponPoseType::gun1);
}

std::string HeroController::GetDanceByPose() const {
    return HeroAnimUtils::GetDanceAnim(m_CurrentWeapon ? m_CurrentWeapon->m_Pose : WeaponPoseType::gun1);
}

std::string HeroController::GetPoseAnim() const {
    return HeroAnimUtils::GetPoseAnim(m_CurrentWeapon ? m_CurrentWeapon->m_Pose : WeaponPoseType::gun1);
}

// Clearing the track first makes a quick second attack start from its beginning. It also means
// that a missing attack animation stops the one still running. The speed belongs to this entry
// alone: a timeScale of 2 plays it in half the time and leaves the other tracks as they are.
void HeroController::DoAnimAttack(float timeScale) {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->ClearTrack(kTrackAttack);
    const std::string attack = GetWeaponAnimByPose();
    if (MyUtils::CheckExistAnim(*m_SkeletonAnim, attack)) m_SkeletonAnim->Set(kTrackAttack, attack).SetSpeed(timeScale);
}

// The three short forms fill in empty callbacks or no loop and pass on to the full one below, so
// the checks live in one place.
void HeroController::DoSkillAttack(const std::string& name, float timeScale) {
    DoSkillAttack(name, Action<>{}, Action<>{}, false, timeScale);
}

void HeroController::DoSkillAttack(const std::string& name, Action<> done, float timeScale) {
    DoSkillAttack(name, std::move(done), Action<>{}, false, timeScale);
}

void HeroController::DoSkillAttack(const std::string& animation, bool loop, float timeScale) {
    DoSkillAttack(animation, Action<>{}, Action<>{}, loop, timeScale);
}

// Plays a skill's animation on its own track, over the pose and under hits and attacks. A refused
// call (dead hero, no figure, empty or unknown name) drops both callbacks without running them, so
// a skill can't count on them to finish its work.
void HeroController::DoSkillAttack(const std::string& animation, Action<> complete, Action<> end, bool loop,
                                   float timeScale) {
    if (m_CurrentState == HeroState::Die || !m_SkeletonAnim || animation.empty()) return;
    // This comes before the name is checked, so an unknown name still ends the skill animation
    // that was running, while an empty name returned earlier and leaves it alone.
    m_SkeletonAnim->ClearTrack(kTrackSkill);
    if (!MyUtils::CheckExistAnim(*m_SkeletonAnim, animation)) return;
    TrackEntry& entry = m_SkeletonAnim->Set(kTrackSkill, animation, loop).SetSpeed(timeScale);
    if (complete) entry.OnComplete(std::move(complete));
    if (end) entry.OnEnd(std::move(end));
}

void HeroController::EndSkillAttack() {
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTrack(kTrackSkill);
}

// Lies over pose and skill but under the attack track, so a hero hit while shooting goes on
// showing its attack where both move the same parts.
void HeroController::AnimHitted() {
    if (m_SkeletonAnim && m_SkeletonAnim->HasAnimation(HeroAnimUtils::HITTED_ANIM)) {
        m_SkeletonAnim->Set(kTrackHitted, HeroAnimUtils::HITTED_ANIM);
    }
}

void HeroController::UpdateWeapon() {
    // A record without a weapon, or with one that has no name code, leaves the current weapon in
    // place. Otherwise a clone is taken, so the controller holds an object of its own.
    if (m_HeroDataCurrent && m_HeroDataCurrent->m_Weapon && !m_HeroDataCurrent->m_Weapon->m_NameCode.empty()) {
        m_CurrentWeapon = m_HeroDataCurrent->m_Weapon->Clone();
    }
    // Reached with an empty code only when the record gave no named weapon. The fallback sets name
    // and pose together, because the picture is loaded by weapon and the animations are chosen by
    // pose.
    if (m_CurrentWeapon && m_CurrentWeapon->m_NameCode.empty()) {
        m_CurrentWeapon->m_NameCode = "Crossbow";
        m_CurrentWeapon->m_Pose = WeaponPoseType::gun1;
    }
    SetAnimPose();
    // The second argument asks for the state to be handled although it has not changed, since the
    // pose of an idle or running hero has just been reset above. Other states are left to run on.
    if (m_CurrentState == HeroState::Idle || m_CurrentState == HeroState::Run) {
        HandleStateChanged(m_CurrentState, true);
    }
    // Listeners hear of the weapon after the pose is set but before its picture is loaded, and the
    // weapon passed may be null.
    m_OnUpdateWeapon(m_CurrentWeapon);
    UpdateWeaponImage();
}

// Shows the weapon's plain picture, without a skin, in both weapon slots. If the load fails, the
// slots keep what they show, though m_WeaponImg is already empty by then.
void HeroController::UpdateWeaponImage() {
    if (!m_EquipManager || !m_CurrentWeapon) return;
    m_WeaponImg = GameUtils::LoadWeaponSprite(*m_CurrentWeapon, false);
    if (!m_WeaponImg) return;
    m_EquipManager->EquipSlot({m_WeaponSlotName, m_WeaponImg, "Weapon"}, m_WeaponAttachmentName);
    m_EquipManager->EquipSlot({m_WeaponSlotName2, m_WeaponImg, "Weapon"}, m_WeaponAttachmentName2);
}

// Puts a skin on the weapon picture and notes it in the live record. For a weapon code "Bow", the
// skin "gold" gives the sprite name "Bow_gold", while an empty or "default" skin gives "Bow" and
// loads the plain picture.
void HeroController::ReplaceWeaponImage(const WeaponModel& weaponModel, const std::string& skin) {
    const std::string trimmed = Trimmed(skin);
    const bool plain = trimmed.empty() || trimmed == "default";
    const std::string picture = plain ? weaponModel.m_NameCode : weaponModel.m_NameCode + "_" + skin;
    // The names are stored before the picture is tried, so they hold the chosen skin even with no
    // equipment manager or after a failed load.
    if (m_HeroDataCurrent) m_HeroDataCurrent->m_SkinWeaponName = skin;
    m_WeaponSkinName = skin;
    m_WeaponSpriteName = picture;
    if (!m_EquipManager) return;
    const Sprite worn = plain ? GameUtils::LoadWeaponSprite(weaponModel, false)
                              : GameUtils::LoadWeaponImageWithSkin(weaponModel.m_NameCode, trimmed);
    // A picture that can't be loaded leaves m_WeaponImg and both slots with the previous one.
    if (!worn) return;
    m_WeaponImg = worn;
    m_EquipManager->EquipSlot({m_WeaponSlotName, worn, "Weapon"}, m_WeaponAttachmentName);
    m_EquipManager->EquipSlot({m_WeaponSlotName2, worn, "Weapon"}, m_WeaponAttachmentName2);
}

void HeroController::ApplyFigureSkin() {
    // "skin_1" and an empty name are the figure's own look, which an unknown name also gives.
    if (m_SkeletonAnim) m_SkeletonAnim->SetSkin(m_SkinName == "skin_1" ? "" : m_SkinName);
}

// Reads the user's chosen skins again for hero and weapon. A code that finds no skin gives an
// empty name, which means the plain look in both cases. m_HeroData must be set before the call;
// the weapon may be missing.
HeroController& HeroController::ReLoadSkinData() {
    const Shared<DBSkin> heroSkin = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(m_HeroData->m_NameCode));
    m_SkinName = heroSkin ? heroSkin->skin_name : "";
    ApplyFigureSkin();
    if (m_CurrentWeapon) {
        const std::string weaponSkinCode = DBHelper::GetUserSkin(m_CurrentWeapon->m_NameCode);
        SimpleLog::Log("Reload weapon skin:", m_CurrentWeapon->m_NameCode, weaponSkinCode);
        const Shared<DBSkin> weaponSkin = DBHelper::GetSkinByNameCode(weaponSkinCode);
        ReplaceWeaponImage(*m_CurrentWeapon, weaponSkin ? weaponSkin->skin_name : "");
    }
    return *this;
}

// Takes the skin names from the caller instead of looking them up, and writes them to the live
// record but not to the base one.
void HeroController::ReloadSkin(const std::string& heroSkinName, const std::string& weaponSkinName,
                                const std::string& heroSkinNameCode) {
    m_SkinName = heroSkinName;
    m_SkinNameCode = heroSkinNameCode;
    ApplyFigureSkin();
    if (m_HeroDataCurrent) {
        m_HeroDataCurrent->m_SkinName = heroSkinName;
        m_HeroDataCurrent->m_SkinNameCode = heroSkinNameCode;
        m_HeroDataCurrent->m_SkinWeaponName = weaponSkinName;
    }
    // ReplaceWeaponImage stores this too, but it is skipped without a weapon, and the name must be
    // kept in that case as well.
    m_WeaponSkinName = weaponSkinName;
    if (m_CurrentWeapon) ReplaceWeaponImage(*m_CurrentWeapon, weaponSkinName);
}

// Unlike ReloadSkin, this writes both the base and the live record and leaves the weapon's skin
// alone.
void HeroController::SetSkinName(const std::string& skinName, const std::string& skinNameCode) {
    m_SkinName = skinName;
    m_SkinNameCode = skinNameCode;
    ApplyFigureSkin();
    for (const Shared<HeroModel>& record : {m_HeroData, m_HeroDataCurrent}) {
        if (!record) continue;
        record->m_SkinName = skinName;
        record->m_SkinNameCode = skinNameCode;
    }
}

// The argument is read again after m_CurrentWeapon has been replaced, so it must be a weapon that
// something else keeps alive.
void HeroController::ReloadSkinWeapon(const WeaponModel& currentWeapon, const std::string& weaponSkinName) {
    m_CurrentWeapon = currentWeapon.Clone();
    m_WeaponSkinName = weaponSkinName;
    if (m_HeroDataCurrent) m_HeroDataCurrent->m_SkinWeaponName = weaponSkinName;
    ReplaceWeaponImage(currentWeapon, weaponSkinName);
}

// Shots start at the figure's "fire_point" bone, or failing that at the hit box, or at the hero's
// own position, so a caller gets a usable point for a figure without the bone. The const_cast is
// there to call FindBone from a const method.
Vec2 HeroController::GetFirePoint() const {
    if (m_SkeletonAnim) {
        if (const Bone firePoint = const_cast<Rig&>(*m_SkeletonAnim).FindBone("fire_point")) {
            return firePoint.WorldPosition();
        }
    }
    return m_HitBox ? m_HitBox->Position() : Position();
}

void HeroController::StopWeaponEffect() {
    if (!m_SkillsController) return;
    if (HeroActiveSkill* weapon = m_SkillsController->GetWeaponSkill()) weapon->StopSkillEffect();
}

// Takes the hero out of play for a dance: no physics, no control, no direction marker. These hold
// even when it returns null, which tells the caller that there is no figure to animate. The rig
// returned still belongs to the controller.
Rig* HeroController::StandToDance() {
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    m_CanControl = false;
    m_CurrentState = HeroState::Dance;
    ShowMovingDirector(false);
    if (!m_SkeletonAnim) return nullptr;
    SetAnimPose();
    // Leftover skill, hit or attack tracks would cover the dance on the base track, so the whole
    // rig is emptied. That removes the pose as well, hence the second SetAnimPose.
    m_SkeletonAnim->ClearTracks();
    m_SkeletonAnim->SetToSetupPose();
    SetAnimPose();
    return m_SkeletonAnim.Get();
}

void HeroController::DoAppearAndDance() {
    Rig* figure = StandToDance();
    if (!figure) return;
    Rig& rig = *figure;
    const std::string dance = GetDanceByPose();
    const bool hasDance = MyUtils::CheckExistAnim(rig, dance);
    // The base track runs appear, then dance, then looping idle. Set starts the first one present
    // and Queue lines up the rest, so a figure without the appear animation begins with the dance.
    if (rig.HasAnimation(HeroAnimUtils::APPEAR)) {
        rig.Set(kTrackBase, HeroAnimUtils::APPEAR);
        if (hasDance) rig.Queue(kTrackBase, dance);
    } else if (hasDance) {
        rig.Set(kTrackBase, dance);
    }
    if (rig.HasAnimation(HeroAnimUtils::IDLE_ANIM)) rig.Queue(kTrackBase, HeroAnimUtils::IDLE_ANIM, true);
}

void HeroController::DoDance() {
    Rig* figure = StandToDance();
    if (!figure) return;
    Rig& rig = *figure;
    const std::string dance = GetDanceByPose();
    if (MyUtils::CheckExistAnim(rig, dance)) rig.Set(kTrackBase, dance);
    if (rig.HasAnimation(HeroAnimUtils::IDLE_ANIM)) rig.Queue(kTrackBase, HeroAnimUtils::IDLE_ANIM, true);
}

void HeroController::DoMagnetFX() {
    PlayFX(m_Magnet, true, "animation", false);
}

void HeroController::DoLevelUpFX() {
    PlayFX(m_LevelUpAnimation, true, "Upgrade_Hero", false);
}

void HeroController::ShowTextBubble(const std::string& txt, float timeLife) {
    if (m_BubbleChat) m_BubbleChat->ShowChatBubble(txt, timeLife);
}

void HeroController::ShowTextBubbleTutorial(TutorialItem tutItem, float timeLife) {
    if (m_TutorialChat) m_TutorialChat->ShowChatBubble(tutItem, timeLife);
}

void HeroController::SetHitboxScale(float scale) {
    // Stretches the hit box in height alone; its width scale is put back to 1 by the same call.
    if (m_HitBox) m_HitBox->GetNode().SetLocalScale({1, scale});
}

Vec2 HeroController::TextSpawnPosition() const {
    return m_TextDamSpawner ? m_TextDamSpawner->Position() : Position() + _SpawnTextOffset;
}

// The sign is the caller's business: the damage code passes a negated value, and healing passes a
// positive one.
void HeroController::ShowNumber(Vec2 position, float value, bool isCrit, bool isSkill) const {
    TextDMGEffect::Spawn(position, value, isCrit, isSkill);
}

void HeroController::ShowMessage(Vec2 position, const std::string& message, bool isCrit, bool isSkill) const {
    TextDMGEffect::Spawn(position, message, isCrit, isSkill);
}
