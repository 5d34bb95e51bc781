/*
 * Gathers all that resources/ holds into one Plan, a list of outputs. Drawings come first, either
 * loose or gathered into sheets, then fonts, music and sound effects. Particles and layouts come
 * last, because their checks look names up in the plan and find just what was added before.
 * Particles precede layouts, so a layout can name a particle file.
 */
#include "Baker.h"

#include <map>

#include "Documents.h"
#include "Fonts.h"
#include "Sheet.h"
#include "Sound.h"
#include "Template.h"

namespace lw::bake {
namespace {

template <typename Item>
void append(std::vector<Item>& list, std::vector<Item> more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The files below `directory` with this extension, apart from those in parts/, which are only included.
std::vector<fs::path> sourcesIn(const fs::path& directory, std::string_view extension) {
    // Compares the first step of the relative path, so a folder called parts further down is kept.
    std::vector<fs::path> files = filesBelow(directory);
    std::erase_if(files, [&](const fs::path& file) {
        return file.extension() != extension || *file.lexically_relative(directory).begin() == "parts";
    });
    return files;
}

Plan planArt(const fs::path& resources) {
    const fs::path art = resources / "art";
    std::vector<fs::path> drawings = sourcesIn(art, ".svg");
    // The palette is included by the drawings and is not one itself.
    std::erase(drawings, art / "palette.svg");
    std::vector<std::vector<Picture>> pictures(drawings.size());
    // Each call fills its own slot, so no lock is needed and the plan's order doesn't depend on
    // which drawing finishes first.
    inParallel(drawings.size(),
               [&](std::size_t i) { pictures[i] = picturesOf(expandWithPalette(drawings[i], resources)); });

    Plan plan;
    std::map<fs::path, std::vector<Picture>> sheets;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const fs::path directory = drawings[i].lexically_relative(art).parent_path();
        // The folder directly around a drawing decides. Those in Hero/knight.sheet/ become frames
        // of one sheet, planned as Hero/knight; a drawing elsewhere gives loose pictures.
        if (directory.extension() == ".sheet") {
            append(sheets[directory], std::move(pictures[i]));
        } else {
            for (const Picture& picture : pictures[i]) plan.push_back(planLoosePicture(directory, picture));
        }
    }
    // The map is sorted by path, which keeps the order of the sheets steady.
    for (const auto& [directory, frames] : sheets) {
        append(plan, planSheet(directory.parent_path() / directory.stem(), {art / directory}, frames));
    }
    return plan;
}

// Adds the documents below `directory` to the plan, and then checks them: they may name one another.
void planDocuments(const fs::path& directory, std::string_view extension, const fs::path& destination,
                   void (*check)(const Element&, const Plan&), Plan& plan) {
    const std::vector<fs::path> files = sourcesIn(directory, extension);
    std::vector<Element> documents(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        documents[i] = expandWithPalette(files[i], directory.parent_path());
        // Of the palette, a document has use only for the colours.
        std::erase_if(documents[i].children, [](const Element& child) { return child.name == "defs"; });
    });
    // All documents join the plan before the first check, as a check may look for one that comes
    // later. This loop runs alone because it grows the shared plan; the checks can run side by
    // side because they just read it.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Folders are kept: with the destination Particles, a/b.plist becomes Particles/a/b.plist.
        plan.push_back(outputOfBytes(destination / files[i].lexically_relative(directory), {files[i]},
                                     documents[i].xml()));
    }
    inParallel(files.size(), [&](std::size_t i) { check(documents[i], plan); });
}

}  // namespace

Plan planPackage(const fs::path& project) {
    const fs::path resources = project / "resources";
    Plan plan = planArt(resources);
    for (const fs::path& recipe : sourcesIn(resources / "fonts", ".xml")) {
        append(plan, planFonts(expandWithPalette(recipe, resources), charactersOfGame(project)));
    }
    for (const fs::path& score : sourcesIn(resources / "music", ".abc")) plan.push_back(planMusic(score));
    for (const fs::path& recipe : sourcesIn(resources / "sounds", ".xml")) {
        append(plan, planEffects("music" / recipe.stem(), expandTemplate(recipe, resources)));
    }
    planDocuments(resources / "particles", ".plist", "Particles", checkParticles, plan);
    planDocuments(resources / "layouts", ".ccbi", "Published-iOS", checkLayout, plan);
    return plan;
}

}  // namespace lw::bake
