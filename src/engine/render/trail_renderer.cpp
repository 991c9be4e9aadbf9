/*
 * Records where the node has been as timed marks and draws a ribbon through them. LateUpdate drops
 * marks past the lifetime and adds new ones while emitting; Draw goes from the newest back to the
 * oldest. Marks are world positions in ascending time.
 */
#include "engine/render/trail_renderer.h"

TrailRenderer::TrailRenderer(const RibbonStyle& style, float lifetime, int order)
    : m_Style(style), m_Lifetime(lifetime) {
    SetSortingOrder(order);
}

void TrailRenderer::SetEmitting(bool emitting) {
    if (emitting && !m_Emitting) Clear();
    m_Emitting = emitting;
}

void TrailRenderer::OnCreate() {
    m_Marks.reserve(kMarks + 2);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Now(Clock::Game);
    // One mark that is too old stays, for the tail to slide away from.
    const auto stale = [&](size_t index) { return m_Marks[index].time <= now - m_Lifetime; };
    while (!m_Marks.empty() && stale(std::min<size_t>(1, m_Marks.size() - 1))) m_Marks.erase(m_Marks.begin());

    // At a lifetime of 0.2, marks lie more than 0.2 / 24, about 0.008 seconds, apart however often
    // this runs.
    if (m_Emitting && (m_Marks.empty() || now - m_Marks.back().time > m_Lifetime / kMarks)) {
        m_Marks.push_back({Position(), now});
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

Rect TrailRenderer::LocalBounds() const {
    const Affine& world = GetNode().WorldTransform();
    // The marks are in world space, so the bounds are taken there and brought back.
    return TransformedBounds(WorldBounds(world), world.Inverse());
}

Rect TrailRenderer::WorldBounds(const Affine& world) const {
    const float margin = std::max(m_Style.startWidth, m_Style.endWidth);
    return BoundsOfPath(world.origin, m_Marks, [](const Mark& mark) { return mark.position; }, margin);
}

void TrailRenderer::Draw(DrawList& list, const Affine& world) {
    const double now = Time::Now(Clock::Game);
    size_t count = m_Marks.size();
    RibbonMesh& ribbon = RibbonMesh::Begin();
    if (m_Emitting) {
        ribbon.Add(world.origin);
        // A body is shown up to a step behind where it is, so the newest marks may lie ahead of it.
        while (count > 1 && m_Marks[count - 1].time > now - 2 * Time::FixedDelta()) --count;
    }
    for (size_t i = count; i-- > 0;) {
        const Mark& mark = m_Marks[i];
        const bool isTail = i == 0 && m_Marks.size() > 1;
        // The tail slides to the second mark as the first ages: with a lifetime of 0.2, marks at
        // 0.78 and 0.82 and now at 1.0, it is 0.02 / 0.04, half way. A mark is added only at a
        // later time than the last, so the divisor is above 0.
        const double faded = isTail ? (now - m_Lifetime - mark.time) / (m_Marks[1].time - mark.time) : 0;
        ribbon.Add(isTail ? Lerp(mark.position, m_Marks[1].position, static_cast<float>(faded)) : mark.position);
    }
    ribbon.Draw(list, m_Style, GetPaint());
}
