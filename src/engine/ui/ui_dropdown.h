#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"

class UiLabel;

// A button that shows one of several options, and opens a list of them.
class UiDropdown final : public UiButton {
public:
    // Builds the open list, whose entries call Choose and whose backdrop calls Close.
    using ListBuilder = std::function<Node&(UiDropdown&)>;

    Event<int> m_OnChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    // The index of the option shown, held to the list.
    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Empty when there are no options.
    std::string SelectedText() const;
    void SetParts(Ref<UiLabel> caption, ListBuilder buildList);

    void Choose(int index);
    void Close();
    // Whether an open list answers this frame's back key: it closes itself, and the screen under it stays.
    static bool HoldsBackKey();

protected:
    void Clicked() override;
    void Update() override;
    void OnDisable() override;

private:
    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<UiLabel> m_Caption;
    ListBuilder m_BuildList;
    Ref<Node> m_List;
};
