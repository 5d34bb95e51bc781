/*
 * Loads fonts through a cache and has them measure and typeset single lines, which breakLines()
 * cuts from longer text. Both kinds of font work in pixels inside and divide by a density to give
 * design points. BitmapFont yields one piece for each glyph from a shared page, while TrueTypeFont
 * yields one texture for the whole line, painted later. In both, measuring and typesetting leave
 * out the same missing characters, so widths used for wrapping match what is drawn.
 */
#include "ui/Fonts.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "core/Log.h"
#include "core/Parse.h"
#include "host/Services.h"
#include "services/Package.h"
#include "services/PropertyList.h"

namespace lw {
namespace {

constexpr const char* kFacesFile = "fonts/faces.plist";

void reportMissingGlyph(char32_t character, const std::string& font) {
    package().reportMissing(formatted("the character \"%s\" in %s", encodeUtf8({&character, 1}), font));
}

/// One line of a BMFont text file: a word, then key=value pairs.
class FontRecord {
public:
    // The words are views into `line`, so the text that is being parsed must outlive the record.
    explicit FontRecord(std::string_view line) : mWords(split(line, ' ')) {}

    bool is(std::string_view kind) const { return mWords.front() == kind; }
    float number(std::string_view key) const { return parseNumber(text(key)); }
    std::string_view text(std::string_view key) const {
        for (const std::string_view word : mWords) {
            const auto pair = split(word, '=');
            if (pair.size() != 2 || pair[0] != key) continue;
            // Takes the quotes off a quoted value: "a.png" has 7 characters with them, and the 5
            // from index 1 are kept.
            return pair[1].size() > 2 && pair[1].starts_with('"') ? pair[1].substr(1, pair[1].size() - 2)
                                                                  : pair[1];
        }
        throw ParseError(formatted("a \"%s\" line lacks \"%s\"", mWords.front(), key));
    }

private:
    std::vector<std::string_view> mWords;
};

class BitmapFont : public Font {
public:
    explicit BitmapFont(std::string file) : mFile(std::move(file)) {}

    // Lines of other kinds are passed over. A later page line replaces the earlier page, and a
    // repeated id replaces the earlier glyph.
    void read(std::string_view text) {
        for (const std::string_view line : split(text, '\n')) {
            const FontRecord record(line);
            if (record.is("common")) {
                mLinePixels = record.number("lineHeight");
            } else if (record.is("page")) {
                // The page's name is taken relative to the font file, not to the package's root.
                mPage = textureCache().load(Package::beside(mFile, std::string(record.text("file"))));
            } else if (record.is("char")) {
                mGlyphs[static_cast<int>(record.number("id"))] = {
                    {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                    {record.number("xoffset"), record.number("yoffset")},
                    record.number("xadvance")};
            }
        }
        // The other methods divide by the page's density without a check, so a font must not come
        // into use without a page.
        if (!mPage || mLinePixels <= 0) throw ParseError("the font has no page or no line height");
    }

    float lineHeight() const override { return mLinePixels / mPage->density(); }

    float widthOf(std::u32string_view line) override {
        float pixels = 0;
        for (const char32_t character : line) {
            if (const Glyph* glyph = find(character)) pixels += glyph->advance;
        }
        return pixels / mPage->density();
    }

    std::vector<Piece> typeset(std::u32string_view line) override {
        const float scale = 1 / mPage->density();
        std::vector<Piece> pieces;
        float pen = 0;
        for (const char32_t character : line) {
            const Glyph* glyph = find(character);
            if (!glyph) continue;
            const auto& [pixels, offset, advance] = *glyph;
            // The file measures down from the top of the line, a piece's place up from its bottom.
            // With a line of 40 pixels, an offset of 6 and a glyph 24 high, the bottom lies at 40
            // - 6 - 24 = 10.
            const float bottom = mLinePixels - offset.y - pixels.height;
            pieces.push_back(
                {mPage,
                 pixels,
                 {(pen + offset.x) * scale, bottom * scale, pixels.width * scale, pixels.height * scale}});
            // The pen moves by the advance, not by the picture's width, so neighbouring glyphs may
            // overlap or stand apart.
            pen += advance;
        }
        return pieces;
    }

private:
    struct Glyph {
        Rect pixels;
        Point offset;  // of its top left from the pen at the top of the line, downwards
        float advance;
    };

    const Glyph* find(char32_t character) const {
        const auto found = mGlyphs.find(character);
        if (found != mGlyphs.end()) return &found->second;
        reportMissingGlyph(character, mFile);
        return nullptr;
    }

    std::string mFile;
    RefPtr<Texture> mPage;
    float mLinePixels = 0;
    std::unordered_map<char32_t, Glyph> mGlyphs;
};

class TrueTypeFont : public Font {
public:
    static TrueTypeFont* open(const std::string& file, float size) {
        const std::string& path = package().locate(file);
        if (path.empty()) return nullptr;
        // Each font holds one count: the destructor gives it back, or the failure path below does
        // if the face does not open.
        TTF_Init();  // counts its calls
        if (TTF_Font* face = TTF_OpenFont(path.c_str(), static_cast<int>(size * kDensity)))
            return make<TrueTypeFont>(file, face);
        package().reportMalformed(file, TTF_GetError());
        TTF_Quit();
        return nullptr;
    }

    TrueTypeFont(std::string file, TTF_Font* face) : mFile(std::move(file)), mFace(face) {}
    ~TrueTypeFont() override {
        TTF_CloseFont(mFace);
        TTF_Quit();
    }

    float lineHeight() const override { return static_cast<float>(TTF_FontLineSkip(mFace)) / kDensity; }
    float widthOf(std::u32string_view line) override { return pixelSizeOf(printable(line)).width / kDensity; }

    std::vector<Piece> typeset(std::u32string_view line) override {
        const std::string text = printable(line);
        const Size pixels = pixelSizeOf(text);
        if (pixels.width == 0) return {};
        // The painting is deferred until the texture asks for its surface, which can be after the
        // cache has dropped this font. The captured RefPtr keeps the face open until then, and the
        // text is captured by value because the local one is gone.
        const auto paint = [font = RefPtr(this), text] {
            return Surface(TTF_RenderUTF8_Blended(font->mFace, text.c_str(), {255, 255, 255, 255}));
        };
        auto* texture = make<Texture>(mFile, pixels, kDensity, std::async(std::launch::deferred, paint));
        const Size size{pixels.width / kDensity, pixels.height / kDensity};
        // Hangs the text from the top of the line: with a line skip of 50 pixels and a text 46
        // high, it starts (50 - 46) / 2 = 2 points above the line's bottom.
        return {{texture, Rect::of(pixels), {0, lineHeight() - size.height, size.width, size.height}}};
    }

private:
    // Twice the design size keeps text sharp in a large window.
    static constexpr float kDensity = 2;

    // Both widthOf() and typeset() filter through here, so that a character the face lacks neither
    // takes up width nor is painted.
    std::string printable(std::u32string_view line) const {
        std::u32string known;
        for (const char32_t character : line) {
            if (TTF_GlyphIsProvided32(mFace, character)) {
                known += character;
            } else {
                reportMissingGlyph(character, mFile);
            }
        }
        return encodeUtf8(known);
    }

    Size pixelSizeOf(const std::string& text) const {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(mFace, text.c_str(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    std::string mFile;
    TTF_Font* mFace;
};

// Punctuation is tested first, as it overrides the rule for Chinese. A break may fall between 中
// and 文 or between A and 中, but not between 中 and 。 nor inside a Latin word. Blanks are left to
// the caller.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U",.!?:;)%，。！？：；、）”’》…—";
    constexpr std::u32string_view kOpening = U"(（“‘《";
    constexpr char32_t kFirstChinese = 0x2E80;
    if (kClosing.find(after) != std::u32string_view::npos ||
        kOpening.find(before) != std::u32string_view::npos)
        return false;
    return before >= kFirstChinese || after >= kFirstChinese;
}

/// How many characters of `paragraph` go on its first line.
std::size_t firstLineLength(std::u32string_view paragraph, Font& font, float width) {
    if (width <= 0 || font.widthOf(paragraph) <= width) return paragraph.size();
    // At least one character is taken even if it is too wide; with none, breakLines() would never
    // get to the end of its text.
    std::size_t fitting = 1;
    while (fitting < paragraph.size() && font.widthOf(paragraph.substr(0, fitting + 1)) <= width) ++fitting;
    if (fitting == paragraph.size()) return fitting;
    // Walks back from the widest fit to a place where a break is allowed. In "ab cd" with room for
    // four characters it starts at 4, finds no break at 4 or 3, and stops at the blank at 2, so
    // the line is "ab". `length` stays above 0 for the same reason as `fitting`.
    for (std::size_t length = fitting; length > 0; --length) {
        if (paragraph[length] == U' ' || mayBreakBetween(paragraph[length - 1], paragraph[length]))
            return length;
    }
    return fitting;  // one word longer than the line
}

}  // namespace

Font* FontCache::bitmapFont(const std::string& file) {
    // The null entry is made before loading, so a font that fails is remembered as null and not
    // tried again until clear(). Names that lead to the same located path share one font.
    const auto [entry, isNew] = mFonts.try_emplace(package().locate(file));
    if (!isNew) return entry->second;
    auto* font = make<BitmapFont>(file);
    if (package().parse(file, [font](const std::string& text) { font->read(text); })) entry->second = font;
    return entry->second;
}

Font* FontCache::trueTypeFont(const std::string& name, float size) {
    // A face is opened at one size, so the size is part of the key: "Title" at 24 and at 30 are
    // two fonts. Failures are remembered here too.
    const auto [entry, isNew] = mFonts.try_emplace(formatted("%s %g", name, size));
    if (!isNew) return entry->second;
    std::string file;
    if (package().parse(kFacesFile, [&](const std::string& text) { file = PropertyList(text).text(name); })) {
        entry->second = TrueTypeFont::open(file, size);
    }
    return entry->second;
}

// The lines are views into `text`, which the caller must keep alive while using them.
std::vector<std::u32string_view> breakLines(std::u32string_view text, Font& font, float width) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        const std::size_t length = firstLineLength(text.substr(0, text.find(U'\n')), font, width);
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
        // Takes off just one character, the one at which the line broke. "a\n\nb" therefore gives
        // "a", an empty line and "b", while a line feed at the very end adds no line.
        if (text.starts_with(U'\n') || text.starts_with(U' ')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace lw
