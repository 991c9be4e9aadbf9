#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_popup.h"
#include "loadout/merge/item_kinds.h"

class AnimShowUI;
class Rig;
class UiLabel;

// The outcome of one merge, gear or stones alike: the inputs, the new item in a glow of its rarity's colour, its name
// and its main stat before and after (gear also its level cap before and after; stones the perk the new rarity
// brings). It stays until the player taps on once "Tap to continue" shows.
template <class Item>
class PopupFusionResultOf : public SingletonPopup<PopupFusionResultOf<Item>> {
public:
    using Kind = ItemKind<Item>;
    using Slot = typename Kind::Slot;
    using Base = SingletonPopup<PopupFusionResultOf<Item>>;

    static PopupFusionResultOf& getInstance() {
        return Base::getInstance(Kind::kRow.resultTemplate, Kind::kRow.resultName);
    }

    using Base::Show;
    // `data` may carry the main stat texts "main_stat_before" and "main_stat_after" that the merge screen showed.
    void Show(Shared<Item> result, Shared<Item> item1, Shared<Item> item2, Shared<Item> item3,
              std::map<std::string, std::string> data = {});
    void Hide() override;
    // Fills the texts and pictures; each kind has its own.
    void UpdateUI();
    // The show animations, then the reveal of the colour and its idle loop.
    void StartAnim();
    std::string GetColorName() const;

    Ref<Slot> m_ItemResult, m_Item1, m_Item2, m_Item3;
    Ref<UiLabel> m_LbName, m_LbStatOldLevel, m_LbStatLevelResult, m_LbDesc, m_LbStat, m_LbStatChange, m_NewSkill;
    Ref<Node> m_LbTapToContinue, m_Arrow, m_LevelRow, transAnimRoot;
    Ref<Rig> m_AnimFuse;
    std::vector<Ref<AnimShowUI>> m_ListAnim;

    Shared<Item> m_DataResult, m_DataInput1, m_DataInput2, m_DataInput3;
    std::map<std::string, std::string> fuseData;

private:
    bool m_Collected = false;
};

using PopupFusionResult = PopupFusionResultOf<EquipmentModel>;
using PopupFusionAlchemyResult = PopupFusionResultOf<AlchemyStoneModel>;
