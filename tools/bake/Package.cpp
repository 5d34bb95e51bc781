/*
 * Compares a plan with a ledger of the keys last written, and makes, writes or deletes what
 * differs. updatePackage drives the work: it picks the stale outputs, lets Cache::stock make the
 * ingredients that are missing, and then has writeOutput fetch and assemble them. Stocking must be
 * over before the first fetch, which merely reads a file from the cache. The ledger lies beside
 * the package directory, so removeStrays does not come across it.
 */
#include "Package.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>

namespace lw::bake {
namespace {

constexpr std::chrono::hours kUnusedEntryLife{24};

using Ledger = std::map<std::string, Key>;

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream in(file);
    Key key = 0;
    // The path runs to the end of the line and may hold spaces. A missing file gives an empty
    // ledger, which makes the outputs count as new.
    for (std::string path; std::getline(in >> key >> std::ws, path);) ledger[path] = key;
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, key] : ledger) text += fmt::format("{} {}\n", key, path);
    writeFile(file, text);
}

Ledger ledgerOf(const Plan& plan) {
    Ledger ledger;
    for (const Output& output : plan) {
        // emplace refuses a path that is already there, and the earlier output is then looked up
        // for the message.
        if (ledger.emplace(output.path, output.key).second) continue;
        const Output& first = *std::ranges::find(plan, output.path, &Output::path);
        fail(output.source, "{} is already made by {}", output.path, first.source.text());
    }
    return ledger;
}

std::vector<std::string> removeStrays(const fs::path& package, const Ledger& wanted) {
    std::vector<std::string> removed;
    for (const fs::path& file : filesBelow(package)) {
        const std::string path = file.lexically_relative(package);
        if (!wanted.contains(path) && fs::remove(file)) removed.push_back(path);
    }
    return removed;
}

void writeOutput(const fs::path& package, const Output& output, const Cache& cache) {
    std::vector<std::string> ingredients;
    for (const Ingredient& ingredient : output.ingredients) ingredients.push_back(cache.fetch(ingredient));
    blame(output.source, [&] { writeFile(package / output.path, output.assemble(ingredients)); });
}

}  // namespace

Key digest(std::string_view bytes, Key before) {
    constexpr Key kFnvPrime = 0x100000001b3;
    // The earlier key is folded and multiplied before the new hash is added, so the order of
    // chained pieces counts.
    return (before ^ (before >> 32)) * kFnvPrime + std::hash<std::string_view>()(bytes);
}

Output outputOfBytes(std::string path, Location source, std::string bytes) {
    // Taken before the bytes move into the closure below.
    const Key key = digest(bytes);
    return {.path = std::move(path),
            .key = key,
            .source = std::move(source),
            .assemble = [bytes = std::move(bytes)](const auto&) { return bytes; }};
}

Output outputOfIngredient(std::string path, Ingredient ingredient) {
    return {.path = std::move(path),
            .key = ingredient.key,
            .source = ingredient.source,
            .ingredients = {std::move(ingredient)},
            .assemble = [](const auto& ingredients) { return ingredients.front(); }};
}

int Cache::stock(std::vector<const Ingredient*> ingredients) const {
    std::set<Key> seen;
    // Of several ingredients with one key the first stays, so no two threads make the same file.
    // Those already in the cache drop out.
    std::erase_if(ingredients,
                  [&](const Ingredient* i) { return !seen.insert(i->key).second || fs::exists(fileOf(*i)); });
    // A long job started last would keep one core busy while the others idle.
    std::ranges::sort(ingredients, std::greater(), &Ingredient::effort);
    inParallel(ingredients.size(), [&](std::size_t index) {
        const Ingredient& ingredient = *ingredients[index];
        // make runs before the file is touched. If it throws, no entry appears and the next run
        // tries again.
        writeFile(fileOf(ingredient), blame(ingredient.source, ingredient.make));
    });
    return static_cast<int>(ingredients.size());
}

std::string Cache::fetch(const Ingredient& ingredient) const {
    return readFile(fileOf(ingredient));
}

void Cache::prune(const Plan& plan) const {
    std::set<fs::path> used;
    for (const Output& output : plan) {
        for (const Ingredient& ingredient : output.ingredients) used.insert(fileOf(ingredient));
    }
    // Age counts from when an entry was written, not from when it was last used.
    const auto expiry = fs::file_time_type::clock::now() - kUnusedEntryLife;
    for (const fs::path& file : filesBelow(mDirectory)) {
        std::error_code gone;  // another build directory's baker may be at work here too
        // On an error last_write_time returns the earliest possible time, which would pass for
        // expired, hence the test of the error code after it.
        if (!used.contains(file) && fs::last_write_time(file, gone) < expiry && !gone) fs::remove(file, gone);
    }
}

fs::path Cache::fileOf(const Ingredient& ingredient) const {
    return mDirectory / fmt::format("{:016x}", ingredient.key);
}

Report updatePackage(const fs::path& package, const Plan& plan, const Cache& cache) {
    const fs::path ledgerFile = package.string() + ".ledger";
    const Ledger wanted = ledgerOf(plan);
    Ledger current = readLedger(ledgerFile);

    Report report;
    std::vector<const Output*> stale;
    std::vector<const Ingredient*> ingredients;
    for (const Output& output : plan) {
        // Looking up an unknown path inserts it with key 0, and the erase below takes it out
        // again. A file deleted by hand is rewritten even though its key still fits.
        if (current[output.path] == output.key && fs::exists(package / output.path)) continue;
        current.erase(output.path);
        stale.push_back(&output);
        report.written.push_back(output.path);
        for (const Ingredient& ingredient : output.ingredients) ingredients.push_back(&ingredient);
    }

    // Struck out first: if this run is cut short, no file is left that the ledger describes wrongly.
    writeLedger(ledgerFile, current);
    report.ingredientsMade = cache.stock(ingredients);
    inParallel(stale.size(), [&](std::size_t index) { writeOutput(package, *stale[index], cache); });
    report.removed = removeStrays(package, wanted);
    writeLedger(ledgerFile, wanted);
    if (report.ingredientsMade > 0) cache.prune(plan);
    return report;
}

}  // namespace lw::bake
