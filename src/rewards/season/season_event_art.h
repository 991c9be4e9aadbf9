#pragma once

#include <string>

#include "engine/scene/component.h"

class RemoteImage;
class UiImage;
struct SeasonEventConfigModel;

// One of the running season's pictures wherever a template places it. It reads the season when it is first shown;
// without a running season the template's picture stays. Each widget below is one row of what it shows.
class SeasonArt : public Component {
protected:
    struct Row {
        // The shipped picture under the season's token name in this folder, shown until the address arrives and in
        // its place when it never does; none when empty.
        const char* shippedFolder = "";
        // The season's own address of the picture, loaded over the node's picture.
        std::string SeasonEventConfigModel::* address = nullptr;
        // Keeps the shipped picture's nine-slice border.
        bool keepBorder = false;
        // Only a season with its own token picture loads the address.
        bool needsTokenPicture = false;
    };

    explicit SeasonArt(Row row) : m_Row(row) {}

    void OnCreate() override;
    void OnEnable() override;

private:
    Row m_Row;
    Ref<UiImage> m_Image;
    Ref<RemoteImage> m_Remote;
    bool m_Shown = false;
};

// The season's token: the shipped picture of its token name, then the season's own address when it names one.
class SeasonEventToken : public SeasonArt {
public:
    static constexpr char kFolder[] = "Images/SeasonEvent/EventTokenIc/event_token_";

    SeasonEventToken();
};

// The season's coin, as the token: the shipped picture under the token's name, then the coin's address.
class SeasonEventCoin : public SeasonArt {
public:
    static constexpr char kFolder[] = "Images/SeasonEvent/EventTokenIc/event_coin_";

    SeasonEventCoin();
};

// The double-token offer's picture, from the season's address.
class SeasonEventX2TokenIc : public SeasonArt {
public:
    SeasonEventX2TokenIc();
};

// The bar across the hub's header, from the season's address.
class SeasonEventCenterBar : public SeasonArt {
public:
    SeasonEventCenterBar();
};

// The wheel's face, from the season's address; a season without its own token picture keeps the shipped face.
class SeasonEventSpinBG : public SeasonArt {
public:
    SeasonEventSpinBG();
};
