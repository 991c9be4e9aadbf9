#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/shared.h"

class AlchemySlotItem;
class BasicSlotItem;
struct AlchemyStoneModel;
struct EquipmentModel;

// What tells gear and stones apart on the merge screens they share: the picture that shows one, how it is drawn and
// tapped, the template of that picture and the words of the screens. Everything else of a merge grid, its picks and
// its result popups is one code for both.
template <class Item>
struct FuseKind;

template <>
struct FuseKind<EquipmentModel> {
    using Slot = BasicSlotItem;
    static constexpr std::string_view kSlotTemplate = "Prefabs/UI/Items/BasicSlotItem";
    static constexpr std::string_view kNameCategory = "Equipment";
    static constexpr bool kIsEquipment = true;
    static constexpr std::string_view kResultTemplate = "Prefabs/UI/Equipment/PopupFusionResult";
    static constexpr std::string_view kResultName = "PopupFusion";
    // The result popup compares the level caps; stones have no levels.
    static constexpr bool kHasLevels = true;
    // Without the badges: a merge screen asks nothing of the loadout.
    static void Draw(Slot& slot, const Shared<EquipmentModel>& item, bool loadAsync);
    static void OnTap(Slot& slot, Action<const Shared<EquipmentModel>&> tap);
};

template <>
struct FuseKind<AlchemyStoneModel> {
    using Slot = AlchemySlotItem;
    static constexpr std::string_view kSlotTemplate = "Prefabs/UI/Items/AlchemySlotItem";
    static constexpr std::string_view kNameCategory = "Alchemy";
    static constexpr bool kIsEquipment = false;
    static constexpr std::string_view kResultTemplate = "Prefabs/UI/Equipment/PopupFusionAlchemyResult";
    static constexpr std::string_view kResultName = "PopupFusionAlchemyResult";
    static constexpr bool kHasLevels = false;
    static void Draw(Slot& slot, const Shared<AlchemyStoneModel>& stone, bool loadAsync);
    static void OnTap(Slot& slot, Action<const Shared<AlchemyStoneModel>&> tap);
};
