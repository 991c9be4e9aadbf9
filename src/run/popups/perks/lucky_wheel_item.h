#pragma once

#include <vector>

#include "data/enums/perk_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "rules/field/state/run_progress.h"

class UiImage;
class UiLabel;

// One slot of the lucky wheel's ring: a perk's picture on the colour of its kind, the travelling highlight and the
// mark of a decided slot.
class LuckyWheelItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/LuckyWheelItem";

    void SelectSlot(bool select);
    void DecideSlot(bool select);
    void ClearImage();
    void ResetState();
    void SetImage(Sprite icon);
    void SetCategory(PerkCategory category, bool isSuper);
    bool IsSelected() const;
    bool IsDecided() const;

    int m_SlotIndex = 0;  // from 1
    Ref<UiImage> m_PerkSprite;
    Ref<Node> m_ActiveBG, m_PassiveBG, m_EvolveBG, m_SupplyBG;
    Ref<Node> m_SelectedEffect;
    Ref<Node> m_SelectParticle;

private:
    Tween m_Glow;
};

// One card of the wheel's winnings: the perk, its kind and the level it reaches.
class LuckyWheelResult : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/LuckyWheelResult";

    void SetPerk(const Shared<PerkModel>& perk, int number);
    void UpdateUI();
    void ShowInfo(bool isShow);

    Shared<PerkModel> m_PerkData;
    int m_Number = 1;
    Ref<Node> m_ActiveHeader, m_PassiveHeader, m_SuperHeader;
    Ref<UiLabel> m_LbPerkName, m_LbPerkInfo;
    Ref<UiImage> m_ImgPerk;
    Ref<Node> m_InfoHolder;
    Ref<UiLabel> m_LbPerkDesc;
    Ref<Node> m_NewPerkText;
    Ref<Node> m_StarContainer, m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer;
    std::vector<Ref<UiImage>> m_ActiveStars;
};
