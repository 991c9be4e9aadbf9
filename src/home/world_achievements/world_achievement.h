#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBAchievement;
class FillBar;
class GachaBoxItem;
class UiButton;
class UiLabel;

// A world goal as a row of its own: what it gives, how far the player has come, and a collect button once it is met.
class WorldAchievement : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/World/WorldAchievement";

    void SetAchievement(int world, const Shared<DBAchievement>& achievement);
    void UpdateUI();
    void ClickCollect() { CallIfSet(collectAction, *this); }

    Ref<FillBar> fillBar;
    Ref<Node> layoutCollected, layoutProgress;
    Ref<UiButton> btnCollect;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<UiLabel> txtValue, txtProgress, txtDesc;
    Shared<DBAchievement> achievement;
    int WorldIndex = 0;
    int RoomNeed = 0;
    int RoomCurrent = 0;
    bool isReceived = false;
    Action<WorldAchievement&> collectAction;
};

// How far the world's best time is from its next goal.
class LevelCompleteInfo : public Component {
public:
    void UpdateWorld(int world);

    Ref<UiLabel> txtComplete;
    Ref<FillBar> fillBar;
    int worldId = 0;
};
