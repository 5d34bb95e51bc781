// A node whose children follow its movement faster or slower than it moves, each by its own ratio.
#pragma once

#include "scene/Node.h"

namespace lw {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    /// `layer` will stand at `offset` plus this node's position times `ratio`, seen from this node's parent.
    void addLayer(Node* layer, int zOrder, Point ratio, Point offset = {});

    /// Moves this node and carries the layers along by their ratios.
    void scrollTo(Point position);

private:
    struct Follower {
        WeakPtr<Node> layer;
        Point ratio;
        Point offset;
    };

    std::vector<Follower> mFollowers;
};

}  // namespace lw
