#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"
#include "rules/field/state/blessing.h"

class AdBlessingItem;
class UiImage;
class UiLabel;

// The levels of a blessing as rows, of which the player claims the next: the first two for a rewarded advert, the
// higher ones with rubies. The run waits while it is open.
class PopupBlessing : public SingletonPopup<PopupBlessing> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Blessing/PopupBlessing";
    inline static const std::string kRowTemplate = "Prefabs/UI/Blessing/AdBlessingItem";
    static PopupBlessing& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBlessing"); }

    // Closes at once for None or a blessing that is not configured.
    void Show(BlessingType type);
    void Show() override;
    void Hide() override;

    // Nothing below level 3, then the configured price.
    static int GetPriceRuby(int level);
    // A row's claim: up to level 2 by advert, above it with rubies.
    void OnClaimReward(int level);
    void DoClaimBlessing(int level);
    // Also the moment an unlimited magnet bought meanwhile lifts the magnet to its level, never lower.
    void OnUpdateMoney();

    BlessingType m_BlessingType = BlessingType::None;
    Shared<BlessingStat> m_BlessingStat;
    bool re_update_ui = false;
    std::vector<Ref<AdBlessingItem>> listBlessingItem;
    Prefab<AdBlessingItem> m_BlessingPrefab;
    Ref<Node> rewardHolder;
    Ref<UiLabel> txtTitle, txtTimeDesc;
    Ref<UiImage> progressFillbar;

private:
    void SetupBlessings();
    void UpdateUI();
    void UpdateProgress();
    void ClaimRewardByAd(int level);
    void ClaimRewardByRuby(int level);
    void OnAdFinished(int level, bool rewarded);
};
