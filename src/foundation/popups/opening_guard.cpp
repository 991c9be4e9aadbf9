/*
 * Stamps the real time at each enabling and guards the popup from that stamp in two ways: a clear
 * cover that takes taps, and static queries that compare the times themselves. The cover is lifted
 * in Update, so it goes on the first frame at or after 0.3 s.
 */
#include "foundation/popups/opening_guard.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "foundation/kit/kit.h"

void OpeningGuard::OnEnable() {
    m_OpenedAt = Time::RealNow();
    // A clear cover in front of everything the popup holds takes the taps.
    if (!m_Cover) m_Cover = kit::View("OpeningGuard").Cover().Blocking().Build(GetNode());
    // Moved to the end at each opening, since children added after the cover was built would
    // otherwise come behind it in the order.
    m_Cover->SetSiblingIndex(GetNode().ChildCount() - 1);
    m_Cover->SetActive(true);
}

void OpeningGuard::Update() {
    if (m_Cover && m_Cover->IsActiveSelf() && Time::RealNow() - m_OpenedAt >= kSeconds) m_Cover->SetActive(false);
}

bool OpeningGuard::AnyGuards() {
    return std::ranges::any_of(FindAllOfType<OpeningGuard>(), [](const Ref<OpeningGuard>& guard) {
        return Time::RealNow() - guard->m_OpenedAt < kSeconds;
    });
}

bool OpeningGuard::Guards(const Node& node) {
    // The nearest guard at or above the node decides alone; one further up is not asked.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Ref<OpeningGuard> guard = at->Get<OpeningGuard>())
            return guard->IsActive() && Time::RealNow() - guard->m_OpenedAt < kSeconds;
    }
    return false;
}
