#pragma once

#include <optional>
#include <vector>

#include "engine/animation/rig_data.h"
#include "engine/core/affine.h"

class DrawList;
struct Paint;

// Where the bones of one rig are and what they show. It is worked out afresh from the animations' times (Begin, Apply
// for each, Finish) and remembers nothing of the frame before, so frames that nobody looks at can be skipped.
class RigPose {
public:
    void Bind(const RigData& data);

    void Begin();
    // `time` is a fraction of the animation; `weight` fades it in.
    void Apply(const RigAnimation& animation, float time, float weight);
    // `scale` stretches or mirrors the whole figure.
    void Finish(Vec2 scale);

    // From the bone's space to the rig's.
    const Affine& TransformOf(int bone) const { return m_Bones.at(bone).transform; }

    // Pins a bone to a point of the rig's space, or frees it.
    void Place(int bone, std::optional<Vec2> position) { m_Bones.at(bone).pinned = position; }
    void FreeAll();
    // Shows a picture in place of the bone's own, pivot on pivot; none brings its own back.
    void Attach(int bone, std::optional<Sprite> picture) { m_Bones.at(bone).attachment = picture; }

    void Draw(DrawList& list, const Affine& transform, int skin, const Paint& paint) const;

private:
    struct Motion {
        glm::vec3 move{0, 0, 0}, turn{0, 0, 0};
        glm::vec3 scale{1, 1, 1}, alpha{1, 1, 1}, tint{1, 1, 1};
        int shown = RigData::kShown;
    };
    struct BoneState {
        Motion motion;
        Affine transform;
        Color color;
        std::optional<Vec2> pinned;
        std::optional<Sprite> attachment;
    };

    const RigData* m_Data = nullptr;
    std::vector<BoneState> m_Bones;
};
