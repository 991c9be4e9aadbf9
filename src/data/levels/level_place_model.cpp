/*
 * Writes a place of a level as a flat JSON object and reads it back. Both methods spell the same
 * keys by hand, so a field added to one has to be added to the other or it is lost on a round
 * trip. Guarded turns anything thrown while reading into a warning and a false result.
 */
#include "data/levels/level_place_model.h"

#include "data/levels/level_json.h"
#include "engine/reflect/json_value.h"

using namespace LevelJson;

Json LevelPlaceModel::ConvertToJSON() const {
    return Json::Object({{"kind", EnumName(m_Kind)},
                         {"x", m_Pos.x},
                         {"y", m_Pos.y},
                         {"width", m_Size.x},
                         {"height", m_Size.y},
                         {"around", m_Around},
                         {"code", m_Code},
                         {"end", m_End},
                         {"once", m_Once},
                         {"lock", m_Lock},
                         {"always", m_Always},
                         {"delay", m_Delay},
                         {"time", m_Time},
                         {"time_off", m_TimeOff},
                         {"length", m_Length},
                         {"share", m_Share},
                         {"turn", m_Turn},
                         {"item", m_Item}});
}

bool LevelPlaceModel::ParseData(std::string_view data) {
    // Fields are assigned as they are read, so after a false return the record can hold new values
    // up to the bad key and old ones after it.
    return Guarded("LevelPlaceModel", data, [&] {
        const Json json = ParseObject(data);
        const auto kind = ParseEnum<LevelPlaceKind>(String(json, "kind"));
        // The kind is checked before any member changes, so an unknown name leaves the record as
        // it was.
        if (!kind) throw JsonError("\"kind\" names no kind of place");
        m_Kind = *kind;
        m_Pos = {Float(json, "x"), Float(json, "y")};
        // An absent key overwrites the member's default: without "width" the width becomes 0, not
        // 2, and without "time" m_Time becomes 0, not 5.
        m_Size = {Float(json, "width"), Float(json, "height")};
        m_Around = Float(json, "around");
        m_Code = String(json, "code");
        m_End = Bool(json, "end");
        m_Once = Bool(json, "once");
        m_Lock = Bool(json, "lock");
        m_Always = Bool(json, "always");
        m_Delay = Float(json, "delay");
        m_Time = Float(json, "time");
        m_TimeOff = Float(json, "time_off");
        m_Length = Float(json, "length");
        m_Share = Float(json, "share");
        m_Turn = Float(json, "turn");
        m_Item = Int(json, "item");
    });
}
