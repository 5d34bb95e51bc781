// A temporary directory that goes, with all that is in it, when this object does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace lw::playtest {

class ScratchDirectory {
public:
    ScratchDirectory() : mPath(std::filesystem::temp_directory_path() / "lanternwing-XXXXXX") {
        if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make a directory for the save");
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace lw::playtest
