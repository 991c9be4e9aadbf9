/*
 * Fills the banner with one line for each id not yet announced, marks those ids, and restarts the
 * timer that removes the banner.
 */
#include "progression/achievements/popup_achievement_complete.h"

#include "data/quests/achievement_marks.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"

namespace {

constexpr float kShownSeconds = 3;

}  // namespace

void AchievementCompleteItem::SetAchievement(const std::string& achievementId) {
    txt->SetText(LanguageUtils::GetLocalizeShort(achievementId));
}

void PopupAchievementComplete::Show(const std::vector<std::string>& achivementList) {
    Show();
    // A new call replaces the lines of a banner still on screen; it does not add to them.
    m_Content->DestroyChildren();
    bool announced = false;
    for (const std::string& id : achivementList) {
        if (!AchievementUtils::CanNoti(id)) continue;
        m_ItemTemplate.Instantiate({.parent = &*m_Content}).SetAchievement(id);
        // Marked as soon as the line exists, so that later calls pass over this id.
        AchievementUtils::SetNoti(id, 1);
        announced = true;
    }
    // One sound however many lines were added, and none for an empty banner.
    if (announced) SoundConfig::getInstance().PlaySoundAchievementComplete();
    // A later Show starts the 3 s again.
    m_HideTimer.Kill();
    m_HideTimer = Tweens::Sequence(*this).AppendInterval(kShownSeconds).AppendCallback([this] { AutoHide(); });
}
