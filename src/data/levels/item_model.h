#pragma once

#include <string>
#include <string_view>

#include "data/enums/item_type.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"

class Json;

namespace ItemInGame {

// Where a map's item box stands and what it drops, as the map's level data keeps it.
struct ItemModel {
    Vec2 m_Pos{0, 0};  // the box's local position
    ItemType m_ItemType = ItemType::ItemHP;
    std::string m_Data;  // this record as JSON

    Shared<ItemModel> Clone() const { return ShareCopy(*this); }

    Json ToJSON() const;
    // Keeps the text. A text that cannot be read changes only what was read before the fault, and says nothing: the
    // box then keeps its template's place and item.
    void ParseData(std::string_view data);
};

}  // namespace ItemInGame
