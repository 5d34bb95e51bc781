// The command language of playtest (docs/playtest.md): one command a line, each answered in JSON.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Pilot.h"

namespace lw::playtest {

class Script {
public:
    /// `include` looks for its files in `directory`.
    Script(Player& player, std::filesystem::path directory)
        : mPlayer(player), mPilot(player), mDirectory(std::move(directory)) {}

    /// An object with "ok", and "error" if that is false. Nothing for a blank line or a comment.
    std::optional<Json::Value> answer(const std::string& line);

    /// The same for a command that must succeed: throws Failure with its error.
    void perform(const std::string& line);

    /// On one line.
    static std::string toText(const Json::Value& value);

private:
    class Words;

    Json::Value run(Words& words);
    void touch(Words& words);
    void together(const std::string& commands);
    void check(Words& words);
    void include(const std::string& file);

    Player& mPlayer;
    Pilot mPilot;
    std::filesystem::path mDirectory;
    int mIncludeDepth = 0;
};

}  // namespace lw::playtest
