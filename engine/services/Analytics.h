// Takes the game's analytics calls, writes the events to the log and sends nothing anywhere.
#pragma once

#include <functional>
#include <string>

namespace lw {

class Analytics {
public:
    /// The key, which may be empty, is a secret: it is neither kept nor logged.
    void start(const std::string& applicationKey, const std::string& channel);
    /// Counts the time played, for the last line of the log.
    void mainLoop(float seconds) { mSecondsPlayed += seconds; }
    void enterBackground();
    void enterForeground();
    void end();

    void startLevel(const std::string& level) { report("start " + level); }
    void finishLevel(const std::string& level) { report("finish " + level); }
    void failLevel(const std::string& level) { report("fail " + level); }

    /// Hears each level event, such as "start level3".
    std::function<void(const std::string&)> onLevelEvent;

private:
    void report(const std::string& event);

    double mSecondsPlayed = 0;
};

}  // namespace lw
