// Fonts turn a line of text into pieces of texture. A bitmap font has a picture of each character; a
// TrueType font is named in the package's fonts/faces.plist. A character that a font lacks is reported
// and left out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace lw {

class Font : public Ref {
public:
    struct Piece {
        RefPtr<Texture> texture;
        Rect pixels;
        Rect place;  // from the bottom left of the line
    };

    virtual float lineHeight() const = 0;
    virtual float widthOf(std::u32string_view line) = 0;
    virtual std::vector<Piece> typeset(std::u32string_view line) = 0;
};

class FontCache {
public:
    // Null if the font is missing or malformed.
    Font* bitmapFont(const std::string& file);
    Font* trueTypeFont(const std::string& name, float size);

    void clear() { mFonts.clear(); }

private:
    std::map<std::string, RefPtr<Font>> mFonts;
};

/// Breaks text at its line feeds and, if `width` is above 0, wherever a line would grow wider: at a blank
/// or between Chinese characters, but never before closing punctuation.
std::vector<std::u32string_view> breakLines(std::u32string_view text, Font& font, float width);

}  // namespace lw
