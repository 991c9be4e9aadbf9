/*
 * Records a piece of screen as a chain of steps and replays them on a node. A modifier copies the
 * view and, if it adds a step, puts a link in front of the shared chain, so the original stays as
 * it was. A missing template or part throws a logic_error that carries the node's path.
 */
#include "foundation/kit/view.h"

#include "engine/scene/template.h"

namespace kit {

View View::FromTemplate(std::string_view path) {
    // The node is named after the last segment: ui/shop/cell gives cell. A path without a slash is
    // kept whole, as npos + 1 is 0.
    View view(path.substr(path.rfind('/') + 1));
    view.m_Template = path;
    return view;
}

Node& View::Build(Node& parent) const {
    const Template* source = m_Template.empty() ? nullptr : Templates::Find(m_Template);
    if (!source && !m_Template.empty()) ThrowMissing(parent, "template " + m_Template);
    // The template's own content comes first, so that the steps can find and change it.
    const Template whole(m_Name, [&](Node& node) {
        if (source) source->BuildOn(node);
        ApplyTo(node);
    });
    return whole.Instantiate({.parent = &parent});
}

void View::ApplyTo(Node& node) const {
    UiRect::Of(node);
    Run(m_Steps.get(), node);
}

// The newest link is at the head, so the recursion reaches the oldest first: Width(10).Width(20)
// ends at 20.
void View::Run(const Link* link, Node& node) {
    if (!link) return;
    Run(link->before.get(), node);
    link->step(node);
}

View View::Named(std::string_view name) const {
    View view = *this;
    view.m_Name = name;
    return view;
}

View View::Do(Step step) const {
    View view = *this;
    view.m_Steps = std::make_shared<const Link>(Link{std::move(step), m_Steps});
    return view;
}

View View::AddAll(std::vector<View> children) const {
    return Do([children = std::move(children)](Node& node) {
        for (const View& child : children) child.Build(node);
    });
}

// Keeps a reference to the field, which must still exist whenever the view is built.
View View::IntoBackground(Ref<UiImage>& field) const {
    return Do([&field](Node& node) { field = node.Require<UiImage>(); });
}

View View::PictureIn(std::string_view part) const {
    View view = *this;
    view.m_PicturePart = part;
    return view;
}

View View::Tapped(Ref<Object> owner, Action<> handler) const {
    return Do([owner, handler = std::move(handler)](Node& node) {
        node.GetOrAdd<UiButton>().m_OnClick.Add(&*owner, handler);
    });
}

Node& View::Part(Node& node, std::string_view part) {
    if (part.empty()) return node;
    const Ref<Node> found = node.FindDescendant(part);
    if (!found) ThrowMissing(node, fmt::format("part named {}", part));
    return *found;
}

void View::ThrowMissing(const Node& node, std::string_view what) {
    throw std::logic_error(fmt::format("{} has no {}", node.Path(), what));
}

Views Times(int count, const std::function<View(int)>& make) {
    Views views;
    for (int i = 0; i < count; ++i) views.push_back(make(i));
    return views;
}

}  // namespace kit
