#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/shared.h"

class AlchemySlotItem;
class BasicSlotItem;
struct AlchemyStoneModel;
struct EquipmentModel;

// What tells gear and stones apart on the screens they share: the merge grid, its picks, the merge result and the
// close-up of one item. Everything else of those screens is one code for both.
struct ItemKindRow {
    std::string_view slotTemplate;                // the picture that shows one
    std::string_view nameCategory;                // where its names and words are written
    std::string_view resultTemplate, resultName;  // the result of a merge
    std::string_view detailTemplate, detailName;  // the close-up
    // Gear has levels, so its merge result compares level caps and plays the colour's reveal before its loop; a
    // stone has none, and its loop starts at once.
    bool hasLevels;
    // The close-up goes for good once it answers, so the next opening builds it anew; gear's is only hidden.
    bool detailRemovedOnAnswer;
};

template <class Item>
struct ItemKind;

template <>
struct ItemKind<EquipmentModel> {
    using Slot = BasicSlotItem;
    static constexpr ItemKindRow kRow{"Prefabs/UI/Items/BasicSlotItem",
                                      "Equipment",
                                      "Prefabs/UI/Equipment/PopupFusionResult",
                                      "PopupFusion",
                                      "Prefabs/UI/Equipment/PopupEquipmentDetail",
                                      "PopupEquipmentDetail",
                                      true,
                                      false};
};

template <>
struct ItemKind<AlchemyStoneModel> {
    using Slot = AlchemySlotItem;
    static constexpr ItemKindRow kRow{"Prefabs/UI/Items/AlchemySlotItem",
                                      "Alchemy",
                                      "Prefabs/UI/Equipment/PopupFusionAlchemyResult",
                                      "PopupFusionAlchemyResult",
                                      "Prefabs/UI/Equipment/PopupAlchemyStoneDetail",
                                      "PopupAlchemyStoneDetail",
                                      false,
                                      true};
};

// The operations that each kind does its own way, overloaded by the item.
namespace ItemKinds {

// Binds the picture to the item.
void Show(BasicSlotItem& slot, const Shared<EquipmentModel>& item, bool loadAsync);
void Show(AlchemySlotItem& slot, const Shared<AlchemyStoneModel>& stone, bool loadAsync);
// Binds it without the badges: a merge screen asks nothing of the loadout.
template <class Slot, class Item>
void Draw(Slot& slot, const Shared<Item>& item, bool loadAsync);
void OnTap(BasicSlotItem& slot, Action<const Shared<EquipmentModel>&> tap);
void OnTap(AlchemySlotItem& slot, Action<const Shared<AlchemyStoneModel>&> tap);

// Clears the item's new mark in the save; false when the item is no longer owned.
bool ClearNewMark(const EquipmentModel& item);
bool ClearNewMark(const AlchemyStoneModel& stone);
// The main stat as the close-up writes it, and the picture of its kind ("" for none).
std::string MainStatText(EquipmentModel& item);
std::string MainStatText(const AlchemyStoneModel& stone);
std::string_view StatIcon(const EquipmentModel& item);
// "Level: 12/40": gear's level out of its cap.
std::string LevelText(const EquipmentModel& item);
std::string_view StatIcon(const AlchemyStoneModel& stone);

}  // namespace ItemKinds
