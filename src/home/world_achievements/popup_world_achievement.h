#pragma once

#include <vector>

#include "data/quests/achievements.h"
#include "foundation/singletons/singleton_popup.h"

struct BaseRewardResponse;
class GachaBoxItem;
class ItemWorldAchievement;
class UiImage;
class UiLabel;

// The chapter chests of every world, walked in order: the chest to claim next in the middle with the ones before and
// after it, its goal and rewards below, claimed as they are or twice over for an advert; then the row slides on.
// The ladder is built at the first showing and kept while the popup lives, which is as long as the home scene.
class PopupWorldAchievement : public SingletonPopup<PopupWorldAchievement> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Achievement/PopupWorldAchievement";
    static constexpr int kSlots = 5;
    static PopupWorldAchievement& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupWorldAchievement");
    }

    PopupWorldAchievement() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;

    // From the last fully claimed world to the one after the best.
    void GetListAchievement();
    void UpdateUI();
    // After a claim: the next chest slides into the middle.
    void DoTranfAnim();
    void ClickClaim();
    void ClickClaimX2();
    Task<> ClickReceiveAchievement(DBAchievement achievement);
    Task<> ClickReceiveAchievementX2(DBAchievement achievement);

    Ref<Node> flagHolder, m_FlagHolder;
    std::vector<Ref<ItemWorldAchievement>> listItemChievement;
    // Exit on the left, previous, current, next, entry on the right.
    std::vector<Ref<Node>> listRect;
    Ref<ItemWorldAchievement> currentAchie;
    Ref<UiLabel> txtDesc;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<UiImage> btnClaim;
    Ref<Node> m_BtnClaim, m_Rewards, m_FullText, m_DoubleRewardAdBtn;
    bool first_load = true;

protected:
    // Goes with the home scene, unlike most popups.
    void OnCreate() override;

private:
    int CurrentIndex() const;
    void ShowFullState();
    // The chests, their goal, rewards and claim button; or, with none left, the text that says so.
    void ShowInfo(bool show);
    void ShowCurrentInfo();
    void ShowClaimButtons();
    void PlaceAt(ItemWorldAchievement& row, int slot);
    Task<> AfterClaim(BaseRewardResponse response, DBAchievement achievement, bool byAd);
};
