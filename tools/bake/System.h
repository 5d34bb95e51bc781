// What the baker needs of the operating system: files, other programs and all the cores.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

// Makes the directory if need be. A reader sees the old content or the new, never a part.
void writeFile(const fs::path& file, std::string_view bytes);

// Every file below `directory`, sorted, without hidden ones. A missing directory has none.
std::vector<fs::path> filesBelow(const fs::path& directory);

// A fresh directory that goes away with this object.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    fs::path operator/(const fs::path& name) const { return mPath / name; }

private:
    fs::path mPath;
};

// Runs a program, with no shell between, and returns its standard output. Throws if it does not succeed.
// `settings`, each NAME=value, are added to its environment.
std::string run(std::vector<std::string> command, std::string_view input = {},
                std::vector<std::string> settings = {});

// Calls `work` for each index below `count`, on all cores. Failures are gathered and thrown as one.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace lw::bake
