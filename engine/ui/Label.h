// Text on the stage, anchored at its centre: BitmapLabel in a bitmap font, TextLabel in a TrueType font.
#pragma once

#include <string>

#include "scene/Node.h"
#include "ui/Fonts.h"

namespace lw {

enum class Alignment { Left, Center, Right };

class Label : public Node {
public:
    const std::string& text() const { return mText; }
    /// Costs nothing if the text is the same.
    void setText(const std::string& text);

    /// How the lines stand within the label. Centred at first.
    void setAlignment(Alignment alignment);

    /// Wraps the text at this width and hangs it from the top of this height. Where one is 0, the label
    /// is as large as its text.
    void setDimensions(Size dimensions);

    /// Shrinks the whole label, text and dimensions, so that its text is no wider than `width`. At 0 it
    /// keeps its size.
    void setMaxWidth(float width);

    /// The box that the text fills, in the label's own space. It can outgrow the dimensions.
    Rect extent() const { return mExtent; }

protected:
    Label(Font* font, const std::string& text);
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void typeset();

    RefPtr<Font> mFont;
    std::string mText;
    Alignment mAlignment = Alignment::Center;
    Size mDimensions;
    float mMaxWidth = 0;
    Rect mExtent;
    std::vector<Font::Piece> mPieces;
};

class BitmapLabel : public Label {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }

    BitmapLabel(const std::string& text, const std::string& fontFile);
};

class TextLabel : public Label {
public:
    static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize) {
        return make<TextLabel>(text, fontName, fontSize);
    }

    TextLabel(const std::string& text, const std::string& fontName, float fontSize);
};

}  // namespace lw
