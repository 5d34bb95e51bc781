/*
 * Starts a program with the probe preloaded and talks to it over one socket: frame stamps come in,
 * SDL events go out. The constructor waits for the first stamp. Each stamp is read by `nextFrame`,
 * which keeps it in `mLastFrame`, where the next `run` begins. Stamps that nobody has read yet
 * queue in the socket, so they still count in the next call.
 */
#include "Process.h"

#include <SDL.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include "core/Log.h"
#include "core/Step.h"
#include "host/FramePacer.h"

namespace lw::bench {
namespace {

constexpr timeval kPatience{.tv_sec = 20};  // for the next frame

/// Ends in null.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    // The extra element stays null and ends the list. The others point into `words`, which must
    // stay alive and unchanged meanwhile.
    std::vector<char*> pointers(words.size() + 1);
    std::ranges::transform(words, pointers.begin(), [](std::string& word) { return word.data(); });
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> variables)
    : mName(command.at(0)) {
    // Ours come before the inherited ones, because glibc's getenv takes the first match.
    variables.emplace_back("LD_PRELOAD=" PROBE_LIBRARY);
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);

    int ends[2];
    // Packets keep their boundaries, so a stamp or an event is never read in halves. Both ends
    // close in the child; only the copies made by dup2 stay open there.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket");
    mSocket = ends[0];
    setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int file : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&files, ends[1], file);

    const double started = secondsOn(CLOCK_MONOTONIC);
    const int error = posix_spawn(&mId, mName.c_str(), &files, nullptr, pointersTo(command).data(),
                                  pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&files);
    // With our copy closed, a read reports the end of the program at once instead of waiting for
    // the timeout.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + mName);
    mLaunch = nextFrame();
    // Only the launch is made relative; `mLastFrame` keeps the clock's own time, to compare with
    // later frames.
    mLaunch.shown -= started;
}

Process::~Process() {
    kill(mId, SIGTERM);
    waitpid(mId, nullptr, 0);
    close(mSocket);
}

double Process::takePeakMegabytes() {
    constexpr int kResetPeak = 5;
    std::ifstream status(formatted("/proc/%d/status", mId));
    // If the label is not there, the stream fails and the check below throws.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    std::ofstream reset(formatted("/proc/%d/clear_refs", mId));
    if (!status || !(reset << kResetPeak << std::flush))
        throw std::runtime_error("cannot read the memory of " + mName);
    return kibibytes * 1024 / 1e6;
}

FrameStamp Process::nextFrame() {
    if (read(mSocket, &mLastFrame, sizeof mLastFrame) != sizeof mLastFrame)
        throw std::runtime_error(mName + " has ended, or lost the focus: see the log");
    return mLastFrame;
}

std::vector<FrameStamp> Process::run(double seconds) {
    std::vector<FrameStamp> frames{mLastFrame};
    while (seconds > 0) {
        const double before = frames.back().shown;
        frames.push_back(nextFrame());
        // A frame counts for no more than the steps that the game would make up for, so a stall
        // lengthens the run in real time. With 0 seconds, nothing is read and only the last frame
        // is returned.
        seconds -= std::min(frames.back().shown - before, FramePacer::kMostStepsAtOnce * kStepSeconds);
    }
    return frames;
}

void Process::click(Point location) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        send({.button = {.type = type,
                         .button = SDL_BUTTON_LEFT,
                         .x = static_cast<int>(location.x),
                         .y = static_cast<int>(location.y)}});
    }
}

std::vector<FrameStamp> Process::loseFocus() {
    constexpr int kStillMs = 250;
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    std::vector<FrameStamp> frames;
    // Polling first lets silence end the loop; a bare read would wait out `kPatience` and throw.
    for (pollfd socket{.fd = mSocket, .events = POLLIN}; poll(&socket, 1, kStillMs) > 0;) {
        frames.push_back(nextFrame());
        if (frames.size() > kStepsPerSecond) throw std::runtime_error(mName + " runs on in the background");
    }
    return frames;
}

void Process::send(const SDL_Event& event) {
    // Without MSG_NOSIGNAL, writing to a program that has ended would kill us with SIGPIPE before
    // we could throw.
    if (::send(mSocket, &event, sizeof event, MSG_NOSIGNAL) != sizeof event)
        throw std::runtime_error(mName + " has ended: see the log");
}

}  // namespace lw::bench
