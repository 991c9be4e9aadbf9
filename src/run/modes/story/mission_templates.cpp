// Every level that the build expanded is a mission template under its resource name: a round controller that carries
// the level record, with its JSON, and reads the rest of it when the run scene builds the map.

#include "data/catalogue/worlds/room_model.h"
#include "data/levels/level_files.h"
#include "engine/scene/template.h"
#include "run/modes/story/mission_story_mode_controller.h"

namespace {

void RegisterMissionTemplates() {
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        Templates::Register(name, [name](Node& root) {
            root.Add<MissionStoryModeController>().m_RoomModel = LevelFiles::LoadLevelRecord(name);
        });
    }
}
GV_TEMPLATES(RegisterMissionTemplates);

}  // namespace
