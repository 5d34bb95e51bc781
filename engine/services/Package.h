// The directory of baked resources. A name is looked up under each search path, then at the root.
// Whatever is missing or malformed is logged once and counted; the caller goes on without it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace lw {

class Package {
public:
    /// The package that belongs to this program: `resources` beside it or, once installed, in
    /// `../share/<applicationName>`. Throws std::runtime_error if there is none.
    static std::string findRoot(const std::string& applicationName);

    /// The name of a file in the same directory as `file`.
    static std::string beside(const std::string& file, const std::string& name);

    explicit Package(std::string root) : mRoot(std::move(root)) {}

    void setSearchPaths(std::vector<std::string> paths);

    /// The file's path, or an empty one if it is missing.
    const std::string& locate(const std::string& file);

    /// Hands the file's content to `read`. False if the file is missing or `read` throws a ParseError.
    bool parse(const std::string& file, const std::function<void(const std::string&)>& read);

    void reportMissing(const std::string& what);
    void reportMalformed(const std::string& file, const std::string& why);
    /// Everything reported so far.
    const std::set<std::string>& missing() const { return mMissing; }

private:
    std::string mRoot;
    std::vector<std::string> mSearchPaths;
    std::unordered_map<std::string, std::string> mLocated;
    std::set<std::string> mMissing;
};

}  // namespace lw
