#include "Baker.h"

#include <map>

#include "Sheet.h"

namespace lw::bake {
namespace {

template <typename Item>
void append(std::vector<Item>& list, std::vector<Item> more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The files below `directory` with this extension, apart from those in parts/, which are only included.
std::vector<fs::path> sourcesIn(const fs::path& directory, std::string_view extension) {
    std::vector<fs::path> files = filesBelow(directory);
    std::erase_if(files, [&](const fs::path& file) {
        return file.extension() != extension || *file.lexically_relative(directory).begin() == "parts";
    });
    return files;
}

Plan planArt(const fs::path& resources) {
    const fs::path art = resources / "art";
    std::vector<fs::path> drawings = sourcesIn(art, ".svg");
    std::erase(drawings, art / "palette.svg");
    std::vector<std::vector<Picture>> pictures(drawings.size());
    inParallel(drawings.size(),
               [&](std::size_t i) { pictures[i] = picturesOf(expandWithPalette(drawings[i], resources)); });

    Plan plan;
    std::map<fs::path, std::vector<Picture>> sheets;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const fs::path directory = drawings[i].lexically_relative(art).parent_path();
        if (directory.extension() == ".sheet") {
            append(sheets[directory], std::move(pictures[i]));
        } else {
            for (const Picture& picture : pictures[i]) plan.push_back(planLoosePicture(directory, picture));
        }
    }
    for (const auto& [directory, frames] : sheets) {
        append(plan, planSheet(directory.parent_path() / directory.stem(), {art / directory}, frames));
    }
    return plan;
}

}  // namespace

Plan planPackage(const fs::path& project) {
    const fs::path resources = project / "resources";
    return planArt(resources);
}

}  // namespace lw::bake
