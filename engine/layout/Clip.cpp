/*
 * Turns the key-frame text of a layout into tracks and sets node properties from them at a given
 * time. Clip::add picks the Property constants for an attribute, and parseKeys reads the text into
 * keys in time order, the order that valueAt and length rely on. Clip::show then asks each track
 * for its value and hands it to the property's setter. Lengths are resolved while parsing, so
 * playback handles plain numbers only.
 */
#include "layout/Clip.h"

#include <algorithm>
#include <map>

#include "core/Log.h"
#include "core/Parse.h"
#include "core/Step.h"

namespace lw {
namespace {

template <std::uint8_t Color::*channel>
constexpr Property kChannel{[](const Node& node) -> float { return node.color().*channel; },
                            [](Node& node, float value) {
                                // Reads the whole colour and changes one channel, so the three
                                // colour tracks leave each other's channels alone. The clamp is
                                // needed because an ease such as "back" can pass the end value,
                                // and 260 does not fit a byte.
                                Color color = node.color();
                                color.*channel = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
                                node.setColor(color);
                            }};

constexpr Property kX{[](const Node& node) { return node.position().x; },
                      [](Node& node, float x) { node.setPositionX(x); }};
constexpr Property kY{[](const Node& node) { return node.position().y; },
                      [](Node& node, float y) { node.setPositionY(y); }};
constexpr Property kScaleX{[](const Node& node) { return node.scaleX(); },
                           [](Node& node, float scale) { node.setScaleX(scale); }};
constexpr Property kScaleY{[](const Node& node) { return node.scaleY(); },
                           [](Node& node, float scale) { node.setScaleY(scale); }};
constexpr Property kRotation{[](const Node& node) { return node.rotation(); },
                             [](Node& node, float degrees) { node.setRotation(degrees); }};
constexpr Property kOpacity{[](const Node& node) { return static_cast<float>(node.opacity()); },
                            [](Node& node, float opacity) { node.setOpacity(static_cast<int>(opacity)); }};
// The last argument sets jumps: a blend such as 0.5 would count as visible, so valueAt must not
// mix these values.
constexpr Property kVisible{[](const Node& node) { return node.isVisible() ? 1.0f : 0.0f; },
                            [](Node& node, float visible) { node.setVisible(visible != 0); }, true};

using Ease = float (*)(float);

Ease easeNamed(std::string_view name) {
    static const std::map<std::string_view, Ease> kEases = {
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t * t; }},
        {"out", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
        {"smooth", [](float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; }},
        {"back",
         [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},  // overshoots by a tenth
        {"jump", [](float) { return 0.0f; }},
    };
    const auto found = kEases.find(name);
    if (found == kEases.end()) throw ParseError(formatted("there is no ease \"%s\"", name));
    return found->second;
}

/// Reads "value" or "time: value [ease]; ...".
template <class ReadValue>
std::vector<Track::Key> parseKeys(std::string_view text, ReadValue readValue) {
    std::vector<Track::Key> keys;
    for (const std::string_view key : split(text, ';')) {
        const auto halves = split(key, ':');
        const auto words = halves.empty() ? halves : split(halves.back(), ' ');
        if (halves.size() > 2 || words.empty() || words.size() > 2)
            throw ParseError(formatted("\"%s\" is not a key", key));
        // A key without a time is at 0, so "50% back" is valid alone but out of order after a key
        // later than 0. Equal times pass and make a sudden change.
        const float time = halves.size() == 2 ? parseNumber(halves.front()) : 0;
        if (!keys.empty() && time < keys.back().time)
            throw ParseError(formatted("the keys \"%s\" are out of order", text));
        keys.push_back(
            {time, readValue(words.front()), easeNamed(words.size() == 2 ? words.back() : "linear")});
    }
    if (keys.empty()) throw ParseError("a track has no keys");
    return keys;
}

}  // namespace

float parseLength(std::string_view text, float whole) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return parseNumber(text);
    std::string_view offset = text.substr(percent + 1);
    // "100%-60" of 480 is 480 - 60 = 420; the sign stays in the text of the offset.
    return whole * parseNumber(text.substr(0, percent)) / 100 + (offset.empty() ? 0 : parseNumber(offset));
}

float Track::valueAt(float time) const {
    // Finds the first key after the time; the tolerance lets a key count as reached when rounding
    // leaves the time just short of it. Since next is strictly later than last, the division below
    // is never by zero. Halfway between keys of 10 and 30, a linear ease gives 20.
    const auto next =
        std::ranges::upper_bound(keys, time + static_cast<float>(kTimeTolerance), {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || property->jumps) return last.value;
    return mix(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

void Clip::add(Node& node, std::string_view attribute, std::string_view keys) {
    // The track keeps the property's address, so pass only constants like those above, which live
    // as long as the program.
    const auto track = [&](const Property& property, auto readValue) {
        mTracks.push_back({&node, &property, parseKeys(keys, readValue)});
    };
    // Percentages refer to the parent, so the node must have been added to it before; a node
    // without a parent uses its own size.
    const Size room = node.parent() ? node.parent()->contentSize() : node.contentSize();

    if (attribute == "x") {
        track(kX, [room](std::string_view text) { return parseLength(text, room.width); });
    } else if (attribute == "y") {
        track(kY, [room](std::string_view text) { return parseLength(text, room.height); });
    } else if (attribute == "scale" || attribute == "scale-x" || attribute == "scale-y") {
        if (attribute != "scale-y") track(kScaleX, parseNumber);
        if (attribute != "scale-x") track(kScaleY, parseNumber);
    } else if (attribute == "rotation") {
        track(kRotation, parseNumber);
    } else if (attribute == "opacity") {
        track(kOpacity, parseNumber);
    } else if (attribute == "visible") {
        track(kVisible, [](std::string_view text) { return parseFlag(text) ? 1.0f : 0.0f; });
    } else if (attribute == "color") {
        track(kChannel<&Color::r>, [](std::string_view text) -> float { return parseColor(text).color.r; });
        track(kChannel<&Color::g>, [](std::string_view text) -> float { return parseColor(text).color.g; });
        track(kChannel<&Color::b>, [](std::string_view text) -> float { return parseColor(text).color.b; });
    } else {
        throw ParseError(formatted("\"%s\" cannot be animated", attribute));
    }
}

void Clip::show(float time) const {
    for (const Track& track : mTracks) {
        // A track whose node is gone is skipped. The later track wins when two set the same
        // property.
        if (track.node) track.property->set(*track.node, track.valueAt(time));
    }
}

float Clip::length() const {
    float last = 0;
    for (const Track& track : mTracks) last = std::max(last, track.keys.back().time);
    return last;
}

}  // namespace lw
