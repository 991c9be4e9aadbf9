#pragma once

#include "engine/scene/component.h"

struct DBAchievement;
class UiLabel;

// One chapter chest on the chests' ladder: its chapter, and its goal in whole minutes or "clear" for the world's last.
class ItemWorldAchievement : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Achievement/ItemWorldAchievement";

    void SetAchievement(const Shared<DBAchievement>& achievement, int world, bool isLast);
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    Ref<UiLabel> txtChapter, txtTime;
    Shared<DBAchievement> dbAchievement;
    bool isLastAchievement = false;
    int worldID = 0;
};
