#pragma once

#include <vector>

#include "data/enums/perk_type.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "rules/field/state/run_progress.h"

class AlchemySlotItem;
class AnimShowUI;
class UiImage;
class UiLabel;

// One card of a perk offer: the perk's name, picture and next level, its kind by the colour of its header and
// background, the stars it has and the ones a pick would add (blinking), the alchemy stone that backs it, and for a
// passive the weapons and skills it can evolve with. A tap plays the confirmation and then hands the pick on.
class ItemPerk : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Perk/ItemPerk";
    static constexpr int kStars = 5;

    void OnCreate() override;

    // Shows a copy of the perk; the card's show animation waits `delayAnim` seconds.
    void SetPerk(const Shared<PerkModel>& perk, bool showTitle, float delayAnim, int number);
    void UpdateUI();
    void ResetUI();
    void RemoveAllChildrenEvoPerk();
    // The card's button. A card takes one tap per fill.
    void OnClickPerk();
    // The confirmation of a card taken with the whole offer: nothing is handed on.
    void PlayAnimClick();
    // The description reads the perk's long description in the info panel, and the level's again on the card.
    void ShowInfo(bool isShow);

    Shared<PerkModel> m_PerkData;
    int m_Number = 1;
    Ref<AnimShowUI> m_AnimUI;
    Ref<Node> m_PerkBG;
    Ref<UiImage> m_ImgMask;
    Ref<Node> m_ActiveGradient, m_PassiveGradient, m_SuperGradient;
    Ref<Node> m_ActiveHeader, m_PassiveHeader, m_SuperHeader;
    Ref<Node> m_SlotAlchemyOBJ;
    Ref<AlchemySlotItem> m_AlchemySlotItem;
    Ref<UiLabel> m_LbPerkName;
    Ref<UiLabel> m_LbPerkInfo;
    Ref<Node> m_PerkInfoHolder;
    Ref<Node> m_NewPerkText, m_LvUpText;
    Ref<Node> m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer;
    std::vector<Ref<UiImage>> m_ActiveStars;
    bool m_CanClick = true;
    Action<ItemPerk&> m_OnClickPerk;
    Action<ItemPerk&> m_OnApplyPerk;
    bool m_ShowTitle = false;
    Ref<Node> m_DisablePanel;
    Ref<Node> m_EvoContainer;
    Prefab<> m_EvoImgPrefab;
    std::vector<Ref<UiImage>> m_AppliedStar;
    std::vector<Tween> allTweeningSequence;
    PerkType oldPerkName = PerkType::None;

private:
    void ShowDescription(std::string text);
    void ShowLevels(const PerkList& owned);
    void ShowEvolutionPartners();
    void AddPartner(PerkType type, bool owned);
    void PlayConfirmation(bool handOn);
    void KillAnimations();

    Ref<Node> m_LevelInfoSlot;  // where the description stands on the card
    std::string m_LevelInfo;
};
