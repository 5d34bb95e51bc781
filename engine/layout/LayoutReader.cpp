/*
 * Turns the XML of a layout file into a node tree, an animation manager and the connections to the
 * classes that the file names. LayoutBuilder reads the root and its children recursively, then the
 * timelines, which refer to nodes by the names collected on the way. A node that is a LayoutClass
 * becomes an Owner, whose Bindings serve the nodes below it down to the next such class. Mistakes
 * in the file are thrown as ParseError, and once the tree is complete, the classes hear
 * onNodeLoaded.
 */
#include "layout/LayoutReader.h"

#include <algorithm>
#include <list>

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Parse.h"
#include "host/Services.h"
#include "layout/Attributes.h"
#include "scene/Director.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "services/Package.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace lw {
namespace {

// readNode calls itself for each level, so this bounds the stack that a file can use. The root is
// at 0, and 64 is the last depth accepted.
constexpr int kDeepestNesting = 64;

/// Plays a node's own animation once.
class PlayClip : public IntervalAction {
public:
    PlayClip(Clip clip, float seconds) : IntervalAction(seconds), mClip(std::move(clip)) {}

private:
    // The target goes unused because each track holds its own node. Progress times duration gives
    // the clip's time: 0.25 of 2 s shows 0.5 s.
    void update(Node& /*target*/, float progress) override { mClip.show(progress * duration()); }

    Clip mClip;
};

SpriteFrame* readPicture(Attributes& attributes) {
    // An image wins, and returning here leaves sheet and frame unasked, so an element that has
    // them as well is refused later by rejectUnasked. The sheet is added before the frame is
    // looked up, since the frame may come from it. Without an image or a frame the result is null.
    if (const auto file = attributes.text("image")) return SpriteFrame::ofFile(*file);
    const auto sheet = attributes.text("sheet");
    const auto frame = attributes.text("frame");
    if (sheet) spriteFrameCache().addSheet(*sheet);
    return frame ? spriteFrameCache().frame(*frame) : nullptr;
}

Sprite* readSprite(Attributes& attributes) {
    Sprite* sprite = Sprite::create();
    sprite->setFrame(readPicture(attributes));
    sprite->setFlipX(attributes.flag("flip-x", false));
    if (attributes.flag("additive", false)) sprite->setBlend(Blend::Additive);
    return sprite;
}

Label* readLabel(Attributes& attributes) {
    static const std::map<std::string, Alignment> kAlignments = {
        {"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}};
    constexpr float kDefaultFontSize = 26;

    const std::string font = attributes.requiredText("font");
    const std::string text = attributes.text("text").value_or("");
    // The ending of the font's name picks the kind of label. Only a TextLabel asks for font-size,
    // so that attribute on a .fnt label is refused as unknown.
    Label* label = font.ends_with(".fnt")
                       ? static_cast<Label*>(BitmapLabel::create(text, font))
                       : TextLabel::create(text, font, attributes.number("font-size", kDefaultFontSize));
    const auto alignment = kAlignments.find(attributes.text("align").value_or("center"));
    if (alignment == kAlignments.end()) throw ParseError("a label is aligned left, center or right");
    label->setAlignment(alignment->second);
    label->setMaxWidth(attributes.number("fit", 0));
    return label;
}

void readSize(Node& node, Attributes& attributes, Size room) {
    const auto pair = attributes.pair("size", room);
    if (!pair) return;
    if (auto* label = dynamic_cast<Label*>(&node)) return label->setDimensions({pair->x, pair->y});
    node.setContentSize({pair->x, pair->y});
}

void readPlaceAndLook(Node& node, Attributes& attributes, Size room) {
    readSize(node, attributes, room);
    if (const auto position = attributes.pair("at", room)) node.setPosition(*position);
    if (const auto anchor = attributes.pair("anchor")) node.setAnchor(*anchor);
    // Both axes take percentages of the height, so one value scales evenly in a room that is not
    // square: "0.25%" in a room 400 high is a scale of 1.
    if (const auto scale = attributes.pair("scale", {room.height, room.height})) {
        node.setScaleX(scale->x);
        node.setScaleY(scale->y);
    }
    if (const auto color = attributes.text("color")) node.setColor(parseColor(*color).color);
    node.setRotation(attributes.number("rotation", 0));
    node.setOpacity(static_cast<int>(attributes.number("opacity", Node::kOpaque)));
    node.setVisible(attributes.flag("visible", true));
}

/// Every attribute of an <animate> element but `except` is a track.
void readTracks(Clip& clip, Node& node, pugi::xml_node element, std::string_view except) {
    for (const pugi::xml_attribute track : element.attributes()) {
        if (track.name() != except) clip.add(node, track.name(), track.value());
    }
}

void startOwnAnimation(Node& node, pugi::xml_node element) {
    Clip clip;
    readTracks(clip, node, element, "loop");
    // Puts the node in its first pose at once, before the action has run a step. The length must
    // be read before the move below, which takes the tracks away.
    clip.show(0);
    const float seconds = clip.length();
    Action* once = make<PlayClip>(std::move(clip), seconds);
    node.runAction(Attributes(element).flag("loop", false) ? repeatForever(once) : once);
}

}  // namespace

/// The reading of one file. Throws ParseError.
class LayoutBuilder {
public:
    LayoutBuilder(const std::string& file, const LoaderLibrary& loaders) : mFile(file), mLoaders(loaders) {}

    Layout build(const std::string& xml) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) throw ParseError(result.description());
        const pugi::xml_node layout = document.child("layout");
        const pugi::xml_node rootElement =
            layout.find_child([](pugi::xml_node child) { return !isTimeline(child); });
        if (!rootElement) throw ParseError("there is no <layout> with a node in it");

        // The root is read first, wherever it stands in the file, because the timelines need the
        // names that readNode collects.
        Node* root = readNode(rootElement, nullptr, nullptr, 0);
        std::map<std::string, Timeline> timelines;
        for (const pugi::xml_node element : layout.children()) {
            if (element == rootElement) continue;
            if (!isTimeline(element)) throw ParseError("a layout has one root node");
            timelines.emplace(element.attribute("name").value(), readTimeline(element));
        }
        for (const Owner& owner : mOwners) {
            if (owner.bindings.mMembers.empty()) continue;
            throw ParseError(
                formatted("the member \"%s\" is missing", owner.bindings.mMembers.begin()->first));
        }

        auto* animationManager = make<AnimationManager>(mFile, *root, std::move(timelines));
        if (const auto first = Attributes(layout).text("autoplay")) animationManager->runTimeline(*first);
        // Outer classes were added before inner ones, so going backwards serves the inner ones
        // first: A holding B holding C gives C, B, A. An autoplay timeline has been started by
        // then.
        std::for_each(mOwners.rbegin(), mOwners.rend(),
                      [](const Owner& owner) { owner.node->onNodeLoaded(); });
        return {root, animationManager};
    }

private:
    struct Owner {
        LayoutClass* node;
        Bindings bindings;  // a member leaves them once it is bound
    };

    static bool isTimeline(pugi::xml_node element) { return std::string_view(element.name()) == "timeline"; }

    Node* readNode(pugi::xml_node element, Node* parent, Owner* owner, int depth) {
        if (depth > kDeepestNesting) throw ParseError("the nodes are nested too deeply");
        Attributes attributes(element);
        Node* node = createNode(attributes, owner);
        readPlaceAndLook(*node, attributes, parent ? parent->contentSize() : director().winSize());
        const auto zOrder = static_cast<int>(attributes.number("z", 0));
        // Added before its children are read, because a child animate element takes its
        // percentages from the node's parent. The node's own size is set by then too, so children
        // can measure against it.
        if (parent) parent->addChild(node, zOrder);
        readNames(*node, attributes, owner);
        attributes.rejectUnasked();

        // From here on, owner is this class. The node's own member name was looked up before, so
        // it binds to the class above and not to the node itself.
        if (auto* layoutClass = dynamic_cast<LayoutClass*>(node)) {
            owner = &mOwners.emplace_back(Owner{.node = layoutClass});
            layoutClass->bind(owner->bindings);
        }
        for (const pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "animate") {
                startOwnAnimation(*node, child);
            } else {
                readNode(child, node, owner, depth + 1);
            }
        }
        return node;
    }

    Node* createNode(Attributes& attributes, const Owner* owner) {
        const std::string_view kind = attributes.kind();
        if (kind == "node") return Node::create();
        if (kind == "layer") return createLayer(attributes.text("class"));
        if (kind == "color-layer")
            return ColorLayer::create(kBlack, static_cast<int>(attributes.number("alpha", Node::kOpaque)));
        if (kind == "sprite") return readSprite(attributes);
        if (kind == "panel") return make<Panel>(readPicture(attributes), attributes.number("border", 0));
        if (kind == "label") return readLabel(attributes);
        if (kind == "particles") return ParticleSystem::create(attributes.requiredText("file"));
        if (kind == "button") return readButton(attributes, owner);
        throw ParseError(formatted("there is no element <%s>", kind));
    }

    Node* createLayer(const std::optional<std::string>& className) const {
        if (!className) return Layer::create();
        const auto loader = mLoaders.find(*className);
        if (loader == mLoaders.end())
            throw ParseError(formatted("there is no loader for \"%s\"", *className));
        return loader->second();
    }

    static Button* readButton(Attributes& attributes, const Owner* owner) {
        auto* button = make<Button>(readPicture(attributes));
        if (const auto name = attributes.text("callback"))
            button->setCallback(*name, callbackNamed(*name, owner));
        button->setTouchable(attributes.flag("touchable", true));
        return button;
    }

    // Returns a copy, so a button or cue keeps its call-back after the builder and its bindings
    // are gone. Unlike members, call-backs stay in the map, so several buttons may share one.
    static std::function<void()> callbackNamed(const std::string& name, const Owner* owner) {
        if (!owner || !owner->bindings.mCallbacks.contains(name))
            throw ParseError(formatted("nobody offers the call-back \"%s\"", name));
        return owner->bindings.mCallbacks.at(name);
    }

    void readNames(Node& node, Attributes& attributes, Owner* owner) {
        const auto member = attributes.text("member");
        // Ids and members share one set of names. try_emplace leaves an existing entry alone, so
        // the check objects only to a different node; one node may use the same name for both.
        for (const auto& name : {attributes.text("id"), member}) {
            if (name && mNamed.try_emplace(*name, &node).first->second != &node) {
                throw ParseError(formatted("two nodes are named \"%s\"", *name));
            }
        }
        if (!member) return;
        if (!owner || !owner->bindings.mMembers.contains(*member))
            throw ParseError(formatted("nobody asks for the member \"%s\"", *member));
        // Taking the binding out means that whatever is left at the end was never found, which
        // build checks. The binding returns false if the node is not of the type that the class
        // wants.
        if (!owner->bindings.mMembers.extract(*member).mapped()(&node)) {
            throw ParseError(formatted("the member \"%s\" cannot be a <%s>", *member, attributes.kind()));
        }
    }

    Timeline readTimeline(pugi::xml_node element) {
        Timeline timeline;
        for (const pugi::xml_node child : element.children()) {
            Attributes attributes(child);
            if (attributes.kind() == "animate") {
                const std::string name = attributes.requiredText("node");
                if (!mNamed.contains(name)) throw ParseError(formatted("no node is named \"%s\"", name));
                readTracks(timeline.clip, *mNamed.at(name), child, "node");
            } else if (attributes.kind() == "callback") {
                const Owner* root = mOwners.empty() ? nullptr : &mOwners.front();
                timeline.cues.push_back(
                    {attributes.number("time", 0), callbackNamed(attributes.requiredText("name"), root)});
                attributes.rejectUnasked();
            } else {
                throw ParseError(formatted("a timeline cannot hold <%s>", attributes.kind()));
            }
        }
        // Stable, so cues with the same time keep their order in the file. Sorting also puts the
        // latest cue at the back, where the length below looks for it.
        std::ranges::stable_sort(timeline.cues, {}, &Timeline::Cue::time);

        Attributes attributes(element);
        // Called only to insist on the name and mark it as asked for; build reads the value
        // itself.
        attributes.requiredText("name");
        timeline.next = attributes.text("next").value_or("");
        const float lastCue = timeline.cues.empty() ? 0 : timeline.cues.back().time;
        // A given length can extend the timeline but not cut it: length 1 with a last key at 1.5
        // and a last cue at 2 gives 2.
        timeline.length = std::max({attributes.number("length", 0), timeline.clip.length(), lastCue});
        attributes.rejectUnasked();
        return timeline;
    }

    const std::string& mFile;
    const LoaderLibrary& mLoaders;
    // A list, because readNode holds pointers to owners while deeper calls add more; a vector
    // could move them.
    std::list<Owner> mOwners;  // the root first
    std::map<std::string, Node*> mNamed;
};

Layout readLayout(const std::string& file, const LoaderLibrary& loaders) {
    // Assigned only when build returns, so after a ParseError both pointers are still null.
    Layout layout;
    package().parse(file, [&](const std::string& xml) { layout = LayoutBuilder(file, loaders).build(xml); });
    return layout;
}

}  // namespace lw
