/*
 * Turns an enemy group into a JSON object and back. Key lists that take either a reader or a
 * writer keep the plain fields in step, while the kinds, the death blast, the skin and the
 * formation are handled by hand in both directions. Parsing repairs some timers but leaves the
 * batch count and the kinds as read; Normalize repairs those, and Clone applies it to the copy.
 */
#include "data/levels/enemy_group_model.h"

#include <algorithm>

#include "data/levels/level_json.h"

namespace {

// The keys that are plain values, in the order that they are written. The enemy kinds, the death blast, the skin and
// the formation have rules of their own.
template <class Group, class Visit>
void VisitPlainKeys(Group& group, Visit&& visit) {
    visit("DelayTime", group.m_DelayTime);
    visit("DeltaTime", group.m_DeltaTime);
    visit("NumberEnemy", group.m_NumberEnemy);
    visit("x", group.m_PositionSpawn.x);
    visit("y", group.m_PositionSpawn.y);
    visit("defense_config_speed_multiplier", group.m_UseConfigDefenseSpeedMultiplier);
    visit("has_hp_shield", group.m_HasHPShield);
    visit("hp_shield_scale", group.m_HPShieldScale);
    visit("hp_shield_absorbtion", group.m_HPShieldAbsorbtion);
    visit("hp_shield_dmg_melee_boost", group.m_DmgMeleeShieldBoost);
    visit("hp_shield_dmg_shoot_boost", group.m_DmgShootShieldBoost);
    visit("hp_shield_speed_boost", group.m_SpeedShieldBoost);
    visit("mitosis_count", group.m_MitosisCount);
    visit("mitosis_hp_scale", group.m_MitosisHPScale);
    visit("mitosis_melee_scale", group.m_MitosisDmgMeleeScale);
    visit("mitosis_shoot_scale", group.m_MitosisDmgShootScale);
    visit("mitosis_speed_scale", group.m_MitosisSpeedScale);
}

// Written after the death blast, so these keys form a list of their own.
template <class Group, class Visit>
void VisitShieldKeys(Group& group, Visit&& visit) {
    visit("ground_bullet_count", group.m_GroundBulletCount);
    visit("have_immortal_shield", group.m_HaveImmortalShield);
    visit("immortal_shield_cd", group.m_ImmortalShieldCD);
    visit("immortal_shield_duration", group.m_ImmortalShieldDuration);
    visit("immortal_shield_delay", group.m_ImmortalShieldDelay);
}

// Holds the parsed object by reference, so it must not outlive it.
struct Reader {
    const Json& json;

    // The field's type picks the overload. The field is assigned even when the key is absent, so a
    // text without mitosis_hp_scale gives 0, not the model's 0.5.
    void operator()(std::string_view key, float& field) const { field = LevelJson::Float(json, key); }
    void operator()(std::string_view key, int& field) const { field = LevelJson::Int(json, key); }
    void operator()(std::string_view key, bool& field) const { field = LevelJson::Bool(json, key); }
};

struct Writer {
    Json& json;

    template <class T>
    void operator()(std::string_view key, const T& field) const {
        json.Set(key, field);
    }
};

// A timer of 0 or less would make the shield blink every frame.
float PositiveOr(float value, float fallback) {
    // With a fallback of 3, a cooldown of 0 or -1 becomes 3 and one of 0.5 stays.
    return value <= 0 ? fallback : value;
}

}  // namespace

// A batch count of 0 becomes 1. The fallback kind is for a group with neither boss nor enemy; a
// boss group keeps None as its enemy.
void EnemyGroupModel::Normalize() {
    m_NumberEnemy = std::max(m_NumberEnemy, 1);
    if (m_BossClass == BossNameCode::None && m_EnemyClass == EnemyNameCode::None)
        m_EnemyClass = EnemyNameCode::act1_orc1;
}

Shared<EnemyGroupModel> EnemyGroupModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

void EnemyGroupModel::ParseData(std::string_view data) {
    LevelJson::Guarded("EnemyGroupModel", data, [&] {
        const Json json = LevelJson::ParseObject(data);
        const Reader read{json};
        // Kinds are stored as numbers, so renumbering either enum would change what stored levels
        // bring.
        m_EnemyClass = static_cast<EnemyNameCode>(LevelJson::Int(json, "EnemyClass"));
        m_BossClass = static_cast<BossNameCode>(LevelJson::Int(json, "BossClass"));
        VisitPlainKeys(*this, read);

        // Built apart and assigned whole, so a fault in one of its keys leaves the group's blast
        // as it was.
        DamEffectModel blast{.m_Type = static_cast<DamEffect>(LevelJson::Int(json, "aoe_on_death_type")),
                             .m_EffectTime = LevelJson::Float(json, "aoe_on_death_effect_time"),
                             .m_EffectValue = LevelJson::Float(json, "aoe_on_death_effect_value")};
        // A blast with a type but no time or value gets 1 for each; without a type both stay as
        // read.
        if (blast.m_Type != DamEffect::None) {
            blast.m_EffectTime = PositiveOr(blast.m_EffectTime, 1);
            blast.m_EffectValue = PositiveOr(blast.m_EffectValue, 1);
        }
        m_DmgEffectOnDeath = blast;

        VisitShieldKeys(*this, read);
        // Applied even when the group has no such shield: absent keys end up as 3 and 1 seconds.
        m_ImmortalShieldCD = PositiveOr(m_ImmortalShieldCD, 3);
        m_ImmortalShieldDuration = PositiveOr(m_ImmortalShieldDuration, 1);
        m_SkinName = LevelJson::String(json, "e_skin_name");

        // Offsets pair up by index and the shorter list sets the count: three x and two y give two
        // offsets.
        const std::vector<Json> xs = LevelJson::Array(json, "FormationPosX");
        const std::vector<Json> ys = LevelJson::Array(json, "FormationPosY");
        for (size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
            if (!xs[i].IsNumber() || !ys[i].IsNumber()) throw JsonError("a formation offset is not a number");
            m_FormationPos.emplace_back(xs[i].AsFloat(), ys[i].AsFloat());
        }
    });
}

Json EnemyGroupModel::ConvertToJSON() const {
    Json json = Json::Object();
    const Writer write{json};
    write("EnemyClass", static_cast<int>(m_EnemyClass));
    write("BossClass", static_cast<int>(m_BossClass));
    VisitPlainKeys(*this, write);
    write("aoe_on_death_type", static_cast<int>(m_DmgEffectOnDeath.m_Type));
    write("aoe_on_death_effect_value", m_DmgEffectOnDeath.m_EffectValue);
    write("aoe_on_death_effect_time", m_DmgEffectOnDeath.m_EffectTime);
    VisitShieldKeys(*this, write);
    // An empty name means the kind's own look and leaves the key out.
    if (!m_SkinName.empty()) write("e_skin_name", m_SkinName);

    // Both arrays get one entry per offset, in the same order, as the reader pairs them by index.
    Json xs = Json::Array();
    Json ys = Json::Array();
    for (const Vec2 offset : m_FormationPos) {
        xs.Push(offset.x);
        ys.Push(offset.y);
    }
    write("FormationPosX", xs);
    write("FormationPosY", ys);
    return json;
}
