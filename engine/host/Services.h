// The services of the one running Engine.
#pragma once

#include <ctime>

namespace lw {

class Analytics;
class Audio;
class Director;
class FontCache;
class Input;
class Package;
class Random;
class Scheduler;
class Settings;
class SpriteFrameCache;
class TextureCache;

Analytics& analytics();
Audio& audio();
Director& director();
FontCache& fontCache();
Input& input();
Package& package();
Random& chance();
Scheduler& scheduler();
Settings& settings();
SpriteFrameCache& spriteFrameCache();
TextureCache& textureCache();

/// Seconds since 1970.
std::time_t wallClock();

}  // namespace lw
