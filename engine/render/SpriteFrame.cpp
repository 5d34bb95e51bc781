/*
 * Makes named frames out of textures, one for a whole picture or many from a property list, and
 * keeps the latter in one map shared by the sheets. addSheet files a frame by name together with
 * the located path of its sheet, and removeSheet drops the entries with that path. A lookup goes
 * by name alone and returns a plain pointer to a frame that the cache owns.
 */
#include "render/SpriteFrame.h"

#include "core/Log.h"
#include "core/Parse.h"
#include "host/Services.h"
#include "services/Package.h"
#include "services/PropertyList.h"

namespace lw {

SpriteFrame* SpriteFrame::ofFile(const std::string& file) {
    Texture* texture = textureCache().load(file);
    return texture ? make<SpriteFrame>(file, *texture, Rect::of(texture->pixelSize()), texture->density())
                   : nullptr;
}

void SpriteFrameCache::addSheet(const std::string& plistFile) {
    package().parse(plistFile, [&](const std::string& text) {
        const PropertyList sheet(text);
        Texture* texture = textureCache().load(Package::beside(plistFile, sheet.text("texture")));
        if (!texture) return;

        const PropertyList frames = sheet.dictionary("frames");
        for (const std::string& name : frames.keys()) {
            const PropertyList frame = frames.dictionary(name);
            const Rect pixels{frame.number("x"), frame.number("y"), frame.number("width"),
                              frame.number("height")};
            const float density = frame.number("density", 1);
            const Rect whole = Rect::of(texture->pixelSize());
            // The frame's constructor divides by density, so zero must not get through. A bad
            // frame throws out of the loop: those filed before it stay in the map, those after it
            // are not added.
            if (density <= 0 || pixels.width <= 0 || pixels.height <= 0 ||
                !whole.contains({pixels.x, pixels.y}) || !whole.contains({pixels.right(), pixels.top()})) {
                throw ParseError(formatted("the frame \"%s\" is not on the sheet", name));
            }
            // A name that an earlier sheet used is taken over, sheet path included, so removing
            // the earlier sheet then leaves this frame in place.
            mFrames[name] = {make<SpriteFrame>(name, *texture, pixels, density), package().locate(plistFile)};
        }
    });
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    const std::string& path = package().locate(plistFile);
    std::erase_if(mFrames, [&path](const auto& entry) { return entry.second.sheet == path; });
}

void SpriteFrameCache::removeUnusedFrames() {
    std::erase_if(mFrames, [](const auto& entry) { return !entry.second.frame->isShared(); });
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
    const auto found = mFrames.find(name);
    if (found != mFrames.end()) return found->second.frame;
    package().reportMissing(name);
    return nullptr;
}

SpriteFrames SpriteFrameCache::frames(const std::string& pattern, int count) const {
    SpriteFrames reel;
    for (int number = 1; number <= count; ++number) reel.emplace_back(frame(formatted(pattern, number)));
    return reel;
}

}  // namespace lw
