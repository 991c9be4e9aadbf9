/*
 * Gathers the key offers of a frame and, at its end, runs the callback of the front-most offer for
 * each struck key. UiKeys::Offer drops an offer whose keys have no stroke and hands the rest to
 * KeyRouter, which notes the owner's Depth at once. Deliver settles all winners by comparing
 * depths before it calls any of them, so no callback can change who wins.
 */
#include "engine/ui/ui_keys.h"

#include <algorithm>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_system.h"

namespace {

// How far in front a node is drawn: its layer among the canvases that sort apart (-1 on none), then whether it is
// lit for the keys, then its place in the tree, as sibling indices from the root.
struct Depth {
    int layer = -1;
    UiKeys::Stand stand = UiKeys::Stand::Placed;
    std::vector<int> path;
    // Compares the members in the order of their declaration, so layer outweighs stand and stand
    // outweighs path; reordering them changes who gets a key.
    auto operator<=>(const Depth&) const = default;
};

Depth DepthOf(const Node& node, UiKeys::Stand stand) {
    Depth depth{.stand = stand};
    if (const UiCanvas* canvas = UiCanvas::Of(node); canvas && canvas->IsActive()) {
        const std::vector<UiCanvas*> layers = UiSystem::Get().Layers();
        const auto found = std::ranges::find(layers, canvas);
        if (found != layers.end()) depth.layer = static_cast<int>(found - layers.begin());
    }
    // Paths compare like words: {0, 2, 5} stands behind {0, 3}, and a parent {0, 2} behind its
    // child {0, 2, 0}.
    for (const Node* at = &node; at; at = at->Parent()) depth.path.push_back(at->Parent() ? at->SiblingIndex() : 0);
    std::ranges::reverse(depth.path);
    return depth;
}

class KeyRouter {
public:
    KeyRouter() {
        World::AddSystem(Phase::End, [this] { Deliver(); });
    }

    void Offer(Key key, Key other, const Node& owner, Action<> take, UiKeys::Stand stand) {
        m_Offers.push_back({key, other, Ref<const Node>(owner), DepthOf(owner, stand), std::move(take)});
    }

private:
    struct Offered {
        Key key;
        Key other;
        Ref<const Node> owner;
        Depth depth;
        Action<> take;
        bool won = false;
    };

    void Deliver() {
        // Emptied first, so that an offer made by a callback waits for the next delivery.
        std::vector<Offered> offers = std::exchange(m_Offers, {});
        for (Offered& offer : offers) {
            for (const Key key : {offer.key, offer.other}) {
                if (!UiKeys::Struck(key)) continue;
                const bool beaten = std::ranges::any_of(offers, [&](const Offered& rival) {
                    // At equal depth the offer made earlier wins, as it lies earlier in the
                    // vector.
                    return &rival != &offer && (rival.key == key || rival.other == key) &&
                           (rival.depth > offer.depth || (rival.depth == offer.depth && &rival < &offer));
                });
                offer.won = offer.won || !beaten;
            }
        }
        for (const Offered& offer : offers) {
            // The owner is tested only now, since an earlier callback may have removed it.
            if (offer.won && offer.owner) Guarded(&*offer.owner, "a key", [&] { CallIfSet(offer.take); });
        }
    }

    std::vector<Offered> m_Offers;
};

}  // namespace

namespace UiKeys {

bool Struck(Key key) {
    return key == Key::Escape ? Input::BackReleased() : Input::Pressed(key);
}

void Offer(Key key, const Node& owner, Action<> take) {
    Offer(key, key, owner, std::move(take));
}

void Offer(Key key, Key other, const Node& owner, Action<> take, Stand stand) {
    if (!Struck(key) && !Struck(other)) return;
    Services::Get<KeyRouter>().Offer(key, other, owner, std::move(take), stand);
}

}  // namespace UiKeys
