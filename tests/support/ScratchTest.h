// The fixture of tests that need an empty directory of their own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lw {

class ScratchTest : public testing::Test {
protected:
    ScratchTest() {
        std::string pattern = std::filesystem::temp_directory_path() / "engine-test-XXXXXX";
        mDirectory = mkdtemp(pattern.data());
    }
    ~ScratchTest() override { std::filesystem::remove_all(mDirectory); }

    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(mDirectory / name, std::ios::binary) << content;
    }

    std::filesystem::path mDirectory;
};

}  // namespace lw
