#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "foundation/kit/theme.h"
#include "foundation/text/language_category.h"

namespace kit {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class View;

// Any mix of views and lists of views, as the children of a container.
template <class T>
concept ViewOrList = std::same_as<T, View> || std::same_as<T, std::vector<View>>;

// The description of a piece of screen: a node, what goes on it and its children. It builds nothing until it is handed
// to a screen or to Build, and it can be built any number of times. Each modifier returns a new view with one more
// step; steps run in order, so Into goes after whatever adds the component.
//
// A view is as big as its content unless it is given a size or told to fill. Lengths are canvas units, y up.
class View {
public:
    using Step = std::function<void(Node&)>;

    // An empty rectangle.
    explicit View(std::string_view name = "View") : m_Name(name) {}
    // A copy of a template, in place of an empty node.
    static View FromTemplate(std::string_view path);

    // Makes the node under `parent`; hooks run once it is complete.
    Node& Build(Node& parent) const;
    // Turns an existing node, such as the root of a template, into this view.
    void ApplyTo(Node& node) const;

    // The name by which tests and play scripts find it.
    [[nodiscard]] View Named(std::string_view name) const;
    const std::string& Name() const { return m_Name; }
    // Anything that no modifier covers.
    [[nodiscard]] View Do(Step step) const;
    // More children: to a row or column they are further items, to anything else they lie on top.
    template <ViewOrList... Children>
    [[nodiscard]] View Add(const Children&... children) const;

    // ---- Binding

    // Stores the node, or the first T on or below it, or on or below its part of that name. A UiImage is the picture
    // that matters: a bar's fill, a slot's or an icon button's icon. A vector is appended to.
    template <class T>
    [[nodiscard]] View Into(Ref<T>& field, std::string_view part = {}) const {
        return Do([&field, part = PartFor<T>(part)](Node& node) { field = Find<T>(node, part); });
    }
    template <class T>
    [[nodiscard]] View Into(std::vector<Ref<T>>& list, std::string_view part = {}) const {
        return Do([&list, part = PartFor<T>(part)](Node& node) { list.push_back(Find<T>(node, part)); });
    }
    // The picture behind it: a button's face, a slot's frame, a bar's track.
    [[nodiscard]] View IntoBackground(Ref<UiImage>& field) const;
    // Names the part that Into takes a UiImage from, and that Tint colours.
    [[nodiscard]] View PictureIn(std::string_view part) const;

    // Adds a component unless there is one, and lets `setUp` have it.
    template <class T>
    [[nodiscard]] View With() const {
        return Do([](Node& node) { node.GetOrAdd<T>(); });
    }
    template <class T, class SetUp>
    [[nodiscard]] View With(SetUp setUp) const {
        return Do([setUp](Node& node) { std::invoke(setUp, node.GetOrAdd<T>()); });
    }

    // Makes any view a button. `handler` is a member function of the owner or a lambda, and goes with the owner.
    template <class Owner, class Handler>
    [[nodiscard]] View OnTap(Owner& owner, Handler handler) const {
        return Tapped(owner, Bind(&owner, std::move(handler)));
    }
    // Any other event: .On(&UiSlider::m_OnChanged, popup, &Popup::SetVolume).
    template <class T, class... Args, class Owner, class Handler>
    [[nodiscard]] View On(Event<Args...> T::* event, Owner& owner, Handler handler) const {
        return Do([event, owner = Ref<Owner>(owner), handler](Node& node) {
            ((*Find<T>(node, {})).*event).Add(&*owner, handler);
        });
    }

    // ---- Size

    [[nodiscard]] View Size(float width, float height) const { return Width(width).Height(height); }
    [[nodiscard]] View Size(float side) const { return Size(side, side); }
    [[nodiscard]] View Width(float width) const;
    [[nodiscard]] View Height(float height) const;
    [[nodiscard]] View MinSize(float width, float height) const;
    [[nodiscard]] View MaxWidth(float width) const;
    [[nodiscard]] View MaxHeight(float height) const;
    // At most `height` on the design screen, and as much more as the screen is taller: a list on a long phone shows
    // more of itself.
    [[nodiscard]] View GrowingMaxHeight(float height) const;
    // Just so tall, whatever its content, and as much more as the screen is taller: a list that keeps its place and
    // the controls around it while its rows change.
    [[nodiscard]] View GrowingHeight(float height) const;
    // All the room that the parent has along that axis. A container with such a child does the same. The margin counts
    // only outside rows, columns and grids.
    [[nodiscard]] View FillWidth(float margin = 0) const;
    [[nodiscard]] View FillHeight(float margin = 0) const;
    // As wide as its content, for the views that fill by default.
    [[nodiscard]] View FitWidth() const;
    // A share of the spare room along its row or column.
    [[nodiscard]] View Grow(float weight = 1) const;

    // ---- Place. These take a view out of its parent's layout.

    // Inside the parent, against that edge or corner.
    [[nodiscard]] View At(Anchor anchor, Vec2 offset = {0, 0}) const;
    // With its middle on that point of the parent: a badge on a corner.
    [[nodiscard]] View Over(Anchor anchor, Vec2 offset = {0, 0}) const;
    // Over the whole parent; a negative margin reaches beyond it.
    [[nodiscard]] View Cover(float margin = 0) const;

    // ---- Of a container

    [[nodiscard]] View Gap(float gap) const;
    [[nodiscard]] View Padding(UiInsets padding) const;
    [[nodiscard]] View Background(Sprite sprite, Color tint = {}) const;
    [[nodiscard]] View Background(std::string_view path, Color tint = {}) const;
    // Cuts the children off at its edges.
    [[nodiscard]] View Clipped() const;

    // ---- Of the first text on or below it

    [[nodiscard]] View FontSize(float size) const;
    [[nodiscard]] View TextColor(Color color) const;
    [[nodiscard]] View AlignLeft() const;
    [[nodiscard]] View AlignRight() const;
    // White with an ink outline even on paper.
    [[nodiscard]] View Outlined() const;
    [[nodiscard]] View Wrapped() const;
    // Follows the language; the text that the view was given stands in for a missing translation.
    [[nodiscard]] View Localized(std::string_view term, LanguageCategory category, bool capitals = false) const;

    // ---- State and look

    [[nodiscard]] View Hidden(bool hidden = true) const;
    [[nodiscard]] View Disabled(bool disabled = true) const;
    // Colours its picture, or its text.
    [[nodiscard]] View Tint(Color color) const;
    // Of it and all below it, through a UiGroup.
    [[nodiscard]] View Alpha(float alpha) const;
    // How full its picture is drawn.
    [[nodiscard]] View Filled(float amount, UiImage::Fill fill = UiImage::Fill::FromLeft) const;
    [[nodiscard]] View Scale(float scale) const;
    [[nodiscard]] View Rotate(float degrees) const;
    // Stops the pointer from reaching what lies behind.
    [[nodiscard]] View Blocking(bool blocks = true) const;
    // Draws it apart from its screen, at that sorting order.
    [[nodiscard]] View Order(int sortingOrder) const;

    // ---- Motion. Only the picture moves, on the real clock.

    [[nodiscard]] View PopIn(float delay = 0) const;
    [[nodiscard]] View Pulse() const;
    [[nodiscard]] View Bob() const;
    [[nodiscard]] View Spin(float degreesPerSecond = -20) const;

private:
    // The steps are a shared list, newest first, so that views are cheap to copy.
    struct Link {
        Step step;
        std::shared_ptr<const Link> before;
    };

    template <class T>
    std::string PartFor(std::string_view part) const {
        return part.empty() && std::is_same_v<T, UiImage> ? m_PicturePart : std::string(part);
    }
    // These throw, naming the node, when there is no such part or component.
    static Node& Part(Node& node, std::string_view part);
    [[noreturn]] static void ThrowMissing(const Node& node, std::string_view what);
    template <class T>
    static Ref<T> Find(Node& node, std::string_view part) {
        if constexpr (std::is_same_v<T, Node>) {
            return Part(node, part);
        } else {
            const Ref<T> found = Part(node, part).GetInChildren<T>(Inactive::Include);
            if (!found) ThrowMissing(node, __PRETTY_FUNCTION__);
            return found;
        }
    }

    static void Run(const Link* link, Node& node);
    View AddAll(std::vector<View> children) const;
    View Tapped(Ref<Object> owner, Action<> handler) const;
    View Pinned(Anchor anchor, Vec2 offset, bool centred) const;
    View Filling(int axis, float margin) const;
    View Sized(int axis, float length) const;
    View Restyled(std::function<void(TextStyle&)> change) const;
    View Relaid(std::function<void(UiLayoutStyle&)> change) const;

    std::string m_Name;
    std::string m_Template;
    std::string m_PicturePart;
    std::shared_ptr<const Link> m_Steps;
    // Asked for outright, as opposed to a default that At gives up.
    bool m_Fills[2] = {false, false};
};

using Views = std::vector<View>;

template <ViewOrList... Children>
Views Flatten(const Children&... children) {
    Views all;
    [[maybe_unused]] const auto append = [&all]<class T>(const T& child) {
        if constexpr (std::is_same_v<T, View>) {
            all.push_back(child);
        } else {
            all.insert(all.end(), child.begin(), child.end());
        }
    };
    (append(children), ...);
    return all;
}

template <ViewOrList... Children>
View View::Add(const Children&... children) const {
    return AddAll(Flatten(children...));
}

// `count` of a view, or of what a function makes of 0, 1, 2...
inline Views Times(int count, const View& view) {
    return Views(std::max(0, count), view);
}
Views Times(int count, const std::function<View(int)>& make);

// A copy of a registered template.
inline View Instance(std::string_view templatePath) {
    return View::FromTemplate(templatePath);
}

// A piece of screen with a component of its own, whose fields `describe` binds: View describe(T&).
template <class T, class Describe>
View Make(Describe describe) {
    return View("").Do([describe](Node& node) {
        const View view = describe(node.Add<T>());
        if (node.Name().empty()) node.SetName(view.Name());
        view.ApplyTo(node);
    });
}

// Makes the node of a template's component into the view: for cells and other pieces that are no whole screen.
inline void Compose(Component& owner, const View& view) {
    view.ApplyTo(owner.GetNode());
}

}  // namespace kit
