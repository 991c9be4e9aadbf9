#pragma once

#include <string>

#include "engine/scene/component.h"

class UiLabel;

// Writes a text into its label one character at a time, lingering after commas and periods.
class UITextTypeWriter : public Component {
public:
    // The label on the same node unless set.
    Ref<UiLabel> text;
    // Types the label's own text once the node is made, after delayToStart.
    bool playOnAwake = false;
    float delayToStart = 0;
    float delayBetweenChars = 0.125f;
    float delayAfterPunctuation = 0.5f;
    // When the whole text is written.
    Action<> OnFinishTextCallback;

    void OnCreate() override;

    // Empties the label and types `textContent` after `delay` game seconds; whatever was being typed is dropped.
    void ChangeText(std::string_view textContent, float delay = 0);
    // Types the story now.
    void Start_PlayText();

private:
    Routine PlayText(std::string story);

    std::string story;
    float originDelayBetweenChars = 0;
    // Carried into the next text: one that ended on a period makes the next one wait before its first character.
    bool lastCharPunctuation = false;
    char charComma = ',';
    char charPeriod = '.';
    RoutineHandle m_Typing;
};
