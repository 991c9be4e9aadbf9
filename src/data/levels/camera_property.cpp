/*
 * Converts camera settings to and from JSON through one list of keys, so reading and writing
 * cannot drift apart.
 */
#include "data/levels/camera_property.h"

#include "data/levels/level_json.h"

namespace {

// The keys, in the order that they are written.
template <class Camera, class Visit>
void VisitKeys(Camera& camera, Visit&& visit) {
    // Renaming a key here changes both directions at once: a stored level that still has the old
    // key would then read 0 for that field.
    visit("CameraWidth", camera.m_CameraWidth);
    visit("MinHeight", camera.m_MinHeight);
    visit("Damping", camera.m_Damping);
    visit("DeltaX", camera.m_DeltaX);
    visit("DeltaY", camera.m_DeltaY);
}

}  // namespace

void CameraProperty::ParseData(std::string_view data) {
    LevelJson::Guarded("CameraProperty", data, [&] {
        const Json json = LevelJson::ParseObject(data);
        VisitKeys(*this, [&](std::string_view key, float& field) { field = LevelJson::Float(json, key); });
    });
}

Json CameraProperty::ConvertToJSON() const {
    Json json = Json::Object();
    VisitKeys(*this, [&](std::string_view key, float field) { json.Set(key, field); });
    return json;
}
