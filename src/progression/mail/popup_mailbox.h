#pragma once

#include <vector>

#include "foundation/singletons/singleton_popup.h"

class ItemMail;
struct DBMail;

// The mailbox of the home's mail button: the stored mails, those still to act on first, newest first in each group.
// A tap opens the mail. It redraws whenever a mail is claimed, deleted or closed.
class PopupMailbox : public SingletonPopup<PopupMailbox> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Mail/PopupMailbox";
    static PopupMailbox& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMailbox"); }

    PopupMailbox() { m_CountsInHome = true; }
    void Show() override;
    // Builds the rows anew; shows the empty layout when nothing is listed or the rows cannot be built.
    void UpdateMailList();
    void ClickMail(Shared<DBMail> mail);
    void ClickBack();
    void OnHideMail();
    void OnReloadMail() { UpdateMailList(); }

    Ref<Node> m_ListHolder, m_EmptyLayout;
    std::vector<Ref<ItemMail>> m_Items;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
