// The hit and explosion particles of a battle. There is one system of each type: playing it again cuts it
// off and restarts it at the new point.
#pragma once

#include <array>
#include <vector>

#include "scene/ParticleSystem.h"

namespace lw::game {

class Effects : public Node {
public:
    /// `Explosion` is the three before it together.
    enum class HIT_TYPE { HitSpark, HitWave, ExplosionCore, BombWave, BombFog, Explosion };

    static Effects* create() { return make<Effects>(); }

    void play(Point point, HIT_TYPE type);
    /// Lets the particles in the air live on.
    void stop(HIT_TYPE type);
    /// A beaten boss's burst: blasts that run across a body of `body` round `point` for half a second, then a
    /// ring of fire. It has systems of its own and changes nothing else.
    void burst(Point point, Size body);

    Effects();

private:
    ParticleSystem* systemOf(HIT_TYPE type) const;
    void createParticle(HIT_TYPE type, Point point);

    static void start(ParticleSystem& system, Point point, float scale);

    std::array<RefPtr<ParticleSystem>, static_cast<std::size_t>(HIT_TYPE::Explosion)> mSystems;
    std::vector<RefPtr<ParticleSystem>> mBurstSystems;  // in the order of the burst's parts
};

}  // namespace lw::game
