#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct DBMail;

// One row of the mailbox: its envelope, open once the gift is claimed, its title, first words, expiry and date, and a
// dot while it is worth opening.
class ItemMail : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Mail/ItemMail";

    void SetMail(Shared<DBMail> mail);
    void OnClickMail() { CallIfSet(m_OnClick, m_Mail); }
    void ShowNotice(bool show);
    // Highlights the row of that mail, and redraws the dot.
    void SetSelected(int mailId);

    Shared<DBMail> m_Mail;
    Action<Shared<DBMail>> m_OnClick;
    Ref<UiLabel> m_TxtTitle, m_TxtDesc, m_TxtExpire, m_TxtDate;
    Ref<UiImage> m_ImgChest;
    Ref<Node> m_Selected, m_Notice;
};

// The row of an empty mailbox.
class ItemMailEmpty : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Mail/ItemMailEmpty";
};
