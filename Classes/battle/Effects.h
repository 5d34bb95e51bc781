// The hit and explosion particles of a battle. There is one system of each type: playing it again cuts it
// off and restarts it at the new point.
#pragma once

#include <array>

#include "scene/ParticleSystem.h"

namespace lw::game {

class Effects : public Node {
public:
    /// `Explosion` is the three before it together.
    enum class HIT_TYPE { HitSpark, HitWave, ExplosionCore, BombWave, BombFog, Explosion };

    static Effects* create() { return make<Effects>(); }

    /// At `scale` times the size of a monster's; the system keeps that size until it is played again.
    void play(Point point, HIT_TYPE type, float scale = 1);
    /// Lets the particles in the air live on.
    void stop(HIT_TYPE type);

    Effects();

private:
    ParticleSystem* systemOf(HIT_TYPE type) const;
    void createParticle(HIT_TYPE type, Point point, float scale);

    std::array<RefPtr<ParticleSystem>, static_cast<std::size_t>(HIT_TYPE::Explosion)> mSystems;
};

}  // namespace lw::game
