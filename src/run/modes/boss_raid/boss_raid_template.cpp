// The boss raid's mission template, "LevelDesign/Level/Event/BossRaid/MapBossRaid":
//
//     MapBossRaid   MissionBossRaidController: world 1, the map designs a raid may draw, five bosses
//       BossWave    BossRaidWaveController, one copy of each boss

#include "data/catalogue/worlds/room_model.h"
#include "enemies/waves/boss/boss_raid_wave_controller.h"
#include "engine/scene/template.h"
#include "run/modes/boss_raid/mission_boss_raid_controller.h"

namespace {

// The walled square is an arena of its own; the open town raises the boss fence round the hero.
const std::vector<MapPartType> kMapDesigns{MapPartType::Suburban, MapPartType::Downtown};

void BuildBossRaid(MissionBossRaidController& controller) {
    controller.m_RoomModel = MakeShared<RoomModel>(RoomModel{.m_WorldID = 1});
    controller.m_ListMapPartType = kMapDesigns;
    controller.m_BossWaveController = controller.GetNode().AddChild("BossWave").Add<BossRaidWaveController>();
}
GV_TEMPLATE("LevelDesign/Level/Event/BossRaid/MapBossRaid", BuildBossRaid);

}  // namespace
