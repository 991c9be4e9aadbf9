#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// A progress bar with its value over its maximum as a caption. On the kit's Bar it finds its own parts.
class FillBar : public Component {
public:
    Ref<UiImage> imgBar;  // the fill, its "Fill" part
    Ref<UiImage> imgBg;   // the track
    Ref<UiLabel> displayText;
    // After the caption's numbers.
    std::string suffix;

    void OnCreate() override;

    // "3/10" and the suffix; a maximum below 1 shows the bar full.
    void SetValue(int current, int max);
    void SetValue(int current, int max, std::string_view text);
    // A maximum of 0 or below shows the bar full.
    void SetValue(float current, float max, std::string_view text);
    void setFillColor(Color color);

    // As drawn: over-full shows full.
    float Fill() const;

private:
    void Show(float fill, std::string_view text);
};
