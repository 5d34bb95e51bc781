/*
 * Writes each call as a log line, and passes level events on to a listener as well.
 */
#include "services/Analytics.h"

#include "core/Log.h"

namespace lw {

void Analytics::start(const std::string& applicationKey, const std::string& channel) {
    logLine("analytics: started on channel %s, %s a key", channel,
            applicationKey.empty() ? "without" : "with");
}

void Analytics::enterBackground() {
    logLine("analytics: background after %.2f s", mSecondsPlayed);
}

void Analytics::enterForeground() {
    logLine("analytics: foreground");
}

void Analytics::end() {
    logLine("analytics: ended after %.0f s", mSecondsPlayed);
}

void Analytics::report(const std::string& event) {
    logLine("analytics: %s", event);
    // The listener is optional, and calling an empty std::function would throw. The event is
    // logged before the listener hears it.
    if (onLevelEvent) onLevelEvent(event);
}

}  // namespace lw
