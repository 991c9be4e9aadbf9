#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

struct DBChallengeMode;
class ItemReward;
class ItemWorld;
class UiImage;
class UiLabel;

// One chapter of the list: a story world.
struct ChallengeModeChapterListItemModel {
    int worldID = 0;
};

// One mission of a chapter: its difficulty, its reward, and one of four faces: locked, to play, won with the reward
// waiting, or claimed. Play starts its run from the home; Claim pays its reward once.
class ChallengePlayItem : public Component {
public:
    void SetChallengeMode(const Shared<DBChallengeMode>& row);
    void UpdateMissionStatus();
    void OnClickPlay();
    void OnClickGetReward();

    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    Shared<DBChallengeMode> m_Challenge;
    Ref<ItemReward> m_Reward;
    Ref<UiImage> m_Background, m_PlayBackground;
    Ref<UiLabel> m_TxtDifficulty;
    Ref<Node> m_Cover, m_LockedLabel, m_LockIcon, m_ClaimedLabel, m_CheckIcon, m_BtnPlay, m_BtnClaim, m_Badge;
};

// One chapter's row: the world's picture and title over its missions in table order.
class ChallengeModeChapter : public Component {
public:
    void SetChallenge(int worldId);

    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    int m_WorldIndex = 0;
    Ref<ItemWorld> m_World;
    Ref<UiLabel> m_TxtTitle;
    std::vector<Ref<ChallengePlayItem>> m_Missions;
};

// The chapter list: half a second after it is asked, one row per chapter from 1 to the best world (at most 40).
class ChallengeChapterListAdapter : public Component {
public:
    inline static const std::string kItemTemplate = "Prefabs/UI/Home/Challenge/ChallengeModeChapterItem";

    void OnCreate() override;
    void SetChallengeMap(int best_world);
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, const std::vector<ChallengeModeChapterListItemModel>& items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<ChallengeModeChapterListItemModel> items);
    // The row of a chapter, when it is listed.
    Ref<ChallengeModeChapter> FindChapter(int worldId) const;

    Action<> onInitComplete;
    Action<> onCompleteSetChallenge;
    Ref<Node> m_Content;
    std::vector<ChallengeModeChapterListItemModel> m_Data;

private:
    Routine FillLater(int count);
    // Makes the rows follow m_Data.
    void Rebuild();

    Prefab<> m_ItemTemplate;
    std::vector<Ref<ChallengeModeChapter>> m_Rows;
};
