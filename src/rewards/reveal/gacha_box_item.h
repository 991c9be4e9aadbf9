#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class ItemReward;
struct DBGachaBox;
struct OfferData;

// A preview of what a loot table or a reward text gives, as a grid of icons. A table that rolls at random previews
// one possible outcome, but a piece of gear or a stone that it draws at random shows as such, with its rarity; one
// whose rows carry pictures of their own is shown elsewhere, and hides the grid.
class GachaBoxItem : public Component {
public:
    Ref<Node> layoutHolder;
    // Previewed when the widget starts.
    std::string gachaBoxId;

    void OnStart() override;

    void ShowGachaBox(const std::string& boxId);
    void ShowOfferData(const Shared<OfferData>& bundle);
    // A table's name previews the table; anything else is read as a reward string.
    void ShowRewardString(const std::string& rewardText);
    void ClickItemAction(ItemReward& icon);
    // What the last table shown rolled; none for a table shown by its pictures.
    const Shared<OfferData>& Preview() const { return m_Bundle; }

private:
    std::vector<Shared<DBGachaBox>> m_Rows;
    Shared<OfferData> m_Bundle;
    std::string m_BoxId;
};
