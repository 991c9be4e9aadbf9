#include "engine/ui/ui_keys.h"
#include "foundation/popups/button_keys.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/popup_perk.h"

void PopupPerk::Update() {
    // The cards have keys of their own: the popup's buttons are not lit in turn.
    if (const Ref<ButtonKeys> buttons = GetNode().Get<ButtonKeys>(); buttons && buttons->IsEnabled())
        buttons->SetEnabled(false);
    const int count = static_cast<int>(m_ListItemPerks.size());
    if (!IsShowing() || m_PickPending || isShowInfo || count == 0) return;
    // The first press lights the card at that side.
    UiKeys::Offer(Key::Right, Key::D, GetNode(),
                  Bind(this, [this, count] { FocusCard(m_FocusedCard < 0 ? 0 : (m_FocusedCard + 1) % count); }));
    UiKeys::Offer(Key::Left, Key::A, GetNode(), Bind(this, [this, count] {
                      FocusCard(m_FocusedCard < 0 ? count - 1 : (m_FocusedCard + count - 1) % count);
                  }));
    UiKeys::Offer(Key::Enter, Key::Space, GetNode(), Bind(this, [this] {
                      if (m_FocusedCard < 0 || m_FocusedCard >= static_cast<int>(m_ListItemPerks.size()))
                          return FocusCard(0);
                      if (const Ref<ItemPerk>& card = m_ListItemPerks[m_FocusedCard]; card && card->IsActive())
                          card->OnClickPerk();
                  }));
}

// The other cards dim as they do behind a tapped one.
void PopupPerk::FocusCard(int index) {
    m_FocusedCard = index;
    for (int k = 0; k < static_cast<int>(m_ListItemPerks.size()); ++k) {
        const Ref<ItemPerk>& card = m_ListItemPerks[k];
        if (card && card->m_DisablePanel) card->m_DisablePanel->SetActive(k != index);
    }
}
