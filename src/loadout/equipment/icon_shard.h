#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct HeroModel;

// A hero's shard: its portrait on the shard, with a count that is hidden unless someone sets it.
class IconShard : public Component {
public:
    void SetHero(const HeroModel& hero);

    Ref<UiImage> m_ImgAvatar;
    Ref<UiLabel> m_TxtCount;
};
