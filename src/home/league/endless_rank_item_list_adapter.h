#pragma once

#include <vector>

#include "backend/records/endless_answers.h"
#include "engine/scene/component.h"

class EndlessRankItem;
class UiList;

namespace kit {
class View;
}

// One line of the league list.
struct EndlessRankItemListItemModel {
    EndlessUserRanking rankingData;
};

// The cell of the league list, which finds its line at "Views/EndlessRankItem".
class EndlessRankItemListItemViewsHolder : public Component {
public:
    Ref<EndlessRankItem> rankItem;

    void OnCreate() override { CollectViews(); }
    void CollectViews();
};

// The league's lines over a recycling list: only the lines in view exist, and each change redraws them.
class EndlessRankItemListAdapter : public Component {
public:
    std::vector<EndlessRankItemListItemModel> Data;
    Action<> onInitComplete;
    bool m_Initialised = false;

    static kit::View Describe(EndlessRankItemListAdapter& adapter);

    void OnStart() override;
    void SetItems(std::vector<EndlessRankItemListItemModel> items);
    void AddItemsAt(int index, std::vector<EndlessRankItemListItemModel> items);
    void RemoveItemsFrom(int index, int count);

    Ref<UiList> m_List;

private:
    void Fill(Node& cell, int index);
    void Refresh();
};
