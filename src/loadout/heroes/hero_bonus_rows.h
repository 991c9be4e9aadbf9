#pragma once

#include "engine/scene/component.h"

class UiLabel;
struct HeroEvolveBonusStat;
struct HeroLevelBonusStat;

// A hero's bonus of a level: what it gives, and a lock until the hero is there.
class HeroUnlockLevelBonus : public Component {
public:
    void UpdateUI(const HeroLevelBonusStat& bonus, bool isUnlock);

    Ref<Node> m_ImgLock;
    Ref<UiLabel> m_TxtLevel, m_TxtDesc;
};

// A hero's bonus of a star level: its stars, what it gives, and a veil until the hero has evolved that far.
class HeroEvolveBonus : public Component {
public:
    void UpdateUI(const HeroEvolveBonusStat& bonus, int star, bool isEnable);
    void ResetUI();

    Ref<Node> m_PanelDisable, m_Stars;
    Ref<UiLabel> m_TxtDesc;
};
