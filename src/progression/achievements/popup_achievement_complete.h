#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// One line of the announcement: the achievement's own text, whose name code is its id.
class AchievementCompleteItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Achievement/AchievementCompleteItem";

    void SetAchievement(const std::string& achievementId);

    Ref<UiLabel> txt;
};

// A small banner over the top of the screen that announces the achievements that have just become ready to claim,
// each of them once, and removes itself 3 s of game time after it was shown. It never stops a touch.
class PopupAchievementComplete : public SingletonPopup<PopupAchievementComplete> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Achievement/PopupAchievementComplete";

    static PopupAchievementComplete& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupAchievementComplete");
    }

    // Shown even when every id was announced before; it then stays empty until it hides.
    void Show(const std::vector<std::string>& achivementList);
    using SingletonPopup::Show;
    void AutoHide() { RemovePopup(); }

    Prefab<AchievementCompleteItem> m_ItemTemplate;
    Ref<Node> m_Content;

private:
    Tween m_HideTimer;
};
