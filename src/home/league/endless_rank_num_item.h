#pragma once

#include "engine/scene/component.h"

class UiLabel;

// A rank's badge: gold, silver and bronze for the first three, a plain one with the number after them, "-" for none.
class EndlessRankNumItem : public Component {
public:
    void SetRank(int n);
    void SetEmptyRank();
    void SetInfiniteRank();
    void ResetUI();

    Ref<Node> top1, top2, top3, topOther;
    Ref<UiLabel> m_TextRank;
};
