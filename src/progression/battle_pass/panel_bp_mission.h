#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/battle_pass/battle_pass_rows.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class UiImage;
class UiLabel;

// The points a mission pays, as a small label.
class BPToken : public Component {
public:
    void SetToken(int token);

    Ref<UiLabel> txtCount;
};

// A mission of the pass: what it asks, how far the player is, the points it pays, and its lock until it opens, its
// claim button, or its collected mark.
class BPTaskItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/BPTaskItem";

    void SetTask(Shared<DBBattlePassTask> task);
    void ClickClaim();

    Ref<UiLabel> txtDesc, txtCollected;
    Ref<FillBar> fillBar;
    Ref<BPToken> bpToken, bpTokenCollect;
    Ref<Node> icon_claimed, lockIcon, layoutClickClaim, noti;
    Ref<UiImage> imgBg;
    Action<Shared<DBBattlePassTask>> ClickClaimAction;
    Shared<DBBattlePassTask> _battlePassTask;
    bool _canClaim = false;
};

// The missions tab of the pass: today's missions (the always ones among them) and the season's, with the time until
// the next season mission opens. A claim adds the mission's points; once nothing waits, the day's missions may be drawn
// anew, and the list shows them.
class PanelBPMission : public Component {
public:
    void LoadMissions(int season);
    void LoadMissionType(int season, const std::string& type, Node& holder);
    void UpdateTaskSeason();
    void ClickClaim(Shared<DBBattlePassTask> task);

    Ref<Node> listDailyMission, listSeasonMission;
    Ref<UiLabel> txtTimeSeason;
    int currentSeason = 0;
    std::map<std::string, std::vector<Ref<BPTaskItem>>> existingItems;

private:
    Task<> Claim(Shared<DBBattlePassTask> task);
};
