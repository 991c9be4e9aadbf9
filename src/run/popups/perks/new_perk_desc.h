#pragma once

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "rules/field/state/run_progress.h"

class UiImage;
class UiLabel;

// One entry of the new-perk notice: the perk's picture, name, kind and description, and for an evolution the perks
// it is made from.
class NewPerkDesc : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Perk/NewPerkDesc";

    void SetPerk(const Shared<PerkModel>& perk);
    void UpdateUI();
    void ResetUI();

    Shared<PerkModel> m_PerkData;
    Ref<UiImage> m_ImgPerk;
    Ref<Node> m_ActiveHeader, m_PassiveHeader, m_SuperHeader;
    Ref<UiLabel> m_LbPerkName, m_LbPerkInfo;
    Ref<Node> m_EvoContainer;
    Prefab<> m_EvoImgPrefab;
};
