// Key frames for properties of nodes: the substance of a timeline or of a node's own animation.
#pragma once

#include <string_view>
#include <vector>

#include "scene/Node.h"

namespace lw {

/// One number of a node that a layout can animate.
struct Property {
    float (*get)(const Node&);
    void (*set)(Node&, float);
    bool jumps = false;  // holds each value until the next key
};

struct Track {
    struct Key {
        float time;
        float value;
        float (*ease)(float);  // of the way to this key
    };

    WeakPtr<Node> node;
    const Property* property;
    std::vector<Key> keys;  // by time; never empty

    float valueAt(float time) const;
};

class Clip {
public:
    /// Adds the tracks of one attribute of an <animate> element, such as y="0: 50%-80; 0.3: 50% back".
    /// Throws ParseError.
    void add(Node& node, std::string_view attribute, std::string_view keys);

    void show(float time) const;
    /// The time of the last key.
    float length() const;
    const std::vector<Track>& tracks() const { return mTracks; }

private:
    std::vector<Track> mTracks;
};

/// A length in a layout: "120", "50%" of `whole`, or "100%-60". Throws ParseError.
float parseLength(std::string_view text, float whole);

}  // namespace lw
