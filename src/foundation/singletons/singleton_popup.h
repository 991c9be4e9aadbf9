#pragma once

#include "engine/async/task.h"
#include "foundation/popups/home_popups.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/singletons/template_instance.h"

// The base of the popups that are built from a template: one of each type at most, made on first use, kept across
// scene loads, and shown, hidden and removed through the operations below, which a subclass extends by calling them.
//
//     class PopupShopToken : public SingletonPopup<PopupShopToken> {
//     public:
//         static PopupShopToken& getInstance() { return SingletonPopup::getInstance(kPath, "PopupShopToken"); }
//     };
//
// A popup that the home scene opens sets m_CountsInHome: each showing is then counted once with the home scene,
// however the popup goes (hidden, removed or destroyed with its scene). Closed() lets a flow await the popup.
template <class T>
class SingletonPopup : public Component {
public:
    // The instance, or a new one from the template at `path` whose node is called `name`.
    static T& getInstance(std::string_view path, std::string_view name) { return InstanceFromTemplate<T>(path, name); }

    // The back key's action, which the popup's node carries. Most popups leave the key to their close button.
    virtual void OnBackPress() {}
    virtual bool IsShowing() const { return IsActive() && m_IsShowing; }
    virtual void Show() {
        SetActive(true);
        m_IsShowing = true;
        BindBackPress();
        if (m_CountsInHome && !m_Counted) {
            m_Counted = true;
            if (HomePopupHost* home = HomePopups::Host()) home->OnShowPopup(GetNode());
        }
        if (m_CountsInHome) HomePopups::Opened(*this, Bind(this, [this] { CloseForRun(); }));
    }
    virtual void Hide() {
        SetActive(false);
        m_IsShowing = false;
        EndShowing();
    }
    // Hides the popup, destroys it and forgets it, so that the next getInstance builds a new one.
    virtual void RemovePopup() {
        try {
            if (IsActive()) Hide();
            GetNode().Destroy();
        } catch (const std::exception&) {
            return;
        }
        ForgetInstance();
    }
    // Forgets the popup and destroys it, without hiding it.
    void ReleaseInstance() {
        ForgetInstance();
        GetNode().Destroy();
    }

    // Completes with the answer that the popup gives, or with false once it hides or goes without one. After an
    // answer, the next call waits for the next.
    Task<bool> Closed() {
        if (m_Answer.IsDone()) m_Answer = {};
        return m_Answer.GetTask();
    }

    bool m_IsShowing = false;
    // Set once the node is destroyed, for completions that arrive later.
    bool m_IsDestroyed = false;

protected:
    void OnCreate() override {
        if (!ClaimInstance(static_cast<T&>(*this))) return;
        BindBackPress();
        GetNode().KeepAcrossScenes();
    }
    void OnDestroy() override {
        m_IsDestroyed = true;
        EndShowing();
    }

    // How the popup goes when a run starts under it: as its close button would, unless a subclass says otherwise.
    virtual void CloseForRun() { Hide(); }

    // For a subclass's own creation hook. A popup that leaves the key to its close button offers none, so that it
    // does not hold the key back from one in front of it.
    void BindBackPress() {
        if constexpr (!std::is_same_v<decltype(&T::OnBackPress), void (SingletonPopup::*)()>)
            OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, [this] { OnBackPress(); }));
    }
    // Only the first answer of a showing counts.
    void Answer(bool answer) { m_Answer.Complete(answer); }

    bool m_CountsInHome = false;
    // What the home scene is asked to do when this popup goes.
    bool m_CheckFeaturesOnHide = true;

private:
    void ForgetInstance() {
        if (InstanceOf<T>().Get() == this) InstanceOf<T>() = {};
    }
    void EndShowing() {
        Answer(false);
        HomePopups::Closed(*this);
        if (!std::exchange(m_Counted, false)) return;
        if (HomePopupHost* home = HomePopups::Host()) home->OnHidePopup(GetNode(), m_CheckFeaturesOnHide);
    }

    Completion<bool> m_Answer;
    bool m_Counted = false;
};
