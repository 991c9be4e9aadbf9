#pragma once

#include <map>
#include <vector>

#include "data/enums/alignment_status.h"
#include "engine/scene/component.h"

class CharacterAlignmentIcon;
class HeroController;

// The statuses that a hero carries, each with its icon and its time. They do not stack: a status given again starts
// over with the new time. A switched-out hero's statuses wait, or run on, as their icons say.
class CharacterAlignmentManager : public Component {
public:
    void AddBuff(AlignmentStatus status, float time);
    void ClearAllBuff();
    // Settles the statuses of a hero that comes into play.
    void SetBuffOnTakingControl();

    void Update() override;

    Ref<HeroController> m_Owner;
    Ref<Node> iconParent;
    std::map<AlignmentStatus, Ref<CharacterAlignmentIcon>> m_ListBuff;

private:
    static constexpr float kIconSpacing = 0.42f;

    bool OwnerInPlay() const;
    void StartEffect(AlignmentStatus status);
    void EndEffect(AlignmentStatus status);
    // Drops the statuses noted in m_ExpiredEffect, each after its end step.
    void DropExpired();
    // Side by side, centred over the hero.
    void ArrangeIcons();

    std::vector<AlignmentStatus> m_ExpiredEffect;
};
