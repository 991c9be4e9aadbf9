#pragma once

#include "data/enums/game_feature.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One way to get what the player lacks: a feature's icon and name, and a button that goes there.
class ItemHowToGet : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/ItemHowToGet";

    // `onGoTo` runs before the row takes the player to the feature.
    void SetFeature(GameFeature feature, Action<> onGoTo);
    void OnClickGoTo();
    GameFeature Feature() const { return m_Feature; }

    Ref<UiImage> imgIcon;
    Ref<UiLabel> txtName;

private:
    GameFeature m_Feature{};
    Action<> m_OnGoTo;
};
