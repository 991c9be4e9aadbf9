#pragma once

#include <vector>

#include "engine/scene/component.h"

class Avatar;
class BasicSlotItem;
class EndlessRankNumItem;
class ItemHero;
class UiLabel;
struct EndlessUserRanking;

// A line of the endless league: the rank's badge, the best floor, the player's name and picture, and the weapon and
// up to four heroes of the party that climbed it. An unranked line shows only its name and "not participated".
class EndlessRankItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/EndlessRankItem";
    static constexpr int kHeroSlots = 4;

    void SetupData(const EndlessUserRanking* userRanking);
    // The player's own line: name and picture from the account on this device.
    void SetupDataMine(const EndlessUserRanking* userRanking);
    void SetupEmptyData();
    void SetupEmptyDataMine();

    Ref<EndlessRankNumItem> m_EndlessRankNumItem;
    Ref<UiLabel> m_BestRoundText;
    Ref<UiLabel> m_UsernameText;
    Ref<Avatar> m_Avatar;
    Ref<BasicSlotItem> m_EquipmentSlotItem;
    std::vector<Ref<ItemHero>> m_HeroUsed;

private:
    void Fill(const EndlessUserRanking& row, bool mine);
    void ShowAccount();
};
