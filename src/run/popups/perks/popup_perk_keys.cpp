#include "engine/input/input.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/popup_perk.h"

namespace {

bool PressedEither(Key key, Key other) {
    return Input::Pressed(key) || Input::Pressed(other);
}

}  // namespace

void PopupPerk::Update() {
    const int count = static_cast<int>(m_ListItemPerks.size());
    if (!IsShowing() || m_PickPending || isShowInfo || count == 0) return;
    const int step = PressedEither(Key::Right, Key::D) - PressedEither(Key::Left, Key::A);
    if (step != 0) {
        // The first press lights the card at that side.
        FocusCard(m_FocusedCard < 0 ? (step > 0 ? 0 : count - 1) : (m_FocusedCard + step + count) % count);
    } else if (PressedEither(Key::Enter, Key::Space)) {
        if (m_FocusedCard < 0) return FocusCard(0);
        if (const Ref<ItemPerk>& card = m_ListItemPerks[m_FocusedCard]; card && card->IsActive()) card->OnClickPerk();
    }
}

// The other cards dim as they do behind a tapped one.
void PopupPerk::FocusCard(int index) {
    m_FocusedCard = index;
    for (int k = 0; k < static_cast<int>(m_ListItemPerks.size()); ++k) {
        const Ref<ItemPerk>& card = m_ListItemPerks[k];
        if (card && card->m_DisablePanel) card->m_DisablePanel->SetActive(k != index);
    }
}
