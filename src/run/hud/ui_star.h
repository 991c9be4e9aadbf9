#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

// A row of star objects laid out in the template, of which the first `m_MaxStar` are shown.
class UIStar : public Component {
public:
    void SetStar(int count, int max) {
        m_MaxStar = max;
        m_NumberStar = std::min(count, max);
    }
    // Keeps the count between 1 and the most.
    void Normalize() {
        if (m_NumberStar > m_MaxStar || m_NumberStar < 1) m_NumberStar = std::max(1, std::min(m_MaxStar, m_NumberStar));
    }
    void UpdateUI() {
        for (int i = 0; i < static_cast<int>(m_ListStar.size()) && i < m_MaxStar; ++i)
            if (m_ListStar[i]) m_ListStar[i]->SetActive(true);
    }

    int m_MaxStar = 5;
    int m_NumberStar = 1;
    Ref<Node> m_StarParent;
    std::vector<Ref<Node>> m_ListStar;
};
