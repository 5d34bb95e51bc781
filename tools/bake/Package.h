// Brings the package directory up to date with the least work.
//
// Sources are first turned into a plan: a list of outputs, each with a key that digests everything it depends
// on. Only outputs whose key changed are written. The slow steps behind them, a rendered picture or a
// synthesised sound, are ingredients, which a cache keeps under keys of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"
#include "System.h"

namespace lw::bake {

using Key = std::uint64_t;

// Raise this when the baker comes to make something different of the same source.
constexpr Key kBakerVersion = 1;

// The key of `bytes` following whatever `before` stands for.
Key digest(std::string_view bytes, Key before = kBakerVersion);

// The effort of whatever takes seconds.
constexpr double kGreatEffort = 1e7;

struct Ingredient {
    Key key = 0;
    Location source;
    double effort = 0;  // in pixels or their like; the heaviest start first
    std::function<std::string()> make;
};

struct Output {
    std::string path;  // within the package
    Key key = 0;
    Location source;
    std::vector<Ingredient> ingredients;
    // Makes the file's bytes from those of the ingredients.
    std::function<std::string(const std::vector<std::string>&)> assemble;
    std::vector<std::string> frames;  // of a sheet's property list
};

using Plan = std::vector<Output>;

Output outputOfBytes(std::string path, Location source, std::string bytes);
Output outputOfIngredient(std::string path, Ingredient ingredient);

class Cache {
public:
    explicit Cache(fs::path directory) : mDirectory(std::move(directory)) {}

    // Makes whichever of these are missing, on all cores, and returns how many were.
    int stock(std::vector<const Ingredient*> ingredients) const;
    std::string fetch(const Ingredient& ingredient) const;
    // Removes old entries that `plan` has no use for.
    void prune(const Plan& plan) const;

private:
    fs::path fileOf(const Ingredient& ingredient) const;

    fs::path mDirectory;
};

struct Report {
    int ingredientsMade = 0;
    std::vector<std::string> written;
    std::vector<std::string> removed;
};

// Afterwards `package` holds the plan's outputs and nothing else. Their keys are noted in a file beside it.
Report updatePackage(const fs::path& package, const Plan& plan, const Cache& cache);

}  // namespace lw::bake
