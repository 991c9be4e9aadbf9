#pragma once

#include "engine/scene/component.h"

class Node;
class UiLabel;

// Home's season button: the running season's name over its picture.
class ButtonSeasonEventController : public Component {
public:
    // Puts the season's name under the button's caption, clear of its picture and its red dot.
    static void Decorate(Node& button);

    void UpdateUI();

    Ref<UiLabel> m_LbEventName;

protected:
    // The name follows the language.
    void OnEnable() override;
    void OnDisable() override;
};
