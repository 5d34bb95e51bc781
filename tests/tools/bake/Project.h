// A small project in a scratch directory, for the real baker to work on.
#pragma once

#include <gmock/gmock.h>

#include "Baker.h"
#include "Image.h"

namespace lw::bake {

class Project {
public:
    // Every project starts with a palette, so {red} has a value in any test. A test may overwrite
    // the file to change it.
    Project() { write("art/palette.svg", R"(<svg><let red="#f00"/></svg>)"); }

    fs::path root() const { return mScratch / "project"; }
    fs::path resources() const { return root() / "resources"; }
    fs::path baked(const fs::path& name) const { return mScratch / "package" / name; }

    void write(const fs::path& name, std::string_view text) const { writeFile(resources() / name, text); }
    // Plans afresh from the sources as they are now, but keeps package and cache between calls, so
    // a second bake has only the changes to do.
    Report bake() const {
        return updatePackage(mScratch / "package", planPackage(root()), Cache(mScratch / "cache"));
    }
    Image picture(const fs::path& name) const { return Image::decode(readFile(baked(name))); }

private:
    ScratchDirectory mScratch;
};

// For a callable that throws a SourceError whose text contains `message`.
inline auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<SourceError>(testing::HasSubstr(message));
}

}  // namespace lw::bake
