/*
 * Reads a particle file into a set of rules, then emits, moves and draws particles by them. The
 * constructor starts the system only when the file gave a picture. Each update first moves and
 * ages the particles in the air, then drops the expired ones and emits those that have fallen due.
 * Drawing changes nothing: it derives size and shade from the share of its life that a particle
 * has spent.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>

#include "core/Parse.h"
#include "host/Services.h"
#include "render/Renderer.h"
#include "scene/Scheduler.h"
#include "services/Package.h"
#include "services/PropertyList.h"

namespace lw {
namespace {

// Bounds both the opening burst and the number of particles in the air.
constexpr std::size_t kMostParticles = 2000;

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : mRandom(static_cast<std::uint32_t>(scheduler().stepCount() + liveCount())) {
    const bool read =
        package().parse(file, [this](const std::string& text) { readRules(PropertyList(text)); });
    // Without rules or a picture no update is scheduled and mEmitting stays false, so the node
    // idles and draws nothing.
    if (!read || !mRules.picture) return;
    resetSystem();
    scheduleUpdate();
}

void ParticleSystem::readRules(const PropertyList& file) {
    // Pairs a key with its twin: "speed" is the mean and "speedVariance" the spread. Either one
    // defaults to 0.
    const auto range = [&file](const std::string& key) {
        return Range{file.number(key, 0), file.number(key + "Variance", 0)};
    };
    // The burst is clamped while still a float, before the cast to int: 5000 becomes 2000 and -3
    // becomes 0.
    Rules rules{.picture = SpriteFrame::ofFile(file.text("texture")),
                .blend = file.flag("additive") ? Blend::Additive : Blend::Normal,
                .burst = static_cast<int>(std::clamp<float>(file.number("burst", 0), 0, kMostParticles)),
                .rate = file.number("rate", 0),
                .duration = file.number("duration", 0),
                .x = range("x"),
                .y = range("y"),
                .radius = range("radius"),
                .life = range("life"),
                .angle = range("angle"),
                .speed = range("speed"),
                .startSize = range("startSize"),
                .endSize = range("endSize"),
                .rotation = range("rotation"),
                .spin = range("spin"),
                .gravity = {file.number("gravityX", 0), file.number("gravityY", 0)},
                .drag = file.number("drag", 0),
                .facesMotion = file.flag("facesMotion")};
    const std::string colors = file.text("colors");
    for (const std::string_view word : split(colors, ' ')) {
        const auto [color, alpha] = parseColor(word);
        rules.shades.push_back({color, alpha});
    }
    // shadeAt takes the number of shades minus one, which would wrap around if there were none.
    if (rules.shades.empty()) throw ParseError("\"colors\" is empty");
    setPosition({file.number("positionX", 0), file.number("positionY", 0)});
    // Assigned last, so a ParseError thrown above leaves the default rules, which have no picture.
    mRules = std::move(rules);
}

void ParticleSystem::resetSystem() {
    mParticles.clear();
    mElapsed = 0;
    // Drops the fraction of a particle still owed, so that a restart does not inherit it.
    mOwed = 0;
    mEmitting = true;
    for (int i = 0; i < mRules.burst; ++i) emit();
}

float ParticleSystem::pick(Range range) {
    // A mean of 10 with a variance of 3 gives values from 7 to 13, spread evenly.
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(mRandom);
}

void ParticleSystem::emit() {
    const float angle = toRadians(pick(mRules.angle));
    // One direction serves both the starting offset and the velocity, so with positive radius and
    // speed a particle starts on a ring and flies outwards. The lower bound on life keeps draw
    // from dividing by zero.
    const Point direction{std::cos(angle), std::sin(angle)};
    mParticles.push_back({.position = Point{pick(mRules.x), pick(mRules.y)} + direction * pick(mRules.radius),
                          .velocity = direction * pick(mRules.speed),
                          .age = 0,
                          .life = std::max(pick(mRules.life), 0.01f),
                          .startSize = pick(mRules.startSize),
                          .endSize = pick(mRules.endSize),
                          .rotation = pick(mRules.rotation),
                          .spin = pick(mRules.spin)});
}

void ParticleSystem::update(float seconds) {
    // The exponential makes drag independent of the step's length: two half steps keep as much
    // speed as one whole step.
    const float speedKept = std::exp(-mRules.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.velocity = particle.velocity * speedKept + mRules.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Runs before the next draw, so the progress computed there stays below 1 for particles that
    // have been updated.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });

    mElapsed += seconds;
    // A duration of 0 means that emission has no end of its own.
    if (mRules.duration > 0 && mElapsed > mRules.duration) mEmitting = false;
    if (!mEmitting) return;
    // Fractions carry over. At a rate of 90 and steps of 1/60 s, 1.5 are owed: one is emitted now
    // and two in the next step.
    mOwed += mRules.rate * seconds;
    while (mOwed >= 1 && mParticles.size() < kMostParticles) {
        emit();
        mOwed -= 1;
    }
}

ParticleSystem::Shade ParticleSystem::shadeAt(float progress) const {
    // With three shades and a progress of 0.75, place is 1.5: halfway from the second shade to the
    // third. With a single shade both ends are that shade.
    const std::size_t last = mRules.shades.size() - 1;
    const float place = progress * static_cast<float>(last);
    const auto index = std::min(static_cast<std::size_t>(place), last);
    const Shade& from = mRules.shades[index];
    const Shade& to = mRules.shades[std::min(index + 1, last)];
    const float t = place - static_cast<float>(index);
    return {mix(from.color, to.color, t), mix(from.alpha, to.alpha, t)};
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) const {
    if (!mRules.picture) return;
    const SpriteFrame& picture = *mRules.picture;
    // One unit wide, with the height in proportion, so the particle's size becomes its width: a 64
    // by 32 picture at size 20 covers 20 by 10.
    const Rect place = Rect::around({}, {1, picture.size().height / picture.size().width});
    for (const Particle& particle : mParticles) {
        const float progress = particle.age / particle.life;
        const float angle = mRules.facesMotion ? std::atan2(particle.velocity.y, particle.velocity.x)
                                               : -toRadians(particle.rotation);
        // Holds rotation and size in one vector. The transform's second axis is the same vector
        // turned by a right angle, which keeps the picture's proportions.
        const Point axis =
            Point{std::cos(angle), std::sin(angle)} * mix(particle.startSize, particle.endSize, progress);
        const Shade shade = shadeAt(progress);
        const DrawState own{state.toWorld * Transform{axis, {-axis.y, axis.x}, particle.position},
                            state.opacity * shade.alpha, state.brightness};
        renderer.draw(picture.texture(), picture.pixels(), place, own, shade.color, mRules.blend);
    }
}

}  // namespace lw
