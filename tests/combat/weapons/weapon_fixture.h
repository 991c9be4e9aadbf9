#pragma once

#include <algorithm>
#include <cmath>

#include "combat/skills/skill_fixture.h"
#include "data/catalogue/perks/perks.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "support/screenshot.h"

// The Knight with its shipped weapons, a weapon attack of 100, and the shipped weapon rows.
class WeaponTest : public SkillTest {
protected:
    WeaponTest() {
        Spawn({0, 0});
        Hero().m_DmgWithBuff = 100;
    }

    static Shared<PerkModel> Shipped(PerkType type) {
        Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(EnumName(type));
        EXPECT_TRUE(perk) << EnumName(type);
        if (perk->m_PerkCondition.empty()) EXPECT_EQ(perk->m_ActivePerkStats.size(), 5u) << "levels to evolve from";
        return perk;
    }

    // The shipped perk with only one level, the given one, as its first.
    static Shared<PerkModel> AtLevel(PerkType type, int level) {
        Shared<PerkModel> perk = Shipped(type)->Clone();
        perk->m_ActivePerkStats = {Shipped(type)->m_ActivePerkStats[level - 1]};
        return perk;
    }

    template <class Skill>
    Skill& Weapon(PerkType type) {
        auto* skill = dynamic_cast<Skill*>(Skills().GetSkill(EnumName(type)));
        EXPECT_TRUE(skill);
        return *skill;
    }

    static int Out(const char* path) { return Pool::SpawnedCount(*Templates::Find(path)); }
};

// The table tests of the weapons, card skills and hero skills: eight standing enemies round the hero, too hale to die.
class RingTest : public WeaponTest {
protected:
    static constexpr float kHP = 1e6f;

    struct Hurt {
        int enemies = 0;  // of the eight
        float most = 0;   // that one of them lost
    };

    // The shipped perk at this level (0: an evolution), taken as a card is; its skill.
    HeroActiveSkill* Take(PerkType perk, int level) {
        Skills().ApplyActivePerkSkill(level == 0 ? Shipped(perk) : AtLevel(perk, level));
        return Skills().GetSkill(EnumName(perk));
    }

    // Plays on for this long, with a picture of the fight taken `shotAt` seconds in.
    void Fight(float seconds, float shotAt, const std::string& picture) {
        RunSeconds(shotAt);
        Screenshot(picture);
        RunSeconds(seconds - shotAt);
    }

    void PlaceRing(float distance) {
        for (int i = 0; i < 8; ++i) m_Ring.emplace_back(Enemy(FromAngle(22.5f + 45.0f * i) * distance, kHP));
        RunFrames(2);
    }

    // How many of the ring were hurt; with `wholeHits`, each loss must be a whole number of hits.
    Hurt HurtOfRing(float hit, bool wholeHits) {
        Hurt hurt;
        for (const Ref<EnemyController>& enemy : m_Ring) {
            EXPECT_TRUE(enemy);
            if (!enemy) continue;
            const float lost = kHP - enemy->m_HP;
            if (lost <= 0) continue;
            ++hurt.enemies;
            hurt.most = std::max(hurt.most, lost);
            const float hits = lost / hit;
            if (wholeHits) EXPECT_NEAR(hits, std::round(hits), 1e-3f) << "a loss of " << lost << " in hits of " << hit;
        }
        return hurt;
    }

    // The run stops the hero's skills: this one goes off, and after `linger` seconds nothing of these pools is out.
    void ExpectAllBackAfterStop(const HeroActiveSkill& skill, float linger, const std::vector<const char*>& pools) {
        m_Run->StopHeroSkill();
        EXPECT_FALSE(skill.m_Active);
        RunSeconds(linger);
        for (const char* pool : pools) EXPECT_EQ(Out(pool), 0) << pool;
    }

    std::vector<Ref<EnemyController>> m_Ring;
};
