// A program that runs in a real window with the probe (programs/Probe.h) in it. Its log joins ours.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "programs/Probe.h"

union SDL_Event;

namespace lw::bench {

class Process {
public:
    /// Returns when the first frame has been shown. `variables` are NAME=VALUE, on top of our own.
    Process(std::vector<std::string> command, std::vector<std::string> variables);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Of the first frame, counted from the start of the program.
    FrameStamp launch() const { return mLaunch; }
    /// The most memory that it has had resident since this was last asked.
    double takePeakMegabytes();

    /// Lets it run for `seconds` as the game counts them, which leaves out long stalls. Returns the frames,
    /// beginning with the one before.
    std::vector<FrameStamp> run(double seconds);

    /// In pixels from the top left.
    void click(Point location);
    /// Returns the frames that it still shows before it stands still.
    std::vector<FrameStamp> loseFocus();

private:
    FrameStamp nextFrame();
    void send(const SDL_Event& event);

    std::string mName;
    pid_t mId = 0;
    int mSocket = -1;
    FrameStamp mLaunch{};
    FrameStamp mLastFrame{};
};

}  // namespace lw::bench
