// The least that SDL needs to show a window of the game's size: the yardstick of launch time and memory.
#include <SDL.h>

int main() {
    constexpr int kWidth = 640;
    constexpr int kHeight = 960;
    constexpr Uint32 kFrameMs = 16;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    while (!SDL_QuitRequested()) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(kFrameMs);
    }
    SDL_Quit();
}
