/*
 * Turns a parsed rig script, where everything goes by name, into a RigData whose parts refer to
 * each other by index. The drawing's groups and the script's bone lines are merged into one bone
 * list first, because skins, areas and curves all look bones up in it. Areas come before
 * animations, whose spans need area indexes, and aliases come last, since they copy finished
 * animations. All steps write into one RigData, which is moved out at the end; a missing drawing
 * or a circle of parents throws instead.
 */
#include <algorithm>

#include "engine/animation/rig_script.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kRoot = "root";
// With "a" in "b" and "b" in "a", neither bone is known until the other has been added, so only
// this limit ends the recursion of AddBone.
constexpr int kDeepestBone = 64;

// The group "head.angry" is another picture for the bone "head".
std::string_view BoneOf(Sprite part) {
    // Without a dot, find gives npos and the whole name stays; in "head.angry" the dot is at 4,
    // which leaves "head".
    return part.Name().substr(0, part.Name().find('.'));
}

class Assembler {
public:
    Assembler(std::string_view path, const RigScript& script) : m_Script(script) {
        // Stored before LoadArt runs, because Fail puts the path into its message.
        m_Data.path = path;
        m_Data.art = LoadArt(script.art);
        m_Data.scale = script.scale;
        m_Data.variants = script.variants;
    }

    RigData Assemble() && {
        AddBones();
        for (const RigScript::Skin& skin : m_Script.skins) AddSkin(skin);
        for (const RigScript::Area& area : m_Script.areas) AddArea(area);
        for (const RigScript::Animation& animation : m_Script.animations) AddAnimation(animation);
        for (const RigScript::Alias& alias : m_Script.aliases) AddAlias(alias);

        const Rect drawn = m_Data.art.Bounds();
        const float radius = 2 * m_Data.scale * std::max(drawn.Size().x, drawn.Size().y);
        m_Data.reach = Rect::Around({0, 0}, Vec2(2 * radius));
        return std::move(m_Data);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw FatalError(fmt::format("rigs/{}.rig: {}", m_Data.path, problem));
    }

    Sprite LoadArt(std::string_view path) const {
        const Sprite art = Sprite::Find(path);
        if (!art) Fail(fmt::format("there is no drawing '{}'", path));
        return art;
    }

    // Pixels, or percent of the drawing's size, to world units: 50% of a width of 200 pixels is
    // 100 pixels, which at 100 pixels per unit is 1 unit. The sign of y is kept, so this suits
    // sizes too.
    Vec2 Extent(const RigScript::Point& point) const {
        return (point.percent ? point.value * m_Data.art.Size() / 100.0f : point.value) / m_Data.art.PixelsPerUnit();
    }

    Vec2 Position(const RigScript::Point& point) const {
        const Rect drawn = m_Data.art.Bounds();
        // Script points count down from the top left corner, while world y goes up. With bounds
        // from (-1, -0.5) to (1, 0.5), an extent of (1, 0.5) lands on (0, 0).
        return Vec2{drawn.min.x, drawn.max.y} + Extent(point) * Vec2{1, -1};
    }

    // The plain group if there is one, else the first of its variants.
    Sprite GroupOf(std::string_view bone) const {
        if (const Sprite plain = m_Data.art.Part(bone)) return plain;
        const auto parts = m_Data.art.Parts();
        const auto variant = std::ranges::find(parts, bone, BoneOf);
        return variant == parts.end() ? Sprite() : *variant;
    }

    void AddBones() {
        // The root has to be first: AddArea and the line below count on it being bone 0.
        AddBone(kRoot, 0);
        // A drawing without groups is shown whole by the root.
        if (m_Data.art.Parts().empty()) m_Data.drawOrder.push_back(0);
        for (const Sprite part : m_Data.art.Parts()) {
            const int bone = AddBone(BoneOf(part), 0);
            // "head" and "head.angry" give the same bone, which keeps the place of whichever comes
            // first.
            if (std::ranges::count(m_Data.drawOrder, bone) == 0) m_Data.drawOrder.push_back(bone);
        }
        for (const RigScript::Joint& joint : m_Script.bones) AddBone(joint.name, 0);
        // Aims wait for a second pass, since a target may be listed after the bone that aims at
        // it. An unknown target becomes kNone, which means no aiming.
        for (const RigScript::Joint& joint : m_Script.bones) {
            const int bone = m_Data.FindBone(joint.name);
            if (bone == RigData::kNone || joint.aimTarget.empty()) continue;
            m_Data.bones[bone].aimTarget = m_Data.FindBone(joint.aimTarget);
            m_Data.bones[bone].aimAngle = joint.aimAngle;
        }
    }

    // Adds the bone after its ancestors. For one that is neither drawn nor placed, gives its nearest real ancestor.
    int AddBone(std::string_view name, int depth) {
        if (name == "none") return RigData::kNone;
        if (const int known = m_Data.FindBone(name); known != RigData::kNone) return known;
        if (depth == kDeepestBone) Fail(fmt::format("the bone '{}' is inside itself", name));

        const auto found = std::ranges::find(m_Script.bones, name, &RigScript::Joint::name);
        const RigScript::Joint joint = found == m_Script.bones.end() ? RigScript::Joint() : *found;
        const Sprite group = GroupOf(name);
        const Sprite around = group ? group.ParentPart() : Sprite();
        std::string_view parentName = joint.parent.empty() ? kRoot : joint.parent;
        // The drawing's nesting beats the default parent and one suggested by a set, but not one
        // written in the rig file itself. A "head.angry" nested in "head" must not make the bone
        // its own parent.
        if (around && BoneOf(around) != name && (joint.parent.empty() || joint.parentFromSet)) {
            parentName = BoneOf(around);
        }
        const int parent = name == kRoot ? RigData::kNone : AddBone(parentName, depth + 1);
        // Curves for such a bone are dropped later, because FindBone won't know it, but an area on
        // it moves to the ancestor given here.
        if (!group && !joint.pivot && name != kRoot) return parent;

        m_Data.bones.push_back({.name = std::string(name),
                                .parent = parent,
                                .rest = joint.pivot ? Position(*joint.pivot) : group.PartOffset(),
                                .hidden = m_Data.art.Part(name).Attribute("display") == "none",
                                .additive = group.Attribute("data-blend") == "add"});
        return static_cast<int>(m_Data.bones.size()) - 1;
    }

    // A skin takes each picture from its own drawing, else from the group "bone.skin", else from the default skin.
    void AddSkin(const RigScript::Skin& source) {
        const Sprite own = source.art.empty() ? m_Data.art : LoadArt(source.art);
        RigData::Skin skin{source.name, source.tint, std::vector<std::vector<Sprite>>(m_Data.bones.size())};
        // Bones without pictures keep an empty list, so only those in drawOrder may be looked up.
        for (const int bone : m_Data.drawOrder) {
            const std::string& name = m_Data.bones[bone].name;
            const auto picture = [&](std::string_view variant, Sprite fallback) {
                const std::string id = variant.empty() ? name : fmt::format("{}.{}", name, variant);
                for (const Sprite candidate : {own.Part(id), m_Data.art.Part(id)}) {
                    if (candidate) return candidate;
                }
                return fallback;
            };
            // For the skin "gold", "head.gold" is tried in both drawings before plain "head" is.
            const Sprite plain = m_Data.art.Parts().empty() ? own : picture(source.name, picture("", {}));
            skin.pictures[bone].push_back(plain);
            // A variant that has no picture repeats the plain one, so each index into `variants`
            // stays usable at its value plus one.
            for (const std::string& variant : m_Data.variants) skin.pictures[bone].push_back(picture(variant, plain));
        }
        m_Data.skins.push_back(std::move(skin));
    }

    void AddArea(const RigScript::Area& area) {
        // The bone "none" gives kNone, which is -1; max turns that into the root.
        const int bone = std::max(AddBone(area.bone, 0), 0);
        const Vec2 center = Position(area.center) - m_Data.bones[bone].rest;
        m_Data.areas.push_back({area.name, bone, center, Extent(area.size), area.round});
    }

    void AddAnimation(const RigScript::Animation& source) {
        RigAnimation animation{source.name, source.duration, source.snaps, source.replaces, {}, source.events};
        // RigTracks stops at the first event that is still to come, so they must be in order of
        // time. The name settles ties.
        std::ranges::sort(animation.events, {}, [](const auto& event) { return std::tie(event.time, event.name); });
        for (const auto& [bone, written] : source.curves) {
            Curve curve = written;
            curve.bone = m_Data.FindBone(bone);
            if (curve.bone == RigData::kNone) continue;
            if (curve.property == Curve::Property::Move) {
                // Moves are in percent of the drawing's height, so that one set fits a rat and a giant.
                for (CurveKey& key : curve.keys) key.value *= m_Data.art.Bounds().Size().y / 100.0f;
            }
            animation.curves.push_back(std::move(curve));
        }
        for (const RigScript::AreaSpan& span : source.areas) {
            const int area = m_Data.FindArea(span.name);
            if (area != RigData::kNone) animation.areas.push_back({area, span.from, span.to});
        }
        m_Data.animations.push_back(std::move(animation));
    }

    void AddAlias(const RigScript::Alias& alias) {
        // Must be a copy, because the erase and the push below can move or remove what the pointer
        // refers to. The reader has already checked that the original exists.
        RigAnimation animation = *m_Data.FindAnimation(alias.original);
        animation.name = alias.name;
        // An alias takes the place of an animation with the same name.
        std::erase_if(m_Data.animations, [&](const RigAnimation& old) { return old.name == alias.name; });
        m_Data.animations.push_back(std::move(animation));
    }

    // Only referred to, so the script has to outlive the assembler.
    const RigScript& m_Script;
    RigData m_Data;
};

}  // namespace

RigData AssembleRig(std::string_view path, const RigScript& script) {
    return Assembler(path, script).Assemble();
}
