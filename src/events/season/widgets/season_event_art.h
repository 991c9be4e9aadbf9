#pragma once

#include "engine/scene/component.h"

class RemoteImage;
class UiImage;

// The running season's pictures wherever a template places them. Each reads the season when it is first shown; without
// a running season the template's picture stays.

// The season's token: the shipped picture of its token name, then the season's own address when it names one.
class SeasonEventToken : public Component {
public:
    static constexpr char kFolder[] = "Images/SeasonEvent/EventTokenIc/event_token_";

    Ref<UiImage> m_ImgSeasonEventToken;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<RemoteImage> m_Remote;
    bool m_Shown = false;
};

// The season's coin, as the token: the shipped picture under the token's name, then the coin's address.
class SeasonEventCoin : public Component {
public:
    static constexpr char kFolder[] = "Images/SeasonEvent/EventTokenIc/event_coin_";

    Ref<UiImage> m_ImgSeasonEventCoin;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<RemoteImage> m_Remote;
    bool m_Shown = false;
};

// The double-token offer's picture, from the season's address. The node carries its own RemoteImage.
class SeasonEventX2TokenIc : public Component {
protected:
    void OnEnable() override;

private:
    bool m_Shown = false;
};

// The bar across the hub's header, from the season's address.
class SeasonEventCenterBar : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<RemoteImage> m_Remote;
    bool m_Shown = false;
};

// The wheel's face, from the season's address; a season without its own token picture keeps the shipped face.
class SeasonEventSpinBG : public Component {
public:
    Ref<UiImage> m_ImgSeasonEventSpinBG;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<RemoteImage> m_RemoteImageToken;
    bool m_Shown = false;
};
