/*
 * Asks fontconfig for a font file, keeps its bytes and has stb_truetype read metrics and outlines
 * from them. The parsed info points into those bytes, so they must stay unchanged for as long as
 * the face lives. Lengths leave in the caller's unit with y flipped, as fonts measure upwards.
 */
#include "Face.h"

#include <stb_truetype.h>

#include <span>

#include "Error.h"

namespace lw::bake {
namespace {

fs::path findFace(const std::string& family) {
    // fc-match always offers something, so its answer has to be checked.
    const std::string match = run({"fc-match", "--format=%{family}\n%{file}", family});
    const std::size_t lineEnd = match.find('\n');
    // A family that turns up only in the file's path, after the first line, does not count as a
    // match.
    if (match.find(family) >= lineEnd) fail("the face \"{}\" is not installed", family);
    return match.substr(lineEnd + 1);
}

}  // namespace

Face::Face(const std::string& family)
    : mFile(findFace(family)), mBytes(readFile(mFile)), mInfo(std::make_unique<stbtt_fontinfo>()) {
    const auto* data = reinterpret_cast<const unsigned char*>(mBytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(mInfo.get(), data, offset)) fail("cannot read {}", mFile.string());
}

// Defined here because deleting mInfo needs the complete stbtt_fontinfo, which the header only
// declares.
Face::~Face() = default;

bool Face::has(char32_t character) const {
    return stbtt_FindGlyphIndex(mInfo.get(), static_cast<int>(character)) != 0;
}

GlyphMetrics Face::metrics(char32_t character, double size) const {
    int left = 0, bottom = 0, right = 0, top = 0, advance = 0;
    stbtt_GetCodepointBox(mInfo.get(), static_cast<int>(character), &left, &bottom, &right, &top);
    stbtt_GetCodepointHMetrics(mInfo.get(), static_cast<int>(character), &advance, nullptr);
    const double unit = scale(size);
    return {left * unit, -top * unit, right * unit, -bottom * unit, advance * unit};
}

std::string Face::svgPath(char32_t character, double size) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(mInfo.get(), static_cast<int>(character), &vertices);
    const auto point = [unit = scale(size)](int x, int y) {
        return fmt::format("{:.2f} {:.2f} ", x * unit, -y * unit);
    };
    std::string path;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        switch (vertex.type) {
            // A move starts a new contour, so it first closes the one before; the last is closed
            // on return. A blank yields an empty path.
            case STBTT_vmove: path += path.empty() ? "M" : "ZM"; break;
            case STBTT_vline: path += "L"; break;
            case STBTT_vcurve: path += "Q" + point(vertex.cx, vertex.cy); break;
            default: path += "C" + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1);
        }
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(mInfo.get(), vertices);
    return path.empty() ? path : path + "Z";
}

double Face::scale(double size) const {
    return stbtt_ScaleForMappingEmToPixels(mInfo.get(), static_cast<float>(size));
}

}  // namespace lw::bake
