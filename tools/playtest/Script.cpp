/*
 * Runs text commands against a Player and answers each with JSON. answer() wraps a line in Words,
 * and run() looks up the first word and lets that command take its own arguments off the front.
 * Helpers complain by throwing, which answer() turns into a reply with "ok" false. perform() turns
 * such a reply back into a Failure, so that a list or an included file stops at its first failing
 * command.
 */
#include "Script.h"

#include <json/writer.h>

#include <fstream>
#include <map>
#include <sstream>

#include "Player.h"
#include "Report.h"
#include "Stage.h"
#include "WayHome.h"
#include "core/Log.h"
#include "core/Parse.h"
#include "data/GameData.h"
#include "host/Services.h"
#include "layout/Clip.h"
#include "scene/Director.h"
#include "services/Settings.h"

namespace lw::playtest {
namespace {

using game::GameData;

// Stops a file that includes itself before the recursion can exhaust the stack.
constexpr int kDeepestInclude = 8;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw Failure(complaint);
}

Json::Value getSetting(int key) {
    if (settings().holdsBool(GameData::keyText(key))) return GameData::getBoolDataByKey(key);
    return GameData::getStringDataByKey(key);
}

void setSetting(int key, const std::string& value) {
    // Only these two exact words are stored as a bool; "True" or "1" is saved as a string.
    if (value == "true" || value == "false") return GameData::saveBoolDataByKey(key, value == "true");
    GameData::saveDataByKeyValue(key, value);
}

void expectSetting(int key, const std::string& wanted) {
    // A bool becomes "true" or "false" here, so both kinds of setting compare as text.
    const std::string held = getSetting(key).asString();
    require(held == wanted, formatted("setting %d is \"%s\", not \"%s\"", key, held, wanted));
}

}  // namespace

/// The words of one line, taken from the front.
class Script::Words {
public:
    explicit Words(const std::string& line) : mLine(line) {}

    bool atEnd() { return (mLine >> std::ws).eof(); }
    void expectEnd() { require(atEnd(), "too many arguments"); }

    std::string word() {
        std::string next;
        require(static_cast<bool>(mLine >> next), "an argument is missing");
        return next;
    }
    std::string last() {
        std::string next = word();
        expectEnd();
        return next;
    }
    /// The rest of the line, blanks included.
    std::string rest() {
        // With nothing left this gives an empty string and no complaint, so `set 3` stores an
        // empty value.
        std::string text;
        std::getline(mLine >> std::ws, text);
        // For text without a last visible character, npos + 1 wraps to 0 and everything is erased.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    float seconds() {
        // A time has to be the last argument, so `wait 2 3` fails before any step runs.
        const float number = parseNumber(last());
        require(number >= 0, "a time cannot be negative");
        return number;
    }
    Point point() {
        const float x = parseLength(word(), director().winSize().width);
        return {x, parseLength(word(), director().winSize().height)};
    }
    int key() {
        const float number = parseNumber(word());
        // The range is checked before the cast, and a fraction such as 2.5 is refused instead of
        // being cut to 2.
        require(number >= 0 && number < static_cast<int>(game::kSaveKeyCount) && number == std::floor(number),
                "there is no such setting");
        return static_cast<int>(number);
    }

private:
    std::istringstream mLine;
};

std::string Script::toText(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    // No indentation keeps a reply on one line. `check` compares against this very text, so the
    // style is part of what scripts rely on: a third reads 0.33, and a string keeps its quotes.
    style["indentation"] = "";
    style["emitUTF8"] = true;
    style["precision"] = 2;
    style["precisionType"] = "decimal";
    return Json::writeString(style, value);
}

std::optional<Json::Value> Script::answer(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return std::nullopt;
    Json::Value reply;
    try {
        Words words(line);
        reply = run(words);
        reply["ok"] = true;
    } catch (const std::runtime_error& error) {
        // run() threw before its result was assigned, so a failed reply holds only "ok" and
        // "error".
        reply["ok"] = false;
        reply["error"] = formatted("%s: %s", line.substr(first), error.what());
    }
    return reply;
}

void Script::perform(const std::string& line) {
    const auto reply = answer(line);
    if (reply && !(*reply)["ok"].asBool()) throw Failure((*reply)["error"].asString());
}

Json::Value Script::run(Words& words) {
    Json::Value reply(Json::objectValue);
    // Built anew for each command, because the entries refer to this call's words and reply.
    const std::map<std::string, std::function<void()>> commands = {
        {"wait", [&] { mPlayer.wait(words.seconds()); }},
        {"until",
         [&] {
             const std::string className = words.word();
             mPlayer.until(className, words.seconds());
         }},
        {"touch", [&] { touch(words); }},
        {"tap", [&] { mPlayer.tap(words.point()); }},
        {"drag",
         [&] {
             // Read in a statement of its own: as two arguments of one call, the points could be
             // taken off the line in either order.
             const Point from = words.point();
             mPlayer.drag(from, words.point());
         }},
        {"press", [&] { mPlayer.press(words.last()); }},
        {"key",
         [&] {
             const std::string name = words.last();
             require(name == "back" || name == "menu", "the keys are back and menu");
             mPlayer.pressKey(name == "back" ? Key::Back : Key::Menu);
         }},
        {"background", [&] { mPlayer.background(); }},
        {"foreground", [&] { mPlayer.foreground(); }},
        {"together", [&] { together(words.rest()); }},
        {"home", [&] { goHome(mPlayer); }},
        {"restart", [&] { mPlayer.restart(); }},
        {"set",
         [&] {
             const int key = words.key();
             setSetting(key, words.rest());
         }},
        {"get", [&] { reply["value"] = getSetting(words.key()); }},
        {"expect",
         [&] {
             const int key = words.key();
             expectSetting(key, words.rest());
         }},
        {"check", [&] { check(words); }},
        {"see", [&] { require(findLabel(words.rest()), "no visible label says that"); }},
        {"absent", [&] { require(!isOnStage(words.last()), "it is on the stage"); }},
        {"pilot",
         [&] {
             const Flight flight = mPilot.fly(words.seconds());
             reply["steps"] = flight.steps;
             reply["outcome"] = nameOf(flight.outcome);
             reply["hits"] = flight.hits;
         }},
        {"tree", [&] { reply["nodes"] = describeTree(); }},
        {"state", [&] { reply = describeState(mPlayer); }},
        {"shot", [&] { mPlayer.shot(words.rest()); }},
        {"include", [&] { include(words.last()); }},
    };
    const auto command = commands.find(words.word());
    require(command != commands.end(), "there is no such command");
    command->second();
    // Commands that read their end with last() or seconds() refuse surplus words before acting.
    // For the others the complaint comes afterwards: `tap 10 20 30` taps, then fails.
    words.expectEnd();
    return reply;
}

void Script::touch(Words& words) {
    const std::string phase = words.word();
    const Point location = words.point();
    if (phase == "down") return mPlayer.touchDown(location);
    if (phase == "move") return mPlayer.touchMove(location);
    require(phase == "up", "a touch goes down, moves or goes up");
    mPlayer.touchUp(location);
}

void Script::together(const std::string& commands) {
    mPlayer.together([&] {
        std::istringstream list(commands);
        // Empty pieces, as after a closing semicolon, get no answer and are passed over.
        for (std::string command; std::getline(list, command, ';');) perform(command);
    });
}

void Script::check(Words& words) {
    // This takes the recorded sounds and level events whichever field is asked for, so a later
    // `check` or `state` sees only newer ones.
    const Json::Value state = describeState(mPlayer);
    const std::string field = words.word();
    require(state.isMember(field), "the state has no such field");
    const std::string held = toText(state[field]);
    require(held == words.rest(), "it is " + held);
}

void Script::include(const std::string& file) {
    std::ifstream lines(mDirectory / file);
    require(lines.is_open(), "cannot read it");
    require(mIncludeDepth < kDeepestInclude, "includes are nested too deeply");

    // The inner script starts from the included file's own directory, so nested includes are found
    // relative to the file that names them.
    Script inner(mPlayer, (mDirectory / file).parent_path());
    inner.mIncludeDepth = mIncludeDepth + 1;
    // Each level puts its own line in front of the error, as in "include a.txt: tap 10: an
    // argument is missing".
    for (std::string line; std::getline(lines, line);) inner.perform(line);
}

}  // namespace lw::playtest
