#include "battle/Effects.h"

#include "actions/Actions.h"
#include "core/Log.h"

namespace lw::game {
namespace {

constexpr const char* kCore = "Particles/blowUp_core.plist";
constexpr const char* kBloom = "Particles/blowUp_bombWave.plist";
constexpr const char* kFog = "Particles/blowUp_bombFog.plist";

/// In the order of the types.
constexpr const char* kFiles[] = {"Particles/hit_verdax.plist", "Particles/hitWave_verdax.plist", kCore,
                                  kBloom, kFog};

/// A system stands this far above the point it is played at. The particle files aim as far down again.
constexpr Point kLift{0, 35};

/// A part of a beaten boss's burst: when it starts, where on the body (a share of its half width and half
/// height from the middle), and at what size.
struct BurstPart {
    const char* file;
    float seconds;
    Point place;
    float scale;
};

constexpr const char* kRing = "Particles/bossRing.plist";
constexpr const char* kSparks = "Particles/bossSparks.plist";

/// The body gives way at once, blasts run across it, and the last and largest throws the ring.
constexpr BurstPart kBurst[] = {
    {kCore, 0, {}, 1.5f},
    {kBloom, 0, {}, 1.5f},
    {kFog, 0, {}, 1.5f},
    {kRing, 0, {}, 0.6f},
    {kCore, 0.12f, {-0.5f, 0.3f}, 1.1f},
    {kBloom, 0.12f, {-0.5f, 0.3f}, 1.1f},
    {kCore, 0.24f, {0.55f, -0.1f}, 1.2f},
    {kBloom, 0.24f, {0.55f, -0.1f}, 1.2f},
    {kCore, 0.36f, {-0.2f, -0.45f}, 1.1f},
    {kBloom, 0.36f, {-0.2f, -0.45f}, 1.1f},
    {kBloom, 0.5f, {}, 1.7f},
    {kRing, 0.5f, {}, 1.f},
    {kSparks, 0.5f, {}, 1.f},
};

}  // namespace

Effects::Effects() {
    logLine("Effects");
    for (std::size_t type = 0; type < mSystems.size(); ++type) {
        mSystems[type] = ParticleSystem::create(kFiles[type]);
        mSystems[type]->setVisible(false);  // a new system starts by itself
        addChild(mSystems[type]);
    }
    for (const BurstPart& part : kBurst) {
        ParticleSystem* system = ParticleSystem::create(part.file);
        system->setVisible(false);
        mBurstSystems.emplace_back(system);
        addChild(system);
    }
}

void Effects::play(Point point, HIT_TYPE type) {
    if (type != HIT_TYPE::Explosion) return createParticle(type, point);
    for (const HIT_TYPE part : {HIT_TYPE::ExplosionCore, HIT_TYPE::BombWave, HIT_TYPE::BombFog}) {
        createParticle(part, point);
    }
}

void Effects::burst(Point point, Size body) {
    for (std::size_t index = 0; index < mBurstSystems.size(); ++index) {
        const BurstPart& part = kBurst[index];
        ParticleSystem* system = mBurstSystems[index];
        const Point at = point + Point{part.place.x * body.width / 2, part.place.y * body.height / 2};
        system->stopAllActions();
        if (part.seconds == 0) {
            start(*system, at, part.scale);
        } else {
            system->runAction(sequence(delay(part.seconds), call(system, [system, at, scale = part.scale] {
                                           start(*system, at, scale);
                                       })));
        }
    }
}

void Effects::stop(HIT_TYPE type) {
    if (ParticleSystem* system = systemOf(type)) system->stopSystem();
}

void Effects::createParticle(HIT_TYPE type, Point point) {
    if (ParticleSystem* system = systemOf(type)) start(*system, point, 1);
}

void Effects::start(ParticleSystem& system, Point point, float scale) {
    system.setVisible(true);
    // The files aim down by the lift, which grows with the system.
    system.setScale(scale);
    system.setPosition(point + kLift * scale);
    system.resetSystem();
}

ParticleSystem* Effects::systemOf(HIT_TYPE type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index < mSystems.size()) return mSystems[index];
    logLine("in Effects::play， type err %d", static_cast<int>(type));
    return nullptr;
}

}  // namespace lw::game
