/*
 * Splits an expanded drawing into pictures and prepares a rendering step for each. What lies
 * outside the <picture> elements becomes a Common part that the pictures share; each picture adds
 * its own content, pixel size and key. Elements and references are checked while the pictures are
 * made, but the rendering waits in `make` until it is called. It then builds a complete SVG text,
 * passes it to rsvg-convert and scales the result down.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "Template.h"

namespace lw::bake {
namespace {

// Filters go wrong along the edge of the canvas, so it is this many points wider all round than the picture.
constexpr double kDefaultMargin = 16;

using NameSet = std::set<std::string, std::less<>>;

NameSet nameSet(const std::string& list) {
    const std::vector<std::string> names = words(list);
    return {names.begin(), names.end()};
}

// The pieces are joined into one string, so each but the last must end in a blank, or two names
// would run together.
const NameSet kSvgElements = nameSet(
    "circle clipPath defs desc ellipse feBlend feColorMatrix feComponentTransfer feComposite "
    "feConvolveMatrix "
    "feDiffuseLighting feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR "
    "feGaussianBlur "
    "feImage feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTile "
    "feTurbulence filter g line linearGradient marker mask path pattern polygon polyline radialGradient rect "
    "stop style svg symbol text title tspan use");

// The attributes of <picture> that are the baker's; any other goes to the picture's content.
const NameSet kPictureAttributes = nameSet("name width height density margin viewBox");

// Adds to `ids` rather than replacing it, so that the ids of several trees can be gathered in one
// set.
void collectIds(const Element& root, NameSet& ids) {
    root.visit([&](const Element& element) {
        if (const std::string* id = element.find("id")) ids.insert(*id);
    });
}

// Covers href and xlink:href with a local target, and values that start with url(#. For url(#glow)
// the bracket is at 9 and the id starts at 5, which leaves the 4 letters of glow. An empty result
// means that the attribute refers to nothing here.
std::string_view referencedId(const Attribute& attribute) {
    constexpr std::string_view kUrl = "url(#";
    const std::string_view value = attribute.value;
    if (attribute.name.ends_with("href") && value.starts_with('#')) return value.substr(1);
    if (value.starts_with(kUrl)) return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    return {};
}

// The renderer silently skips what it does not know, which would hide a slip of the pen.
void checkElements(const Element& root) {
    root.visit([](const Element& element) {
        if (element.name == "feDropShadow")
            fail(element.where, "librsvg drops <feDropShadow>: use blur, offset and merge");
        if (element.name == "picture") fail(element.where, "<picture> belongs directly under the root");
        if (!kSvgElements.contains(element.name)) fail(element.where, "unknown element <{}>", element.name);
    });
}

void checkReferences(const Element& root, const NameSet& ids) {
    root.visit([&](const Element& element) {
        for (const Attribute& attribute : element.attributes) {
            const std::string_view id = referencedId(attribute);
            if (!id.empty() && !ids.contains(id)) fail(element.where, "nothing has the id '{}'", id);
        }
    });
}

// What all pictures of a drawing have in common.
struct Common {
    std::string attributes;
    std::string definitions;
    NameSet ids;
    Key key = 0;
};

// Shared elements are written into <defs> later, so they paint nothing until a picture refers to
// them. Their ids are kept apart from those inside pictures, which are not there when another
// picture is rendered.
Common commonPart(const Element& drawing) {
    Common common;
    for (const auto& [name, value] : drawing.attributes) {
        // The outer <svg> gets its namespaces and size from pictureOf, and a second attribute of
        // the same name would make the XML invalid.
        if (name.starts_with("xmlns") || kPictureAttributes.contains(name)) continue;
        common.attributes += fmt::format(" {}=\"{}\"", name, escapeXml(value));
    }
    for (const Element& child : drawing.children) {
        if (child.name == "picture") continue;
        checkElements(child);
        collectIds(child, common.ids);
        common.definitions += child.xml();
    }
    // Covers both shared texts, so a change to either changes the key of each picture in the
    // drawing.
    common.key = digest(common.definitions, digest(common.attributes));
    return common;
}

int pixels(const Element& source, const char* side, double density) {
    // At density 1.5, 33.3 points come to 49.95 and so to 50 pixels. The range is checked before
    // the cast, as a double too large for an int has no defined result.
    const double count = std::round(source.number(side) * density);
    if (count < 1 || count > kLargestSide)
        fail(source.where, "the {} must come to 1 to {} pixels", side, kLargestSide);
    return static_cast<int>(count);
}

// The picture as a nested <svg> that covers `area` of the canvas and may paint beyond it.
Element viewport(const Element& source, Box area) {
    const double width = source.number("width"), height = source.number("height");
    // Without a viewBox of its own, a picture has its origin in the middle: 100 by 60 points give
    // "-50 -30 100 60".
    const std::string centred = fmt::format("{} {} {} {}", -width / 2, -height / 2, width, height);
    // Attributes that are not the baker's, such as a transform, move to this group and so act on
    // the whole picture. It keeps the location of <picture>, so that a failure in one of them
    // points there.
    Element content{.name = "g", .children = source.children, .where = source.where};
    for (const Attribute& attribute : source.attributes) {
        if (!kPictureAttributes.contains(attribute.name)) content.attributes.push_back(attribute);
    }
    // Nested <svg> elements clip by default; "visible" lets a shadow or glow run on into the
    // margin, where filters have room.
    Element svg{.name = "svg",
                .attributes = {{"x", std::to_string(area.x)},
                               {"y", std::to_string(area.y)},
                               {"width", std::to_string(area.width)},
                               {"height", std::to_string(area.height)},
                               {"viewBox", source.get("viewBox", centred.c_str())},
                               {"preserveAspectRatio", source.get("preserveAspectRatio", "xMidYMid")},
                               {"overflow", "visible"}}};
    svg.children.push_back(std::move(content));
    return svg;
}

Picture pictureOf(const Element& source, const std::shared_ptr<const Common>& common) {
    const double density = source.number("density", 1);
    Picture picture{source.get("name"), pixels(source, "width", density), pixels(source, "height", density),
                    density};

    // Rendered at twice the size and scaled down, which smooths the edges that filters leave.
    const double marginPixels =
        std::clamp<double>(source.number("margin", kDefaultMargin) * density, 0, kLargestSide);
    // `margin` counts canvas pixels, which are half as wide as the picture's. A margin of 16
    // points at density 2 is 32 pixels and so 64 here. A picture of 100 by 60 pixels then covers
    // 200 by 120 on a canvas of 328 by 248.
    const int margin = 2 * static_cast<int>(marginPixels);
    const Box area{margin, margin, 2 * picture.width, 2 * picture.height};
    const Element content = viewport(source, area);

    // Just the shared ids and the picture's own count, because each picture is rendered alone. A
    // gradient inside another picture would be missing.
    NameSet ids = common->ids;
    collectIds(content, ids);
    checkElements(content);
    checkReferences(content, ids);

    const std::string body = content.xml();
    // The key takes in all that `make` uses. Density is added on its own because it also goes into
    // the PNG and need not show in the body. The name is left out, so renaming a picture leaves
    // its key alone.
    picture.png = {
        .key = digest(fmt::to_string(density), digest(body, common->key)),
        .source = source.where,
        .effort = 1.0 * picture.width * picture.height,
        .make = [=] {
            // The lambda holds copies and a share of `common`, so it still works when the
            // drawing's elements are gone.
            const Image canvas = renderSvg(fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                R"(width="{}" height="{}"{}><defs>{}</defs>{}</svg>)",
                area.width + 2 * margin, area.height + 2 * margin, common->attributes, common->definitions,
                body));
            // `area` leaves the margin out, so nothing but the picture itself is kept.
            Image image = canvas.halved(area);
            image.bleed();
            return image.png(density);
        }};
    return picture;
}

}  // namespace

Element expandWithPalette(const fs::path& file, const fs::path& resources) {
    return expandTemplate(file, resources, "art/palette.svg");
}

std::vector<Picture> picturesOf(const Element& drawing) {
    // Runs first, so an unknown element in the shared part is reported before any reference. The
    // pictures hold this one object jointly, and it lives as long as the last `make` that needs
    // it.
    const auto common = std::make_shared<const Common>(commonPart(drawing));
    NameSet ids;
    collectIds(drawing, ids);
    // Here ids from anywhere in the drawing count, which covers references in the shared part and
    // on the root. pictureOf checks again with fewer ids.
    checkReferences(drawing, ids);

    std::vector<Picture> pictures;
    for (const Element& child : drawing.children) {
        if (child.name == "picture") pictures.push_back(pictureOf(child, common));
    }
    if (pictures.empty()) fail(drawing.where, "the drawing has no <picture>");
    return pictures;
}

// With no blocks from mmap, glibc takes large ones from the heap, where freed memory can be used
// again. The high trim threshold keeps it from giving that memory back to the system in between.
Image renderSvg(const std::string& svg) {
    // Each step of a filter takes a fresh canvas. Keeping that memory, and starting no threads when every
    // core is busy anyway, halves the time that filters take.
    return Image::decode(
        run({"rsvg-convert", "--unlimited"}, svg,
            {"MALLOC_MMAP_MAX_=0", "MALLOC_TRIM_THRESHOLD_=2000000000", "RAYON_NUM_THREADS=1"}));
}

}  // namespace lw::bake
