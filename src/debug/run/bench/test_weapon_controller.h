#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

struct WeaponModel;

// The weapon bench of the scene "TestWeapon": the hero fights the current world's rounds with one test weapon, and
// once it drops under 65 % health with the second, so that a tester sees both in one run. The hero never falls below
// a quarter of its health. Each start of the scene shows the next of three environments; a win or a death starts
// the scene again.
class TestWeaponController : public Component {
public:
    static constexpr char kScene[] = "TestWeapon";
    // The starts of the bench since the app began: they pick the environment.
    inline static int m_RandMap = 0;

    void OnStart() override;

    // Retries every half second for as long as the load fails.
    void LoadWeaponTest();
    void DoLoadWeaponTest();
    // Both test weapons become the configured weapons of their names.
    void LoadWeaponData();
    void OnMissionEnd();

    Shared<WeaponModel> m_WeaponTest1, m_WeaponTest2;
    Ref<Node> m_Evn1, m_Evn2, m_Evn3;
    // 1 or 2: the weapon in hand; 0 before the first load.
    int currentTest = 0;

private:
    void LoadLater();
    void ArmWith(const WeaponModel& weapon);
    void OnHeroHit();
};
