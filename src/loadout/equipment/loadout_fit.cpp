/*
 * Moves the hero's details between two parents as the tab's width crosses kWideWidth, remembering
 * their first parent and sibling index for the way back.
 */
#include "loadout/equipment/loadout_fit.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

void LoadoutFit::LateUpdate() {
    if (!m_Details || !m_Beside) return;
    if (!m_Under) {
        // Where the template put them, under the figure.
        if (!m_Details->Parent()) return;
        m_Under = *m_Details->Parent();
        m_Place = m_Details->SiblingIndex();
    }
    const bool wide = UiRect::Of(GetNode()).Width() >= kWideWidth;
    // An empty m_Wide equals neither answer, so the first pass always lays out; later frames stop
    // here until the answer changes.
    if (wide == m_Wide) return;
    m_Wide = wide;
    m_Beside->SetActive(wide);
    m_Details->SetParent(wide ? &*m_Beside : &*m_Under, Node::Keep::Local);
    if (!wide) m_Details->SetSiblingIndex(m_Place);
}
