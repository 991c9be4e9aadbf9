/*
 * Reads the text of a rig, and of the sets and rigs it uses, into one RigScript. Each file gets
 * its own Reader, but all of them write to the same script, so a later line overrides what an
 * earlier one said, whichever file it stood in. Statements start at the margin; indented lines
 * fill the animation that was opened last. Names of bones and areas stay unresolved here, while an
 * animation has to exist before another line can refer to it.
 */
#include "engine/animation/rig_script.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/script_line.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"

namespace {

// Eight nested uses are accepted and the ninth fails, which is how a file that uses itself comes
// to an end.
constexpr int kDeepestUse = 8;

// The item of that name, added if it is new.
template <class T>
T& Named(std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found != items.end() ? *found : items.emplace_back(T{.name = std::string(name)});
}

RigScript::Point ReadPoint(ScriptLine& line) {
    std::string word(line.Word("a point like 64,120"));
    // One percent sign counts for both numbers: "50%,20" is read like "50%,20%".
    const bool percent = std::erase(word, '%') > 0;
    return {line.Pair(word), percent};
}

// Reads one file into the script. Later statements override earlier ones, which is all that a rig needs to adapt a set.
class Reader {
public:
    Reader(RigScript& script, int depth) : m_Script(script), m_Depth(depth) {}

    void Read(std::string_view file, std::string_view text) {
        int number = 0;
        for (const auto piece : std::views::split(text, '\n')) {
            const std::string_view content(piece.begin(), piece.end());
            ScriptLine line(file, ++number, content);
            // Blank lines still count towards the line number. Skipping them first also keeps
            // front() away from an empty string.
            if (line.AtEnd()) continue;
            if (content.front() == ' ' || content.front() == '\t') {
                ReadMotion(line);
            } else {
                ReadStatement(line);
            }
            line.ExpectEnd();
        }
    }

private:
    void ReadStatement(ScriptLine& line) {
        // Any statement closes the open animation, so an indented line after a bone or skin is an
        // error. It also drops the pointer before a statement can grow the vector it points into.
        m_Open = nullptr;
        const std::string_view word = line.Word("a statement");
        if (word == "art") {
            m_Script.art = line.Word("the drawing's path");
        } else if (word == "scale") {
            m_Script.scale = line.Positive(line.Word("a scale"));
        } else if (word == "use") {
            while (!line.AtEnd()) Use(line);
        } else if (word == "bone") {
            ReadBone(line);
        } else if (word == "skin") {
            ReadSkin(line);
        } else if (word == "area") {
            ReadArea(line);
        } else if (word == "anim" || word == "edit") {
            OpenAnimation(line, word == "edit");
        } else if (word == "alias") {
            ReadAlias(line);
        } else {
            line.Fail(fmt::format("unknown statement '{}' (the lines of an animation are indented)", word));
        }
    }

    // A set, or another rig that this one is a variant of.
    void Use(ScriptLine& line) {
        if (m_Depth == kDeepestUse) line.Fail("files use each other in a circle");
        const std::string_view name = line.Word("a set");
        // A set comes before a rig of the same name.
        for (const std::string& file : {fmt::format("rigs/sets/{}.set", name), fmt::format("rigs/{}.rig", name)}) {
            if (const std::optional<std::string> text = Package::Find(file)) {
                // Reads the file on the spot, so lines after `use` override it, and it overrides
                // the lines before, `art` and `scale` included.
                return Reader(m_Script, m_Depth + 1).Read(file, *text);
            }
        }
        line.Fail(fmt::format("there is no set or rig '{}'", name));
    }

    void ReadBone(ScriptLine& line) {
        // Any depth above 0 counts as a set, even when the file used is another rig.
        RigScript::Joint joint{.parentFromSet = m_Depth > 0};
        const std::string_view names = line.Word("the bone's name");
        if (line.Accept("in")) joint.parent = line.Word("the parent");
        if (line.Accept("at")) joint.pivot = ReadPoint(line);
        if (line.Accept("aims")) joint.aimTarget = line.Word("the bone to aim at");
        if (!joint.aimTarget.empty() && line.NextIsNumber()) joint.aimAngle = line.Number(line.Word("an angle"));

        // Only what this line gives is changed, for each name in the list. A rig can move a bone
        // with `at` and keep the parent that a set gave it.
        for (const std::string_view name : SplitWords(names, ",")) {
            RigScript::Joint& bone = Named(m_Script.bones, name);
            if (!joint.parent.empty()) {
                bone.parent = joint.parent;
                bone.parentFromSet = joint.parentFromSet;
            }
            if (joint.pivot) bone.pivot = joint.pivot;
            if (!joint.aimTarget.empty()) {
                bone.aimTarget = joint.aimTarget;
                // Goes with the target: `aims` without an angle sets it back to 0.
                bone.aimAngle = joint.aimAngle;
            }
        }
    }

    void ReadSkin(ScriptLine& line) {
        RigScript::Skin& skin = Named(m_Script.skins, line.Word("the skin's name"));
        if (line.Accept("art")) skin.art = line.Word("the drawing's path");
        if (line.Accept("tint")) skin.tint = line.HexColor(line.Word("a colour"));
    }

    void ReadArea(ScriptLine& line) {
        RigScript::Area& area = Named(m_Script.areas, line.Word("the area's name"));
        // Unlike a bone or skin line, this one rewrites the whole area, so leaving out `in` brings
        // it back to the root.
        area.bone = line.Accept("in") ? line.Word("a bone") : "root";
        if (!line.Accept("at")) line.Fail("expected 'at' and the area's centre");
        area.center = ReadPoint(line);
        area.round = line.Accept("circle");
        if (!area.round && !line.Accept("box")) line.Fail("expected 'circle RADIUS' or 'box WIDTH,HEIGHT'");
        area.size = ReadPoint(line);
        // A circle is written with its radius but stored with its full size, like a box: 20
        // becomes 40.
        if (area.round) area.size.value *= 2.0f;
    }

    void ReadAlias(ScriptLine& line) {
        const std::string_view names = line.Word("the new name");
        // Existing looks through aliases: with "jog" standing for "run", an alias of "jog" is
        // stored as one of "run". AssembleRig copies the original after everything is read, so a
        // later `edit run` shows in its aliases too.
        const std::string original = Existing(line, line.Word("an animation")).name;
        for (const std::string_view name : SplitWords(names, ",")) Named(m_Script.aliases, name).original = original;
    }

    const RigScript::Animation& Existing(const ScriptLine& line, std::string_view name) const {
        // Aliases are asked first, since an alias hides an animation of the same name in the
        // finished rig.
        const auto alias = std::ranges::find(m_Script.aliases, name, &RigScript::Alias::name);
        if (alias != m_Script.aliases.end()) name = alias->original;
        const auto found = std::ranges::find(m_Script.animations, name, &RigScript::Animation::name);
        if (found == m_Script.animations.end()) line.Fail(fmt::format("there is no animation '{}' yet", name));
        return *found;
    }

    void OpenAnimation(ScriptLine& line, bool edits) {
        const std::string_view name = line.Word("the animation's name");
        // 0 means that no length was given, as a written one has to be positive. With `edit` or
        // `like`, the copied length then stays.
        const float duration = line.NextIsNumber() ? line.Positive(line.Word("seconds")) : 0;
        RigScript::Animation animation;
        if (edits || line.Accept("like")) {
            // Copied in full, since Named below may add to the vector that holds the original.
            animation = Existing(line, edits ? name : line.Word("an animation"));
        } else if (duration == 0) {
            line.Fail("expected the animation's length in seconds");
        }
        animation.name = name;
        if (duration > 0) animation.duration = duration;
        // These words can only switch a flag on; a copied animation can't lose it here.
        if (line.Accept("snap")) animation.snaps = true;
        if (line.Accept("replace")) animation.replaces = true;

        // Editing an alias makes it an animation of its own. If the alias stayed, AssembleRig
        // would put the original back over it.
        std::erase_if(m_Script.aliases, [&](const RigScript::Alias& alias) { return alias.name == name; });
        m_Open = &Named(m_Script.animations, name);
        *m_Open = std::move(animation);
    }

    void ReadMotion(ScriptLine& line) {
        if (!m_Open) line.Fail("an indented line belongs under 'anim' or 'edit'");
        if (line.Accept("event")) {
            const std::string name(line.Word("the event's name"));
            // Clears the times that came with `edit` or `like`, so the line replaces them. Several
            // times on one line add a mark each: "step 0.2 0.7" gives two.
            std::erase_if(m_Open->events, [&](const auto& event) { return event.name == name; });
            do {
                m_Open->events.push_back({name, line.Fraction(line.Word("a time"))});
            } while (!line.AtEnd());
        } else if (line.Accept("area")) {
            const std::string name(line.Word("the area's name"));
            std::erase_if(m_Open->areas, [&](const auto& span) { return span.name == name; });
            do {
                m_Open->areas.push_back(
                    {name, line.Fraction(line.Word("a start")), line.Fraction(line.Word("an end"))});
            } while (!line.AtEnd());
        } else {
            const std::string_view bones = line.Word("a bone");
            // Show keys are indexes into the variants, so all files of a rig share the one list.
            const Curve curve = line.ReadCurve(m_Script.variants);
            for (const std::string_view bone : SplitWords(bones, ",")) {
                // Replaces only the same property of the same bone: a new turn for "arm" leaves
                // its copied move alone.
                std::erase_if(m_Open->curves, [&](const RigScript::BoneCurve& old) {
                    return old.bone == bone && old.curve.property == curve.property;
                });
                m_Open->curves.push_back({std::string(bone), curve});
            }
        }
    }

    RigScript& m_Script;
    int m_Depth;
    RigScript::Animation* m_Open = nullptr;
};

}  // namespace

RigScript ParseRigScript(std::string_view file, std::string_view text) {
    RigScript script;
    // Goes in before any file is read, so "default" is skin 0 even if the rig lists others first.
    script.skins.push_back({.name = "default"});
    Reader(script, 0).Read(file, text);
    // Checked only at the end, because the drawing may be named by a file that is used.
    if (script.art.empty()) throw FatalError(fmt::format("{}: no 'art' line names the drawing", file));
    return script;
}
