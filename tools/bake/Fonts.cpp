/*
 * Turns a recipe's faces and fonts into planned outputs: copied face files, a list of their names,
 * and a description and a page picture for each bitmap font. The faces are loaded first, then each
 * font measures its characters, packs their ink boxes onto a page and writes the description from
 * that layout. The page is drawn later from the same layout, so glyphs and boxes must keep the
 * same order. Characters come from a scan of the project unless a font lists its own.
 */
#include "Fonts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

#include "Face.h"
#include "Sheet.h"

namespace lw::bake {
namespace {

constexpr const char* kFontDirectory = "Published-iOS/fnt/";

// In ems. These put the middle of a Chinese character on the middle of the line.
constexpr double kLineHeight = 1.2;
// The baseline's distance from the top of the line. At size 20 and density 2 the line is 48 pixels
// high and its base is at 39.
constexpr double kBaseline = 0.98;

constexpr int kGlyphRim = 1;

using Faces = std::map<std::string, std::shared_ptr<const Face>>;

// Decodes the text and keeps the first place of each character, since try_emplace leaves an
// existing entry alone.
void addCharacters(std::string_view utf8, const Location& where, Characters& characters) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The leading one bits give the sequence's length: none for ASCII, two to four for a
        // longer sequence, while a single one marks a trailing byte, which cannot start a
        // character. For E4 B8 AD there are 3, so the lead's mask is 0x0f and the result is 4,
        // then 0x138, then U+4E2D.
        const int marks = std::countl_one(lead);
        const int length = std::max(marks, 1);
        if (marks == 1 || marks > 4 || at + length > utf8.size()) fail(where, "this is not UTF-8");
        char32_t character = lead & (0x7f >> marks);
        for (const char trail : utf8.substr(at + 1, length - 1)) character = character << 6 | (trail & 0x3f);
        // Drops tabs and other control characters, which have no glyph to draw.
        if (character >= ' ') characters.try_emplace(character, where);
        at += length;
    }
}

bool mayShowNewCharacters(std::string_view line) {
    const bool isAscii = std::ranges::all_of(line, [](unsigned char letter) { return letter < 0x80; });
    // ASCII lines can be skipped because charactersOfGame adds printable ASCII beforehand. Past
    // the first test the line holds a byte that is not a space, so the search finds a position and
    // substr cannot throw.
    return !isAscii && !line.substr(line.find_first_not_of(' ')).starts_with("//");
}

// Shares ownership of its face, because the page may be rendered after the map of faces is gone.
struct Glyph {
    char32_t character = 0;
    std::shared_ptr<const Face> face;
    Box ink;  // from the pen's place on the baseline
    long advance = 0;
};

// One <font> of the recipe. The recipe's lengths are in points, a glyph's in pixels.
class BitmapFont {
public:
    BitmapFont(const Element& recipe, const Faces& faces, const Characters& ofGame)
        : mRecipe(recipe), mSize(recipe.number("size")), mDensity(recipe.number("density", 1)) {
        Characters listed;
        addCharacters(recipe.get("characters", ""), recipe.where, listed);
        std::vector<Box> inks;
        // A font that lists characters gets just those; otherwise it gets the game's whole set.
        // The glyphs, their inks and the page's boxes are matched by index from here on.
        for (const auto& [character, where] : listed.empty() ? ofGame : listed) {
            mGlyphs.push_back(measure(character, faceFor(character, where, faces)));
            inks.push_back(mGlyphs.back().ink);
        }
        mPage = blame(recipe.where, [&] { return pack(inks, kGlyphRim); });
    }

    // The font in BMFont's text format.
    std::string description(const std::string& pageFile) const {
        // Rounded once and reused for each glyph's yoffset, so that all glyphs sit on the same
        // baseline. BMFont counts yoffset from the top of the line: with a base of 39, ink that
        // starts at -35 gets 4.
        const long base = std::lround(kBaseline * mSize * mDensity);
        std::string text = fmt::format(
            "info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
            "page id=0 file=\"{}\"\nchars count={}\n",
            mRecipe.get("face"), std::lround(mSize * mDensity), std::lround(kLineHeight * mSize * mDensity),
            base, mPage.width, mPage.height, pageFile, mGlyphs.size());
        for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
            const Glyph& glyph = mGlyphs[i];
            const Box& box = mPage.boxes[i];
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                static_cast<int>(glyph.character), box.x, box.y, box.width, box.height, glyph.ink.x,
                base + glyph.ink.y, glyph.advance);
        }
        return text;
    }

    // The page as a <picture>: the recipe's content once for each glyph, with the pen at the origin.
    Element picture() const {
        // Width, height and viewBox are all in points, so one unit of the drawing is one point,
        // and the density attribute carries the pixels to the point.
        Element page{.name = "picture",
                     .attributes = {{"name", "page"},
                                    {"width", points(mPage.width)},
                                    {"height", points(mPage.height)},
                                    {"viewBox", "0 0 " + points(mPage.width) + " " + points(mPage.height)},
                                    {"density", fmt::to_string(mDensity)}},
                     .where = mRecipe.where};
        for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
            const Glyph& glyph = mGlyphs[i];
            // Places the pen so that the ink's corner lands on its box. With a box at x 100, ink
            // at -3 and density 2, the pen goes to pixel 103, or 51.5 points.
            const std::string pen =
                points(mPage.boxes[i].x - glyph.ink.x) + " " + points(mPage.boxes[i].y - glyph.ink.y);
            Element cell{.name = "g",
                         .attributes = {{"transform", "translate(" + pen + ")"}},
                         .children = mRecipe.children};
            // The outline is asked for at mSize without the density, unlike in measure, because
            // the drawing is in points.
            insertOutline(cell, glyph.face->svgPath(glyph.character, mSize));
            page.children.push_back(std::move(cell));
        }
        return page;
    }

private:
    std::shared_ptr<const Face> faceFor(char32_t character, const Location& where, const Faces& faces) const {
        const auto wanted = faces.find(mRecipe.get("face"));
        if (wanted == faces.end())
            fail(mRecipe.where, "no <face> has the family \"{}\"", mRecipe.get("face"));
        if (wanted->second->has(character)) return wanted->second;
        // Falls back on the first other face that has the character, in the alphabetical order of
        // the map's families, so the choice does not depend on the recipe's order.
        for (const auto& [family, face] : faces) {
            if (face->has(character)) return face;
        }
        // Blames the place that first used the character, not the font.
        fail(where, "no face has the character U+{:04X}", static_cast<int>(character));
    }

    Glyph measure(char32_t character, std::shared_ptr<const Face> face) const {
        const GlyphMetrics metrics = face->metrics(character, mSize * mDensity);
        const double spacing = mRecipe.number("spacing", 0) * mDensity;
        Glyph glyph{character, std::move(face), {}, std::lround(metrics.advance + spacing)};
        // A blank keeps an empty ink box but still moves the pen by its advance.
        if (metrics.right <= metrics.left) return glyph;  // a blank

        // Room around the outline for whatever the recipe draws beyond it, plus a spare pixel. The
        // edges are rounded outwards: with left 1.4, right 17.2 and a reach of 3, x is -2 and the
        // far edge 21, so the width is 23.
        const double reach = mRecipe.number("reach", 0) * mDensity + 1;
        glyph.ink.x = static_cast<int>(std::floor(metrics.left - reach));
        glyph.ink.y = static_cast<int>(std::floor(metrics.top - reach));
        glyph.ink.width = static_cast<int>(std::ceil(metrics.right + reach)) - glyph.ink.x;
        glyph.ink.height = static_cast<int>(std::ceil(metrics.bottom + reach)) - glyph.ink.y;
        return glyph;
    }

    static void insertOutline(Element& element, const std::string& outline) {
        // Looks through the whole subtree, so a <glyph> may be nested at any depth. It keeps its
        // own attributes when it becomes a <path>. The elements are the cell's copies, which
        // leaves the recipe intact for the next glyph.
        for (Element& child : element.children) insertOutline(child, outline);
        if (element.name != "glyph") return;
        element.name = "path";
        element.attributes.push_back({"d", outline});
    }

    std::string points(int pixels) const { return fmt::to_string(pixels / mDensity); }

    Element mRecipe;
    double mSize;
    double mDensity;
    std::vector<Glyph> mGlyphs;
    Packing mPage;
};

// `drawing` holds the definitions that the recipe's fonts share.
void planBitmapFont(const Element& recipe, const Faces& faces, const Characters& ofGame,
                    const Element& drawing, Plan& plan) {
    const BitmapFont font(recipe, faces, ofGame);
    const std::string name = recipe.get("name");
    const std::string description = font.description(name + ".png");
    plan.push_back(outputOfBytes(kFontDirectory + name + ".fnt", recipe.where, description));

    // Tracing a thousand outlines is put off until the page is known to be out of date.
    const auto render = [font, drawing] {
        // Works on the lambda's own copies of the font and the drawing, as the plan outlives this
        // call.
        Element whole = drawing;
        whole.children.push_back(font.picture());
        return picturesOf(whole).front().png.make();
    };
    // Made from the layout and the recipe rather than from the finished page, so it is known
    // without rendering. A change to the shared drawing alters the key of each font.
    const Key key = digest(description, digest(recipe.xml(), digest(drawing.xml())));
    plan.push_back(
        outputOfIngredient(kFontDirectory + name + ".png", {key, recipe.where, kGreatEffort, render}));
}

Faces planFaces(const Element& recipe, Plan& plan) {
    Faces faces;
    std::string entries;
    for (const Element& child : recipe.children) {
        if (child.name != "face") continue;
        const std::string family = child.get("family");
        const auto face = faces[family] =
            blame(child.where, [&] { return std::make_shared<const Face>(family); });
        const std::string path = "fonts" / face->file().filename();
        plan.push_back(outputOfBytes(path, child.where, face->bytes()));
        // Several names may lead to the same file, each with its own entry in the property list.
        for (const std::string& name : words(child.get("names"))) {
            entries += fmt::format("<key>{}</key><string>{}</string>\n", escapeXml(name), escapeXml(path));
        }
    }
    plan.push_back(outputOfBytes("fonts/faces.plist", recipe.where, propertyList(entries)));
    return faces;
}

}  // namespace

Characters charactersOfGame(const fs::path& project) {
    Characters characters;
    // ASCII has no single place of use, so the project's directory stands for it.
    for (char32_t character = ' '; character <= '~'; ++character) characters[character] = {project};
    for (const char* directory : {"Classes", "resources/layouts"}) {
        for (const fs::path& file : filesBelow(project / directory)) {
            std::istringstream text(readFile(file));
            Location where{file, 1};
            // The count also advances over skipped lines, so that a reported place matches the
            // file.
            for (std::string line; std::getline(text, line); ++where.line) {
                if (mayShowNewCharacters(line)) addCharacters(line, where, characters);
            }
        }
    }
    return characters;
}

Plan planFonts(const Element& recipe, const Characters& ofGame) {
    // What is left after removing the faces and fonts is what the fonts share, such as definitions
    // their content refers to.
    Element drawing = recipe;
    std::erase_if(drawing.children,
                  [](const Element& child) { return child.name == "face" || child.name == "font"; });

    Plan plan;
    // Loads all faces before the first font is planned, so a <font> may come before its <face> in
    // the recipe.
    const Faces faces = planFaces(recipe, plan);
    for (const Element& child : recipe.children) {
        if (child.name == "font") planBitmapFont(child, faces, ofGame, drawing, plan);
    }
    return plan;
}

}  // namespace lw::bake
