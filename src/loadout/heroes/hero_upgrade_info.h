#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "rules/heroes/hero_status.h"

class IconShard;
class UiImage;
class UiLabel;
enum class BuyGoldResult;
struct DBHeroPromo;
struct HeroModel;

// One promotion of a hero: the stat that a level brings, and from which level.
class ItemPromoInfo : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/ItemPromoInfo";

    void SetPromo(const DBHeroPromo& promo, bool isLock);

    Ref<UiLabel> txtName, txtLevel;
    Ref<Node> m_AllHero, m_ImgLock;
};

// The level-up tab of the loadout's hero panel: the promotions of the hero's levels, the hero material against what
// the next level takes, and its gold; for a hero not owned, its shards and the unlock button.
class HeroUpgradeInfo : public Component {
public:
    void LoadData(const Shared<HeroModel>& hero);
    void LoadStatHero(const HeroModel& hero);
    void UpdateHeroStatus();
    void ClickLevelUp();
    void ResumClickLevelIp() { canClickLevelUp = true; }
    Task<> ClickUnlock();
    // After the gold top-up: bought with rubies or an advert, the level-up is tried again.
    void BuyGoldResultCallback(BuyGoldResult result);

    Shared<HeroModel> m_Hero;
    HeroLevelUpStatus m_Status;
    int gold_need = 0;
    bool canClickLevelUp = true;
    Action<> m_OnHeroUpgrade;
    Prefab<ItemPromoInfo> prefabItemPromoInfo;
    Ref<Node> m_PromoHolder, m_BtnLevelUp, m_BtnUnlock, m_FillBar;
    Ref<UiImage> m_ImgFill, m_ImgElement;
    // The level-up button's picture: green while the level-up can be done, grey while it cannot, as in the roster.
    Ref<UiImage> m_ImgBtnLevelUp;
    Ref<UiLabel> txtGold, txtElement, txtRainbow, txtShard;
    Ref<IconShard> m_IconShard;
};
