/*
 * Turns a world's goals and the player's saved progress into what two widgets show. The goal row
 * keeps the goal it was given and works everything else out again from the save at each refresh,
 * so a claim shows once UpdateUI runs again. The other widget keeps only the world's number and
 * picks the goal to aim for each time it is updated.
 */
#include "home/world_achievements/world_achievement.h"

#include "data/catalogue/worlds/rooms.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "home/world_achievements/world_achievement_rules.h"
#include "rewards/reveal/gacha_box_item.h"

void WorldAchievement::SetAchievement(int world, const Shared<DBAchievement>& row) {
    WorldIndex = world;
    achievement = row;
    UpdateUI();
}

// Does nothing until a goal has been set. An unmet goal shows the progress, a met one the collect
// button, a met and claimed one the check mark.
void WorldAchievement::UpdateUI() {
    if (!achievement) return;
    if (gachaBoxItem) gachaBoxItem->ShowGachaBox(achievement->gachabox);
    RoomCurrent = UserData::GetDataInt(achievement->variable);
    RoomNeed = achievement->value;
    isReceived = AchievementUtils::GetAchievementComplete(achievement->achieveId);
    fillBar->SetValue(RoomCurrent, RoomNeed);
    txtValue->SetText(std::to_string(RoomNeed));
    txtDesc->SetText(LanguageUtils::GetLocalizeString("clear_room", "Clear room", LanguageCategory::Default) + " " +
                     std::to_string(RoomNeed));
    const bool reached = RoomCurrent >= RoomNeed;
    btnCollect->GetNode().SetActive(reached && !isReceived);
    btnCollect->SetInteractable(!isReceived);
    layoutCollected->SetActive(reached && isReceived);
    layoutProgress->SetActive(!reached);
    txtProgress->SetText(std::to_string(RoomCurrent));
}

void LevelCompleteInfo::UpdateWorld(int world) {
    worldId = world;
    const int rooms = static_cast<int>(DBHelper::GetListRoomForWorld(world).size());
    const int done = UserData::GetWorldLevelComplete(world);
    // Stands when no goal lies above the progress. The loop takes the first higher goal in table
    // order, so the rows have to ascend: with goals 5, 10 and 20 and a progress of 7 it stops at
    // 10.
    int next = rooms - 1;
    for (const Shared<DBAchievement>& row : WorldUtils::GetWorldAchievements(world)) {
        if (row->value > done) {
            next = row->value;
            break;
        }
    }
    txtComplete->SetText(LanguageUtils::GetLocalizeString("complete_room", "Complete Room", LanguageCategory::Default) +
                         " " + std::to_string(next));
    fillBar->SetValue(done, next);
}
