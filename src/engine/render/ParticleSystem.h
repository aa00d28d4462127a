#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vantor {

/// Throws out small sprites. Each `Vec2` that is called a range holds the least and the most; in a template, one
/// number stands for both. Particles draw on their own chance, never on the game's.
class ParticleSystem final : public Graphic {
public:
    std::vector<Sprite> sprites;
    /// Each particle takes one of these, times the system's own colour.
    std::vector<Color> colors;
    bool additive = false;
    bool playOnEnable = false;
    /// Particles stay where they are when the node moves.
    bool worldSpace = false;

    /// Particles at the start, and then each second.
    int burst = 0;
    float rate = 0;
    /// Seconds for which the rate holds; 0 is for ever.
    float duration = 0;
    /// The size of the rectangle in which they appear.
    Vec2 area;

    // Ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed{100, 100};
    /// Degrees anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 size{32, 32};
    Vec2 rotation{0, 360};
    Vec2 spin;

    Vec2 gravity;
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    /// Over a particle's life, from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0, 0}, {0.08f, 1}, {0.6f, 1}, {1, 0}}};

    /// These three also act on the systems below the node.
    void Play();
    /// Lets the particles that are out live on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void Expose(Bindings& bindings) override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
        Color color;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Begin();

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace vantor
