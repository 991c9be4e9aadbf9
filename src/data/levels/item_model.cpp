/*
 * Reads and writes a map box's place and item as a small JSON object, in which an absent key
 * leaves the field alone.
 */
#include "data/levels/item_model.h"

#include "data/levels/level_json.h"

namespace ItemInGame {

Json ItemModel::ToJSON() const {
    return Json::Object({{"x", m_Pos.x}, {"y", m_Pos.y}, {"type", static_cast<int>(m_ItemType)}});
}

void ItemModel::ParseData(std::string_view data) {
    // Stored before parsing, so the text is kept even when it cannot be read.
    m_Data = data;
    try {
        const Json json = LevelJson::ParseObject(data);
        if (LevelJson::Present(json, "x")) m_Pos.x = LevelJson::Float(json, "x");
        if (LevelJson::Present(json, "y")) m_Pos.y = LevelJson::Float(json, "y");
        if (LevelJson::Present(json, "type")) m_ItemType = static_cast<ItemType>(LevelJson::Int(json, "type"));
    } catch (const std::exception&) {
        // The box stays as its template placed it.
    }
}

}  // namespace ItemInGame
