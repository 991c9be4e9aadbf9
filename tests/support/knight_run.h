#pragma once

#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/scene/prefab.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

// The Knight's template in a run of its own, on real physics, steered through a real input handler. Its record has
// 1000 HP, 100 attack and speed 3, and never dodges unless a test says so. `Base` is the data fixture underneath.
template <class Base>
class KnightRun : public Base {
protected:
    static constexpr const char* kKnight = "Prefabs/GamePlay/Characters/Heroes/Knight/Knight";

    KnightRun() {
        Base::CreatePlayer();
        m_Run = Node::Create("Run").Add<InGameBase>();
        InGameManager::getInstance().m_CurrentGameBase = m_Run;
        m_Input = Node::Create("Input").Add<HeroControlEventHandler>();
    }

    HeroController& Spawn(Vec2 position = {0, 0}) {
        m_Hero = Prefab<HeroController>::Load(kKnight).Instantiate({.position = position});
        m_Hero->SetHeroControl(m_Input);
        m_Hero->SetHeroData(m_Record, true);
        m_Hero->StartMission(true);
        InGameManager::getInstance().m_Hero = m_Hero;
        m_Run->m_Hero = m_Hero;
        return *m_Hero;
    }

    HeroController& Hero() { return *m_Hero; }
    HeroModel& Live() { return *m_Hero->m_HeroDataCurrent; }

    HeroModel m_Record = [] {
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_HP = 1000;
        record.m_Dmg = 100;
        record.m_MoveSpeed = 3;
        record.m_Stat_DodgeChance = -0.01f;  // no draw dodges
        return record;
    }();
    Ref<InGameBase> m_Run;
    Ref<HeroControlEventHandler> m_Input;
    Ref<HeroController> m_Hero;
};
