// The boss raid's mission template, "LevelDesign/Level/Event/BossRaid/MapBossRaid", built from its design
// (boss_raid_design.h):
//
//     MapBossRaid   MissionBossRaidController: the design's world, map designs and number of bosses
//       BossWave    BossRaidWaveController, the design's copies of each boss

#include "data/catalogue/worlds/room_model.h"
#include "enemies/waves/boss/boss_raid_wave_controller.h"
#include "engine/scene/template.h"
#include "run/modes/boss_raid/boss_raid_design.h"
#include "run/modes/boss_raid/mission_boss_raid_controller.h"

namespace {

void BuildBossRaid(MissionBossRaidController& controller) {
    const Shared<BossRaidDesign> design = LoadBossRaidDesign("MapBossRaid");
    const BossRaidDesign plain;
    const BossRaidDesign& use = design ? *design : plain;
    controller.m_RoomModel = MakeShared<RoomModel>(RoomModel{.m_WorldID = use.world});
    controller.m_ListMapPartType = use.map_designs;
    controller.m_NumberOfBosses = use.bosses;
    BossRaidWaveController& wave = controller.GetNode().AddChild("BossWave").Add<BossRaidWaveController>();
    wave.m_NumberOfBosses = use.copies;
    controller.m_BossWaveController = wave;
}
GV_TEMPLATE("LevelDesign/Level/Event/BossRaid/MapBossRaid", BuildBossRaid);

}  // namespace
