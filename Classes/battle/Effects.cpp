#include "battle/Effects.h"

#include "core/Log.h"

namespace lw::game {
namespace {

/// In the order of the types.
constexpr const char* kFiles[] = {"Particles/hit_verdax.plist", "Particles/hitWave_verdax.plist",
                                  "Particles/blowUp_core.plist", "Particles/blowUp_bombWave.plist",
                                  "Particles/blowUp_bombFog.plist"};

/// A system stands this far above the point it is played at. The particle files aim as far down again.
constexpr Point kLift{0, 35};

}  // namespace

Effects::Effects() {
    logLine("Effects");
    for (std::size_t type = 0; type < mSystems.size(); ++type) {
        mSystems[type] = ParticleSystem::create(kFiles[type]);
        mSystems[type]->setVisible(false);  // a new system starts by itself
        addChild(mSystems[type]);
    }
}

void Effects::play(Point point, HIT_TYPE type, float scale) {
    if (type != HIT_TYPE::Explosion) return createParticle(type, point, scale);
    for (const HIT_TYPE part : {HIT_TYPE::ExplosionCore, HIT_TYPE::BombWave, HIT_TYPE::BombFog}) {
        createParticle(part, point, scale);
    }
}

void Effects::stop(HIT_TYPE type) {
    if (ParticleSystem* system = systemOf(type)) system->stopSystem();
}

void Effects::createParticle(HIT_TYPE type, Point point, float scale) {
    ParticleSystem* system = systemOf(type);
    if (!system) return;
    system->setVisible(true);
    // The files aim down by the lift, which grows with the system.
    system->setScale(scale);
    system->setPosition(point + kLift * scale);
    system->resetSystem();
}

ParticleSystem* Effects::systemOf(HIT_TYPE type) const {
    const auto index = static_cast<std::size_t>(type);
    if (index < mSystems.size()) return mSystems[index];
    logLine("in Effects::play， type err %d", static_cast<int>(type));
    return nullptr;
}

}  // namespace lw::game
