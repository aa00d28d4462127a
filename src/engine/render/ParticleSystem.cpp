/*
 * Emits, moves and draws short-lived sprites. `Begin` releases the burst and starts steady
 * emission, `Update` ages the particles and adds those due, and `Draw` stamps each with its size
 * and opacity for its age. Starting or emitting wakes the component, and `Update` lets it rest
 * once emission has stopped and no particle is left.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

// A limit for each system; `Emit` drops whatever part of its count would exceed it.
constexpr std::size_t MostParticles = 600;

// One sequence with a fixed seed serves all systems, so an extra draw in one changes what the
// others get.
RandomSource chance(1);

float Within(Vec2 range)
{
    return chance.Range(range.x, range.y);
}

} // namespace

VANTOR_COMPONENT(ParticleSystem);

void ParticleSystem::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(sprites, color, colors, additive, playOnEnable, worldSpace, burst, rate, duration, area, lifetime,
                  speed, direction, size, rotation, spin, gravity, drag, sizeOverLife, alphaOverLife);
}

void ParticleSystem::Play()
{
    GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop()
{
    // Particles already out live on to their end; `Clear` is what removes them.
    GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear()
{
    GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Begin()
{
    WakeUp();
    emitting = rate > 0;
    // Restarts the clock and the fraction owed but keeps living particles, so replaying adds to
    // them.
    elapsed = owed = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count)
{
    if (count > 0)
        WakeUp();
    for (int i = 0; i < count && particles.size() < MostParticles && GetNode().IsActiveInHierarchy(); ++i) {
        // Spreads the starts about the node's origin, not from a corner of the area.
        const Vec2 start = area * Vec2{chance.Value() - 0.5f, chance.Value() - 0.5f};
        particles.push_back({
            .position = worldSpace ? GetNode().ToWorld()(start) : start,
            .velocity = Vec2::FromAngle(Within(direction)) * Within(speed),
            .size = Within(size),
            .rotation = Within(rotation),
            .spin = Within(spin),
            .lifetime = Within(lifetime),
            .age = 0,
            .color = colors.empty() ? Color() : colors[chance.Range(0, static_cast<int>(colors.size()))],
            .sprite = chance.Range(0, static_cast<int>(sprites.size())),
        });
    }
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    emitting = false;
    particles.clear();
}

void ParticleSystem::Update()
{
    const float step = Time::Delta;
    for (Particle& particle : particles) {
        // The clamp stops strong drag on a long frame from reversing the velocity.
        particle.velocity = particle.velocity * Clamp01(1 - drag * step) + gravity * step;
        particle.position += particle.velocity * step;
        particle.rotation += particle.spin * step;
        particle.age += step;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) {
        // Resting earlier would freeze the particles still in the air.
        if (particles.empty())
            Rest();
        return;
    }
    // Carries the fraction over: at a rate of 20 and steps of 0.016, 0.32 is owed each frame, so
    // the fourth emits one and keeps 0.28.
    const int due = SaturatingCast<int>(owed += rate * step);
    owed -= static_cast<float>(due);
    Emit(due);
    // A duration of zero or less emits until stopped.
    emitting = duration <= 0 || (elapsed += step) < duration;
}

void ParticleSystem::Draw(Painter& painter)
{
    if (worldSpace)
        painter.UseWorldSpace();
    const Sprite none;
    for (const Particle& particle : particles) {
        // An index outside the list, as when there are no sprites, falls back to a plain
        // rectangle.
        const Sprite& sprite = particle.sprite < std::ssize(sprites) ? sprites[particle.sprite] : none;
        const float life = particle.age / particle.lifetime;
        // The particle's size is its width; the height follows the sprite's proportions.
        const Vec2 shape{1, sprite ? sprite->size.y / sprite->size.x : 1};
        const Vec2 half = shape * (particle.size * sizeOverLife.Evaluate(life) / 2);
        const Color tint = particle.color * color * Color().WithAlpha(alphaOverLife.Evaluate(life));
        painter.Stamp(sprite, {particle.position - half, particle.position + half}, tint, particle.rotation, additive);
    }
}

} // namespace vantor
