#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

// The chooser of an elective die's face: six faces, an outline on the chosen one, which it remembers between
// openings, and the button that throws it.
class PopupChooseDice : public SingletonPopup<PopupChooseDice> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/Monopoly/PopupChooseDice";
    static PopupChooseDice& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupChooseDice"); }

    void Show() override;
    void UpdateUI();
    void OnClickDice(int number);
    void OnClickChoose();
    void OnBackPress() override { Hide(); }

protected:
    // Made by the board's set-up, shown only by the elective-die button.
    void OnCreate() override {
        SingletonPopup::OnCreate();
        SetActive(false);
    }

public:
    std::vector<Ref<Node>> choosingOutline;
    int currentNumber = -1;
    Action<int> onClickChooseDice;
};
