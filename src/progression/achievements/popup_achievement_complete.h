#pragma once

#include <string>
#include <vector>

#include "engine/core/services.h"
#include "progression/achievements/achievement_utils.h"

// Announces the achievements that have just become ready to claim, each of them once.
// TODO(progression): make this the singleton popup "Prefabs/UI/Achievement/PopupAchievementComplete", with one
// AchievementCompleteItem for each row and an AutoHide 3 s after Show.
class PopupAchievementComplete {
public:
    static PopupAchievementComplete& getInstance() { return Services::Get<PopupAchievementComplete>(); }

    void Show(const std::vector<std::string>& achievementIds) {
        m_Rows.clear();
        for (const std::string& id : achievementIds) {
            if (!AchievementUtils::CanNoti(id)) continue;
            m_Rows.push_back(id);
            AchievementUtils::SetNoti(id, 1);
        }
    }

    // The achievements on show. An id is also the name code of its text.
    const std::vector<std::string>& Announced() const { return m_Rows; }

private:
    std::vector<std::string> m_Rows;
};
