/*
 * Writes the stamina text and its colour into a label, doing nothing without one. SetValueWithMax
 * is the overload that reads the record; both SetValue forms ignore their arguments and leave the
 * colour alone.
 */
#include "foundation/widgets/icon_stamina.h"

#include "data/save/db_game_data.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/util/game_utils.h"

namespace {

constexpr std::string_view kInfinite = "∞";

}  // namespace

void IconStamina::SetValueWithMax(const DBStamina* stamina) {
    if (!txtValue) return;
    if (!stamina) return txtValue->SetText(kInfinite);
    // Any type other than kCounted is treated as unlimited, so the held value is not looked at.
    if (stamina->type != DBStamina::kCounted) {
        txtValue->SetText(kInfinite);
        return txtValue->SetColor(kit::palette::kGood);
    }
    const int max = GameUtils::GetMaxStamina();
    txtValue->SetText(fmt::format("{}/{}", stamina->value, max));
    // With a maximum of 30, a value of 12 is white, while 30 or 35 is green.
    txtValue->SetColor(stamina->value < max ? Color::White() : kit::palette::kGood);
}

void IconStamina::SetValue(int, std::string_view) {
    if (txtValue) txtValue->SetText(kInfinite);
}

void IconStamina::SetValue(const DBStamina*) {
    SetValue(0, {});
}

void IconStamina::SetColor(float r, float g, float b, float a) {
    if (txtValue) txtValue->SetColor(Color{r, g, b, a});
}
