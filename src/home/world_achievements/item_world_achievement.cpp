/*
 * Keeps the two labels of a chapter chest in step with its achievement and the current language,
 * listening for language changes only while enabled.
 */
#include "home/world_achievements/item_world_achievement.h"

#include <fmt/core.h>

#include "data/quests/achievements.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"

void ItemWorldAchievement::SetAchievement(const Shared<DBAchievement>& achievement, int world, bool isLast) {
    dbAchievement = achievement;
    worldID = world;
    isLastAchievement = isLast;
    OnLocalizeChange();
}

void ItemWorldAchievement::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &ItemWorldAchievement::OnLocalizeChange);
    // The language may have changed while the item was disabled and not listening, so the texts
    // are written again.
    OnLocalizeChange();
}

void ItemWorldAchievement::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void ItemWorldAchievement::OnLocalizeChange() {
    // OnEnable can come before SetAchievement, when there is nothing to show yet.
    if (!dbAchievement) return;
    txtChapter->SetText(
        fmt::format("{} {}", LanguageUtils::GetLocalizeShort("text_chapter", LanguageCategory::Ingame), worldID));
    // The value is in seconds, and the division drops the rest: 300 and 330 both read "5m".
    txtTime->SetText(isLastAchievement ? LanguageUtils::GetLocalizeShort("clear", LanguageCategory::Common)
                                       : fmt::format("{}m", dbAchievement->value / 60));
}
