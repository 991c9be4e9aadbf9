/*
 * Converts a round to and from JSON and puts its gem thresholds in order. Waves are texts inside
 * the round's text, so loading runs down from the round through waves and subwaves to groups, each
 * read by its own parser. A fault in the round's own keys is logged with the round's position and
 * then passed on to the surrounding guard.
 */
#include "data/levels/enemy_zone_model.h"

#include "data/levels/level_json.h"
#include "engine/core/log.h"

using namespace LevelJson;

namespace {

// Builds a new list, so the round's old one is replaced only after the last text is read. A wave
// that cannot be read still takes its place, with defaults for what was not reached.
std::vector<Shared<EnemyWaveModel>> ReadWaves(const Json& json, std::string_view key) {
    std::vector<Shared<EnemyWaveModel>> waves;
    for (const std::string& text : Texts(json, key)) {
        auto wave = MakeShared<EnemyWaveModel>();
        wave->ParseData(text);
        waves.push_back(wave);
    }
    return waves;
}

// By number or by name; anything else is the smallest gem.
EXPItem ReadGem(const Json& reward) {
    // A number is first turned into text, 2 into "2", so that one parse covers both forms.
    const std::string text = reward.IsString() ? reward.AsString() : reward.Dump();
    return ParseEnum<EXPItem>(text).value_or(EXPItem::Green);
}

}  // namespace

void EnemyZoneModel::Normalize() {
    SortByRate(m_EXPDropChance);
}

Shared<EnemyZoneModel> EnemyZoneModel::Clone() {
    Normalize();
    return ShareCopy(*this);
}

void EnemyZoneModel::ParseData(std::string_view data) {
    Guarded("EnemyZoneModel", data, [&] {
        try {
            const Json json = ParseObject(data);
            m_Pos = {Float(json, "x"), Float(json, "y")};
            // Reset first, so a used record cannot keep an old true when the key is absent.
            IS_SKIP_BOSS_WAVE = false;
            if (Present(json, "SkipBossWave")) IS_SKIP_BOSS_WAVE = Bool(json, "SkipBossWave");
            DONT_UPDATE_CAM = false;
            if (Present(json, "DontUpdateCam")) DONT_UPDATE_CAM = Bool(json, "DontUpdateCam");
            m_ListWaveData = ReadWaves(json, "ListWaveData");
            m_ListBigWaveData = ReadWaves(json, "ListBigWaveData");
            m_ListEliteData = ReadWaves(json, "ListEliteData");
            m_BossWaveData = MakeShared<EnemyWaveModel>();
            m_BossWaveData->ParseData(String(json, "BossWaveData"));

            m_EXPDropChance.clear();
            for (const Json& entry : Array(json, "ListEXPChance")) {
                if (!entry.IsObject()) throw JsonError("\"ListEXPChance\" holds an entry that is not an object");
                // The reference holds while the rewards are added, as the list grows again only
                // with the next entry.
                GachaRate<EXPItem>& chance =
                    m_EXPDropChance.emplace_back(GachaRate<EXPItem>{.rate = Float(entry, "rate")});
                for (const Json& reward : Array(entry, "rewards")) chance.rewards.push_back(ReadGem(reward));
            }
        } catch (const std::exception&) {
            // A round has no name, so its x is what tells it apart in the log.
            Log::Warning("Parse zone data fail: {}", m_Pos.x);
            // Passed on so that Guarded treats it like a fault in the other records.
            throw;
        }
    });
}

Json EnemyZoneModel::ConvertToJSON() const {
    Json json = Json::Object();
    json.Set("x", m_Pos.x);
    json.Set("y", m_Pos.y);
    json.Set("SkipBossWave", IS_SKIP_BOSS_WAVE);
    json.Set("DontUpdateCam", DONT_UPDATE_CAM);
    json.Set("ListWaveData", NestedTexts(m_ListWaveData));
    json.Set("ListBigWaveData", NestedTexts(m_ListBigWaveData));
    json.Set("ListEliteData", NestedTexts(m_ListEliteData));
    json.Set("BossWaveData", (m_BossWaveData ? *m_BossWaveData : EnemyWaveModel()).ConvertToJSON().Dump());

    Json chances = Json::Array();
    // The rate is the threshold itself, already a running total, so a reader must not add the
    // rates up again.
    for (const GachaRate<EXPItem>& chance : m_EXPDropChance) {
        Json rewards = Json::Array();
        // Written as numbers, which ReadGem accepts as well as names.
        for (const EXPItem gem : chance.rewards) rewards.Push(static_cast<int>(gem));
        chances.Push(Json::Object({{"rate", chance.rate}, {"rewards", rewards}}));
    }
    json.Set("ListEXPChance", chances);
    return json;
}
