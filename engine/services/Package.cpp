/*
 * Finds resource files below one root directory and hands their content to parsers. Lookups,
 * including failed ones, are remembered until the search paths change. Problems go into one set,
 * which keeps each from being logged twice.
 */
#include "services/Package.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "core/Parse.h"

namespace lw {

namespace fs = std::filesystem;

std::string Package::findRoot(const std::string& applicationName) {
    std::error_code error;
    // On Linux this link names the running executable, so the result does not depend on the
    // working directory.
    const fs::path programDirectory = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path built = programDirectory / "resources";
    const fs::path installed = programDirectory.parent_path() / "share" / applicationName;
    for (const fs::path& root : {built, installed}) {
        if (fs::is_directory(root, error) && !fs::is_empty(root, error)) return root;
    }
    throw std::runtime_error(formatted("the resource package is missing: it belongs in %s", built.string()));
}

std::string Package::beside(const std::string& file, const std::string& name) {
    return fs::path(file).replace_filename(name);
}

void Package::setSearchPaths(std::vector<std::string> paths) {
    mSearchPaths = std::move(paths);
    // Remembered results, misses too, hold only for the old paths. This also invalidates the
    // references that locate has returned.
    mLocated.clear();
}

const std::string& Package::locate(const std::string& file) {
    // Inserts an empty path first, which stays as the record of a miss. Later insertions leave
    // references to it valid.
    const auto [entry, isNew] = mLocated.try_emplace(file);
    std::string& found = entry->second;
    if (!isNew) return found;

    const auto isUnder = [&](const fs::path& directory) {
        std::error_code error;
        if (fs::is_regular_file(directory / file, error)) found = directory / file;
        return !found.empty();
    };
    for (const std::string& path : mSearchPaths) {
        if (isUnder(fs::path(mRoot) / path)) return found;
    }
    if (!isUnder(mRoot)) reportMissing(file);
    return found;
}

bool Package::parse(const std::string& file, const std::function<void(const std::string&)>& read) {
    const std::string& path = locate(file);
    if (path.empty()) return false;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    try {
        read(content.str());
        return true;
    } catch (const ParseError& error) {
        reportMalformed(file, error.what());
        return false;
    }
}

void Package::reportMissing(const std::string& what) {
    if (mMissing.insert(what).second) logLine("missing resource: %s", what);
}

void Package::reportMalformed(const std::string& file, const std::string& why) {
    // Shares its set with reportMissing, so a file already reported there is not logged again.
    if (mMissing.insert(file).second) logLine("malformed resource: %s: %s", file, why);
}

}  // namespace lw
