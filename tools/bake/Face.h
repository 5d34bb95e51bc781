// An installed TrueType face, found through fontconfig, and the outlines of its glyphs.
#pragma once

#include <memory>
#include <string>

#include "System.h"

struct stbtt_fontinfo;

namespace lw::bake {

// Lengths from the pen's place on the baseline; y grows downwards.
struct GlyphMetrics {
    double left = 0, top = 0, right = 0, bottom = 0;
    double advance = 0;
};

class Face {
public:
    explicit Face(const std::string& family);
    ~Face();

    const fs::path& file() const { return mFile; }
    const std::string& bytes() const { return mBytes; }

    bool has(char32_t character) const;
    // `size` is the length of the em.
    GlyphMetrics metrics(char32_t character, double size) const;
    std::string svgPath(char32_t character, double size) const;

private:
    double scale(double size) const;

    fs::path mFile;
    std::string mBytes;
    std::unique_ptr<stbtt_fontinfo> mInfo;
};

}  // namespace lw::bake
