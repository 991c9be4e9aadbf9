/*
 * Holds the caller in Ask until the sheet closes, then returns the answer that the buttons left.
 */
#include "shop/purchase/store_sheet.h"

#include "engine/core/services.h"
#include "engine/ui/ui_label.h"

namespace {

struct AtOnce {
    std::optional<bool> answer;
};

}  // namespace

void StoreSheet::AnswerAtOnce(std::optional<bool> answer) {
    Services::Get<AtOnce>().answer = answer;
}

Task<bool> StoreSheet::Ask(std::string product, std::string price) {
    if (const std::optional<bool> answer = Services::Get<AtOnce>().answer) co_return *answer;
    StoreSheet& sheet = getInstance();
    // The open sheet still shows an earlier request, whose product and price would be overwritten.
    if (sheet.IsShowing()) co_return false;
    sheet.m_LbProduct->SetText(product);
    sheet.m_LbPrice->SetText(price);
    sheet.Show();
    co_return co_await sheet.Closed();
}

void StoreSheet::ClickBuy() {
    // The answer goes in before Hide because closing ends the wait in Ask.
    Answer(true);
    Hide();
}

void StoreSheet::ClickCancel() {
    Hide();
}
