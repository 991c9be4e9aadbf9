#pragma once

#include "engine/render/painted_renderer.h"
#include "engine/render/ribbon_mesh.h"

// A band along where its node has just been. Switching it off clears it, so a pooled shot starts without one.
class TrailRenderer : public PaintedRenderer {
public:
    // `lifetime` is how many game seconds of the way it shows.
    explicit TrailRenderer(const RibbonStyle& style = {.endWidth = 0, .endColor = {1, 1, 1, 0}}, float lifetime = 0.2f,
                           int order = 0);

    RibbonStyle& Style() { return m_Style; }
    float Lifetime() const { return m_Lifetime; }
    // While it does not emit, what there is fades where it lies; emitting again starts a new trail.
    bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool emitting);
    void Clear() { m_Marks.clear(); }

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    Rect WorldBounds(const Affine& world) const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    // However long the trail, it keeps about this many marks.
    static constexpr int kMarks = 24;

    RibbonStyle m_Style;
    float m_Lifetime;
    bool m_Emitting = true;
    std::vector<Mark> m_Marks;  // Oldest first.
};
