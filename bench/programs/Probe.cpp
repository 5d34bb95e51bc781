/*
 * Takes the place of SDL_RenderPresent in the host program. The stamp follows the wait, so that it
 * carries the time of the simulated refresh; events come last and can only affect later frames.
 */
#include "Probe.h"

#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace lw::bench {
namespace {

void waitForRefresh() {
    const char* rate = std::getenv(kDisplayRateVariable);
    if (!rate) return;
    const double period = 1 / std::strtod(rate, nullptr);
    // Sleeps to the next multiple of the period: at 60 Hz and 1.010 s, about 6.7 ms.
    std::this_thread::sleep_for(
        std::chrono::duration<double>(period - std::fmod(secondsOn(CLOCK_MONOTONIC), period)));
}

void stampFrame() {
    const FrameStamp stamp{secondsOn(CLOCK_MONOTONIC), secondsOn(CLOCK_THREAD_CPUTIME_ID)};
    if (write(STDOUT_FILENO, &stamp, sizeof stamp) != sizeof stamp) std::_Exit(EXIT_FAILURE);
}

void handOnEvents() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    SDL_Event event;
    while (poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &event, sizeof event) == sizeof event) {
        SDL_PushEvent(&event);
    }
}

}  // namespace
}  // namespace lw::bench

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    // RTLD_NEXT skips this library and finds SDL's own function, which would otherwise be this one
    // again.
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, __func__));
    present(renderer);
    lw::bench::waitForRefresh();
    lw::bench::stampFrame();
    lw::bench::handOnEvents();
}
