#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// The store's own confirmation, shown over the game before anything is charged, as a phone's store shows its sheet:
// the product, its price, Buy and Cancel. The back key cancels. One purchase is asked at a time: a request while the
// sheet is open is answered no.
class StoreSheet : public SingletonPopup<StoreSheet> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/StoreSheet";
    static StoreSheet& getInstance() { return SingletonPopup::getInstance(kTemplate, "StoreSheet"); }

    // True once the player has tapped Buy; false on Cancel, the back key, or a sheet already open.
    static Task<bool> Ask(std::string product, std::string price);
    // From now on answers every request at once with `answer`, showing nothing, or asks again with none: for a test of
    // what follows a purchase.
    static void AnswerAtOnce(std::optional<bool> answer);

    void ClickBuy();
    void ClickCancel();

    Ref<UiLabel> m_LbProduct, m_LbPrice;
};
