#include "combat/hero/hero_controller.h"

#include <cmath>

#include "data/catalogue/heroes/hero_model.h"

// TODO(combat): the whole hero; until then a hero that takes hits, dies and can be paused.

void HeroController::SetHeroControl(Ref<HeroControlEventHandler> handler) {
    m_HeroControlEventHandler = std::move(handler);
}

void HeroController::SetHeroData(const HeroModel& heroData, bool isInGame) {
    IS_INGAME = isInGame;
    m_HeroData = heroData.Clone();
    LoadHeroData();
}

void HeroController::LoadHeroData() {
    m_HeroDataCurrent = m_HeroData->Clone();
    m_MoveSpeed = m_HeroDataCurrent->m_MoveSpeed;
}

void HeroController::StartMission(bool startControl) {
    if (startControl) StartControl(true);
}

void HeroController::StartControl(bool resetState) {
    IS_ACTIVE = m_CanMove = m_CanHitted = m_CanControl = IS_ALIVE = CAN_FOCUS = true;
    if (resetState) m_CanAttack = true;
}

void HeroController::StopControl() {
    if (m_CurrentState == HeroState::Die) return;
    m_CanHitted = m_CanControl = false;
}

void HeroController::ResetData() {
    m_DamHistory = {};
    if (m_HeroData) m_HeroDataCurrent = m_HeroData->Clone();
    m_CurrentState = HeroState::Idle;
}

bool HeroController::DoHittedByEnemies(DamModel damData, EnemyController*) {
    if (!IS_ALIVE || !m_CanHitted || m_CurrentState == HeroState::Die) return false;
    if (IS_IMMORTAL) return true;
    m_HeroDataCurrent->m_HP -= std::trunc(damData.m_Dam);
    m_OnHitted(damData);
    if (m_HeroDataCurrent->m_HP <= 0) DoDie();
    UpdateHP(true);
    return true;
}

bool HeroController::DoHitted(DamModel damData, EnemyController* zombieAttack) {
    if (!m_DamHistory.ReceiveDam(damData.m_InstanceID)) return false;
    return DoHittedByEnemies(damData, zombieAttack);
}

bool HeroController::DoHitted(float dmg, bool) {
    DamModel hit;
    hit.m_Dam = dmg;
    return DoHittedByEnemies(hit, nullptr);
}

void HeroController::DoDie() {
    m_HeroDataCurrent->m_HP = 0;
    IS_ALIVE = CAN_FOCUS = false;
    m_CurrentState = HeroState::Die;
    m_OnDie();
    m_OnHeroDie(*this);
}

void HeroController::DoRespawn(float, bool, bool) {
    m_CurrentState = HeroState::Idle;
    StartControl(true);
}

void HeroController::SetRespawnPos(Vec2 pos, bool) {
    m_RespawnPos = pos;
}

void HeroController::DoWin() {
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    StopControl();
    m_CurrentState = HeroState::Win;
    m_OnWin();
}

void HeroController::DoImmortal(float time, bool, bool) {
    IS_IMMORTAL = true;
    Invoke("DoEndImmortal", time, [this] { IS_IMMORTAL = false; });
}

void HeroController::OnEnemyDie(EnemyController&) {}

void HeroController::HealthPotionPickedUp() {}

bool HeroController::PickupBoomerang() {
    return m_CanRecollectBoomerang;
}

void HeroController::UpdateHP(bool updateSub) {
    if (!m_HeroData || !m_HeroDataCurrent) return;
    if (m_HeroData->m_HP < 0) m_HeroData->m_HP = 100;
    m_HeroDataCurrent->m_HP = std::min(m_HeroDataCurrent->m_HP, m_HeroData->m_HP);
    (void)updateSub;
    m_OnUpdateHPBar(GetHeroHPRatio());
}

float HeroController::GetHeroHPRatio() const {
    if (!m_HeroData || m_HeroData->m_HP == 0) return 0;
    return m_HeroDataCurrent->m_HP / m_HeroData->m_HP;
}

void HeroController::ShowUIInfo(bool isShow) {
    if (m_UIObject) m_UIObject->SetActive(isShow);
    UpdateHP(true);
}

void HeroController::DoPause() {
    CharacterBase::DoPause();
    if (m_CurrentState != HeroState::Die) StopControl();
}

void HeroController::DoResume() {
    CharacterBase::DoResume();
    if (m_CurrentState != HeroState::Die) StartControl(false);
}
