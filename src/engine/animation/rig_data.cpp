/*
 * Loads rigs on first request, keeps them in one shared library and answers lookups by name.
 * Finding a rig tries the library first, then reads, parses and assembles its file, which
 * registers it for the next caller. Lookups within a rig are linear searches that give an index,
 * or kNone if the name is unknown.
 */
#include "engine/animation/rig_data.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

#include "engine/animation/rig_script.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace {

struct RigLibrary {
    // Points into `all`, whose unique_ptrs keep each rig's address the same while the vector
    // grows.
    std::unordered_map<std::string, const RigData*> byKey;
    // A rig that was redefined stays here, since somebody may still wear it.
    std::vector<std::unique_ptr<RigData>> all;
};

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? RigData::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

std::optional<float> RigAnimation::EventTime(std::string_view event) const {
    const int index = IndexByName(events, event);
    if (index == RigData::kNone) return std::nullopt;
    // Marks hold fractions: 0.25 of a 2 second animation is 0.5. If the name occurs more than
    // once, the earliest counts.
    return events[index].time * duration;
}

const RigData* RigData::Find(std::string_view path) {
    const auto& loaded = Services::Get<RigLibrary>().byKey;
    if (const auto found = loaded.find(Package::Key(path)); found != loaded.end()) return found->second;
    // A missing file is not remembered, so the next call looks for it again.
    const std::optional<std::string> text = Package::Find(fmt::format("rigs/{}.rig", path));
    return text ? &FromText(path, *text) : nullptr;
}

const RigData* RigData::Load(std::string_view path) {
    const RigData* data = Find(path);
    if (!data) Log::Error("Missing rig: {}", path);
    return data;
}

const RigData& RigData::FromText(std::string_view path, std::string_view text) {
    // Parsing and assembling may throw, so they come before the library is touched; a rig already
    // registered under this path then stays in use.
    auto data = std::make_unique<RigData>(AssembleRig(path, ParseRigScript(fmt::format("rigs/{}.rig", path), text)));
    RigLibrary& library = Services::Get<RigLibrary>();
    library.byKey[Package::Key(path)] = data.get();
    return *library.all.emplace_back(std::move(data));
}

int RigData::FindBone(std::string_view name) const {
    // Takes unsigned char, because tolower is undefined for negative values, which a plain char
    // may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        bones, [&](const Joint& bone) { return std::ranges::equal(bone.name, name, {}, lower, lower); });
    return found == bones.end() ? kNone : static_cast<int>(found - bones.begin());
}

int RigData::FindSkin(std::string_view name) const {
    return IndexByName(skins, name);
}

int RigData::FindArea(std::string_view name) const {
    return IndexByName(areas, name);
}

const RigAnimation* RigData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(animations, name);
    return index == kNone ? nullptr : &animations[index];
}
