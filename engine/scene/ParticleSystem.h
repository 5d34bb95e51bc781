// A cloud of small pictures thrown out by the rules of a particle file (docs/layouts.md lists its keys).
// It starts by itself, has no size, and its particles move with the node.
#pragma once

#include <random>
#include <string>

#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace lw {

class PropertyList;

class ParticleSystem : public Node {
public:
    /// A missing or malformed file gives a system that shows nothing.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }

    /// Stops emitting. The particles in the air live on.
    void stopSystem() { mEmitting = false; }
    /// Drops every particle and starts from the beginning.
    void resetSystem();
    std::size_t particleCount() const { return mParticles.size(); }

    explicit ParticleSystem(const std::string& file);

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    struct Shade {
        Color color;
        float alpha = 1;
    };
    struct Rules {
        RefPtr<SpriteFrame> picture;
        Blend blend = Blend::Normal;
        int burst = 0;
        float rate = 0;
        float duration = 0;
        Range x, y, radius, life, angle, speed, startSize, endSize, rotation, spin;
        Point gravity;
        float drag = 0;
        bool facesMotion = false;
        std::vector<Shade> shades;
    };
    struct Particle {
        Point position;
        Point velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void readRules(const PropertyList& file);
    float pick(Range range);
    void emit();
    Shade shadeAt(float progress) const;

    Rules mRules;
    std::vector<Particle> mParticles;
    std::minstd_rand mRandom;  // its own, so that a change to an effect never changes a battle
    float mElapsed = 0;
    float mOwed = 0;  // particles due but not yet emitted
    bool mEmitting = false;
};

}  // namespace lw
