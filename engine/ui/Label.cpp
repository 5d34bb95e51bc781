/*
 * Lays text out into placed pieces of texture when something that shapes it changes, so that
 * draw() merely replays them. typeset() breaks the text, measures it, sets the content size,
 * places each line and shrinks the result last. It starts from the unshrunk text and dimensions
 * each time, so repeated shrinking does not add up. Without a font it does nothing, and the label
 * draws nothing.
 */
#include "ui/Label.h"

#include <algorithm>

#include "core/Parse.h"
#include "host/Services.h"
#include "render/Renderer.h"

namespace lw {
namespace {

float indent(Alignment alignment, float spareWidth) {
    switch (alignment) {
        case Alignment::Left: return 0;
        case Alignment::Center: return spareWidth / 2;
        case Alignment::Right: return spareWidth;
    }
    return 0;
}

}  // namespace

Label::Label(Font* font, const std::string& text) : mFont(font) {
    setAnchor({0.5f, 0.5f});
    // An empty text equals the initial mText, so nothing is typeset for it here.
    setText(text);
}

void Label::setText(const std::string& text) {
    if (text == mText) return;
    mText = text;
    typeset();
}

void Label::setAlignment(Alignment alignment) {
    if (std::exchange(mAlignment, alignment) != alignment) typeset();
}

void Label::setDimensions(Size dimensions) {
    mDimensions = dimensions;
    typeset();
}

void Label::setMaxWidth(float width) {
    if (std::exchange(mMaxWidth, width) != width) typeset();
}

void Label::typeset() {
    if (!mFont) return;
    // Must outlive `lines`, which are views into it.
    const std::u32string text = decodeUtf8(mText);
    const auto lines = breakLines(text, *mFont, mDimensions.width);

    Size filled{0, mFont->lineHeight() * static_cast<float>(lines.size())};
    for (const auto line : lines) filled.width = std::max(filled.width, mFont->widthOf(line));
    const Size size{mDimensions.width > 0 ? mDimensions.width : filled.width,
                    mDimensions.height > 0 ? mDimensions.height : filled.height};
    setContentSize(size);
    // Text hangs from the top, so y is the space left below it: 100 - 60 = 40. Text 130 high in
    // the same label gives -30 and sticks out below.
    mExtent = {indent(mAlignment, size.width - filled.width), size.height - filled.height, filled.width,
               filled.height};

    mPieces.clear();
    // Lines are placed from the top down, each one line height lower than the last.
    float bottom = size.height;
    for (const auto line : lines) {
        bottom -= mFont->lineHeight();
        const float left = indent(mAlignment, size.width - mFont->widthOf(line));
        for (Font::Piece& piece : mFont->typeset(line)) {
            piece.place.x += left;
            piece.place.y += bottom;
            mPieces.push_back(std::move(piece));
        }
    }

    if (mMaxWidth <= 0 || filled.width <= mMaxWidth) return;
    // One factor for both directions keeps the letters' shape: text 200 wide with a limit of 150
    // is scaled by 0.75, and so are its height, its places and the label.
    const float shrink = mMaxWidth / filled.width;
    const auto shrunk = [shrink](Rect rect) {
        return Rect{rect.x * shrink, rect.y * shrink, rect.width * shrink, rect.height * shrink};
    };
    setContentSize({size.width * shrink, size.height * shrink});
    mExtent = shrunk(mExtent);
    for (Font::Piece& piece : mPieces) piece.place = shrunk(piece.place);
}

void Label::draw(Renderer& renderer, const DrawState& state) const {
    for (const Font::Piece& piece : mPieces)
        renderer.draw(*piece.texture, piece.pixels, piece.place, state, color());
}

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile)
    : Label(fontCache().bitmapFont(fontFile), text) {}

TextLabel::TextLabel(const std::string& text, const std::string& fontName, float fontSize)
    : Label(fontCache().trueTypeFont(fontName, fontSize), text) {}

}  // namespace lw
