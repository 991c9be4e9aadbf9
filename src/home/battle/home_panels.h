#pragma once

#include "engine/scene/component.h"

struct DBGameData;
class ChallengeChapterListAdapter;
class UiScroll;

// The Battle tab's panel. Each time it is switched on it has the home look at its feature buttons again, or runs the
// home's first set-up when that has not finished yet.
class UIBattle : public Component {
public:
    void Show();
    void Hide() { SetActive(false); }
    void OnEnable() override;
};

// The Challenge tab: the chapters whose challenge missions the player may play, scrolled to the first with a prize
// left.
class UITrials : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void UpdateUI();
    void Hide() { SetActive(false); }
    // A world with a mission of 1 to 3 complete and not claimed.
    bool IsUnclaimedTrial(int world) const;
    // The first chapter below the best world (and no further than 40) with a prize left; none gives 0.
    int FirstUnclaimedTrial() const;
    void ScrollToUnclaimedTrial();
    void UpdateChallengeTab() { ScrollToUnclaimedTrial(); }

    Ref<ChallengeChapterListAdapter> m_ChapterList;
    Ref<UiScroll> m_Scroll;

private:
    Shared<DBGameData> _gameData;
};

// The Talent tab's panel, which holds the talent screen.
class UIEvolve : public Component {
public:
    void Show();
    void Hide() { SetActive(false); }
};
