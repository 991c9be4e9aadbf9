#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct DBHeroConfig;
struct HeroModel;

// A hero's card in every list of heroes: portrait on its rarity's frame, level or shards, stars, class, a lock while
// the player does not own it, and the marks of the patrol and the roster. It keeps a model of its own.
class ItemHero : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/ItemHero";

    void UpdateUI();
    void SetHeroData(Shared<HeroModel> hero);
    // Portrait, class and level only, with no lock.
    void UpdateSimpleIcon();
    // An offer's preview of a hero that the player may not have: portrait and frame only.
    void SetBasicHero(const Shared<DBHeroConfig>& config);
    void ShowComingSoon(bool show);
    // The red dot, and the level-up arrow.
    void CheckNotice();
    void SetSelected(bool selected);
    void OnClickHeroAva();
    void SetAddHero();
    void SetPatrolSlotPrice(const std::string& price);
    void SetImgPatrol(bool show);
    void UpdatePatrolBonusRate(bool show);
    // The card's appear animation waits this long.
    void SetDelayAnim(float seconds);

    Shared<HeroModel> m_HeroData;
    Action<Shared<HeroModel>> m_OnClickHeroAva;
    Action<ItemHero&> m_OnClickHeroItem;
    bool SHOW_STAR = true;

    Ref<Node> m_UIStar, m_AvatarHolder, m_ImgLock, m_SelectedFrame, m_LevelHolder, m_ShardBar, m_LevelUpArrow;
    Ref<Node> m_PatrolMarker, m_AddHeroBg, m_PatrolSlotPriceBg, m_Notice, m_BtnSelect;
    Ref<UiImage> m_ImgAvatar, m_ImgAvatarBg, m_ImgRarity, m_ImgClass, m_ImgShardFill, m_ImgShard;
    Ref<UiLabel> m_TxtLock, m_TxtLevel, m_TxtShard, m_TxtPatrolSlotPrice, m_TxtPatrolBonusRate;

private:
    void ClearOverlays();
    void DrawPortrait();
};
