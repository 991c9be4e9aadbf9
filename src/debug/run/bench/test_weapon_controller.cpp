/*
 * Runs a bench that tries two weapons on the hero in the field. OnStart shows one of three
 * environments and schedules the loading, which repeats after a delay until the hero is there to
 * be armed. From then on each hit may swap in the second weapon and lifts the health back to a
 * floor, and a death or a win loads the scene again. currentTest tells which weapon is in hand and
 * is shared by the loading and the hit handler.
 */
#include "debug/run/bench/test_weapon_controller.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/weapons/weapons.h"
#include "engine/scene/scenes.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/call_func_delay.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kLoadDelay = 0.5f;
// Below this share of its health the hero swaps to the second weapon, and never stays below the floor.
constexpr float kSwapBelow = 0.65f;
constexpr float kHealthFloor = 0.25f;

}  // namespace

void TestWeaponController::OnStart() {
    ++m_RandMap;
    // Always 0, 1 or 2: a counter raised to 5 gives 2 and shows the third environment.
    const int shown = m_RandMap % 3;
    const Ref<Node>* environments[] = {&m_Evn1, &m_Evn2, &m_Evn3};
    for (int i = 0; i < 3; ++i)
        if (*environments[i]) (*environments[i])->SetActive(i == shown);
    LoadLater();
}

void TestWeaponController::LoadWeaponTest() {
    try {
        // The throws inside mean "not ready yet", and each leads to another try after the delay.
        DoLoadWeaponTest();
    } catch (const std::exception&) {
        LoadLater();
    }
}

// On real time: the run may be paused behind its objective, which stops game time.
void TestWeaponController::LoadLater() {
    CallFuncDelay::CallFunc(kLoadDelay, true, Bind(this, &TestWeaponController::LoadWeaponTest));
}

void TestWeaponController::DoLoadWeaponTest() {
    GameSetting& settings = GameSetting::getInstance();
    settings.SHOW_TEXT_DAM = false;
    settings.SHOW_IMPACT_EFFECT = false;
    // Loading with the first weapon in hand moves on to the second; any other value goes to the
    // first.
    const bool second = currentTest == 1;
    const Shared<WeaponModel>& weapon = second ? m_WeaponTest2 : m_WeaponTest1;
    if (!weapon) throw std::runtime_error("The bench has no test weapon");
    // Throws while the hero is missing, before any handler is added, so failed tries leave no
    // handlers behind. Its success also means the hero looked up below exists.
    ArmWith(*weapon);
    currentTest = second ? 2 : 1;

    HeroController& hero = *FindFirstOfType<HeroController>();
    hero.m_OnHitted.Add(this, [this](const DamModel&) { OnHeroHit(); });
    hero.m_OnDie.Add(this, [this] { OnMissionEnd(); });
    hero.m_OnWin.Add(this, [this] { OnMissionEnd(); });
}

// The current hero takes the weapon, and the hero in the field its record, at the health it had.
void TestWeaponController::ArmWith(const WeaponModel& weapon) {
    GameDataManager& run = GameDataManager::getInstance();
    if (!run.m_CurHero) throw std::runtime_error("The bench has no hero yet");
    run.m_CurHero->m_Weapon = weapon.Clone();
    const Ref<HeroController> found = FindFirstOfType<HeroController>();
    if (!found || !found->m_HeroDataCurrent) throw std::runtime_error("The bench's hero is not in the field yet");
    HeroController& hero = *found;
    // Read before SetHeroData and put back after it, so that a swap in mid-fight does not change
    // the hero's health.
    const float health = hero.m_HeroDataCurrent->m_HP;
    hero.SetHeroData(*run.m_CurHero, false);
    hero.m_HeroDataCurrent->m_HP = health;
    hero.UpdateHP(false);
}

void TestWeaponController::OnHeroHit() {
    HeroController* hero = FindFirstOfType<HeroController>().Get();
    if (!hero || !hero->m_HeroData || !hero->m_HeroDataCurrent || hero->m_HeroData->m_HP <= 0) return;
    const float maximum = hero->m_HeroData->m_HP;
    // With a maximum of 1000 the swap comes below 650 and the floor is 250. A hit down to 200 does
    // both: the second weapon is taken at 200, then the health is raised to 250.
    if (currentTest == 1 && hero->m_HeroDataCurrent->m_HP / maximum < kSwapBelow && m_WeaponTest2) {
        ArmWith(*m_WeaponTest2);
        currentTest = 2;
    }
    if (hero->m_HeroDataCurrent->m_HP < maximum * kHealthFloor) {
        hero->m_HeroDataCurrent->m_HP = maximum * kHealthFloor;
        hero->UpdateHP(false);
    }
}

void TestWeaponController::LoadWeaponData() {
    // Goes through pointers so that the fields themselves are replaced; a weapon with no
    // configured match stays as it was set.
    for (Shared<WeaponModel>* weapon : {&m_WeaponTest1, &m_WeaponTest2})
        if (*weapon)
            if (const Shared<WeaponModel> configured = DBHelper::GetWeaponConfigByNameCode((*weapon)->m_NameCode))
                *weapon = configured;
}

void TestWeaponController::OnMissionEnd() {
    Scenes::Load(kScene);
}
