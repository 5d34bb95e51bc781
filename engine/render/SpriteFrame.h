// SpriteFrame: a named rectangle of a texture.
// SpriteFrameCache: the frames of the sheets that have been loaded, by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "render/Texture.h"

namespace lw {

class SpriteFrame : public Ref {
public:
    /// The whole of a picture file, or null if it is missing.
    static SpriteFrame* ofFile(const std::string& file);

    SpriteFrame(std::string name, Texture& texture, Rect pixels, float density)
        : mName(std::move(name)),
          mTexture(&texture),
          mPixels(pixels),
          mSize{pixels.width / density, pixels.height / density} {}

    const std::string& name() const { return mName; }
    Texture& texture() const { return *mTexture; }
    /// From the texture's top left corner.
    Rect pixels() const { return mPixels; }
    /// In design points.
    Size size() const { return mSize; }

private:
    std::string mName;
    RefPtr<Texture> mTexture;
    Rect mPixels;
    Size mSize;
};

/// A missing frame is null, and keeps its place.
using SpriteFrames = std::vector<RefPtr<SpriteFrame>>;

class SpriteFrameCache {
public:
    /// Loads a sheet by its property list, which names the texture beside it.
    void addSheet(const std::string& plistFile);
    void removeSheet(const std::string& plistFile);
    void removeUnusedFrames();
    void clear() { mFrames.clear(); }

    /// Null if no loaded sheet has it.
    SpriteFrame* frame(const std::string& name) const;
    /// The frames named by `pattern` with 1 to `count` in place of its "%d".
    SpriteFrames frames(const std::string& pattern, int count) const;

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // its path
    };

    std::unordered_map<std::string, Entry> mFrames;
};

}  // namespace lw
