/*
 * Blends animations into a motion for each bone, chains the motions into transforms and colours,
 * and draws the result. Bind comes first, since all else indexes the bound rig's bones. Then each
 * frame runs Begin, Apply for each animation from the lowest track up, and Finish, which Draw
 * relies on. Pins and attachments live beside the motion and last until they are changed or the
 * pose is bound again.
 */
#include "engine/animation/rig_pose.h"

#include "engine/render/draw_list.h"

void RigPose::Bind(const RigData& data) {
    m_Data = &data;
    m_Bones.assign(data.bones.size(), {});
}

void RigPose::FreeAll() {
    for (BoneState& bone : m_Bones) bone.pinned.reset();
}

void RigPose::Begin() {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        m_Bones[i].motion = {.shown = m_Data->bones[i].hidden ? RigData::kHidden : RigData::kShown};
    }
}

// The animation must belong to the bound rig, since its curves hold bone indexes that are not
// checked here.
void RigPose::Apply(const RigAnimation& animation, float time, float weight) {
    for (const Curve& curve : animation.curves) {
        Motion& motion = m_Bones[curve.bone].motion;
        const glm::vec3 value = curve.At(time);
        const auto add = [&](glm::vec3& to) {
            // With a move of 4, a value of 10 and a weight of 0.5, adding gives 9 and replacing
            // gives 7.
            to = animation.replaces ? Lerp(to, value, weight) : to + value * weight;
        };
        // With a scale of 3, a value of 2 and a weight of 0.5, multiplying gives 4.5 and replacing
        // gives 2.5.
        const auto multiply = [&](glm::vec3& to) { to = Lerp(to, animation.replaces ? value : to * value, weight); };
        switch (curve.property) {
            case Curve::Property::Move:
                add(motion.move);
                break;
            case Curve::Property::Turn:
                add(motion.turn);
                break;
            case Curve::Property::Scale:
                multiply(motion.scale);
                break;
            case Curve::Property::Alpha:
                multiply(motion.alpha);
                break;
            case Curve::Property::Tint:
                multiply(motion.tint);
                break;
            case Curve::Property::Show:
                // Pictures can't be blended, so they switch at half weight. In the middle of a
                // fade both animations pass, and the new one wins because it is applied last.
                if (weight >= 0.5f) motion.shown = static_cast<int>(value.x);
                break;
        }
    }
}

void RigPose::Finish(Vec2 scale) {
    const Affine figure = Affine::From({0, 0}, 0, scale * m_Data->scale);
    // Parents come before their children in the list, so a parent's transform and colour are ready
    // when a child needs them.
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const RigData::Joint& joint = m_Data->bones[i];
        BoneState& bone = m_Bones[i];
        const Motion& motion = bone.motion;
        const bool free = joint.parent == RigData::kNone;
        const Affine& parent = free ? figure : m_Bones[joint.parent].transform;

        Vec2 position = joint.rest + Vec2(motion.move);
        // Rests are measured from the drawing's pivot, so (3, 5) under a parent at (1, 4) becomes
        // (2, 1).
        if (!free) position -= m_Data->bones[joint.parent].rest;
        // A pin overrides both the rest and the animated move.
        if (bone.pinned) position = parent.Inverse().Point(*bone.pinned);
        float turn = motion.turn.x;
        // Only pinned targets are aimed at: the pin is known up front, while the target's
        // transform may not be worked out yet.
        if (joint.aimTarget != RigData::kNone && m_Bones[joint.aimTarget].pinned) {
            turn += AngleOf(parent.Inverse().Point(*m_Bones[joint.aimTarget].pinned) - position) - joint.aimAngle;
        }

        bone.transform = parent * Affine::From(position, turn, Vec2(motion.scale));
        bone.color = {motion.tint.x, motion.tint.y, motion.tint.z, Clamp01(motion.alpha.x)};
        if (!free) bone.color = bone.color * m_Bones[joint.parent].color;
    }
}

void RigPose::Draw(DrawList& list, const Affine& transform, int skin, const Paint& paint) const {
    const RigData::Skin& look = m_Data->skins[skin];
    for (const int index : m_Data->drawOrder) {
        const BoneState& bone = m_Bones[index];
        const RigData::Joint& joint = m_Data->bones[index];
        // Hiding concerns this bone alone, while a parent's alpha has already been passed down by
        // Finish.
        if (bone.motion.shown == RigData::kHidden || bone.color.a <= 0) continue;
        // kShown is -1, so adding one picks the plain picture at 0, and variant 0 is at 1.
        const Sprite picture = bone.attachment.value_or(look.pictures[index][bone.motion.shown + 1]);
        if (!picture) continue;

        Affine placed = transform * bone.transform;
        // The bone turns around its rest, which a script's pivot may have moved away from the
        // picture's own. The difference puts the picture back where it was drawn.
        if (!bone.attachment) placed.origin = placed.Point(picture.PartOffset() - joint.rest);
        Paint own = paint;
        own.tint = paint.tint * look.tint * bone.color;
        own.additive |= joint.additive;
        list.Draw(picture, placed, own);
    }
}
