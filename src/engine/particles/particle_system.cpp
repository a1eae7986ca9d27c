/*
 * Lets particles out, moves them and removes them when their life is over. beginEmission only arms
 * an emission; lateUpdate then drives simulate, which moves and clears the old particles before
 * runEmission adds new ones through spawn. Particles are kept in the space of the emitter, the
 * nearest canvas or the world. emitterToSpace brings them into it at birth and spaceToWorld leads
 * out of it for painting, so the two have to choose the same space.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/canvas.hpp"

namespace fb {
namespace {

constexpr float prewarmStep = 0.05f;

PerRun<Random> scatter;

float pick(Range range) {
    return scatter->range(range.min, range.max);
}

template <class List>
int pickIndex(const List& list) {
    // The list of sprites may be empty; painting then does not use the index.
    return scatter->range(0, static_cast<int>(list.size()));
}

struct Departure {
    Vec3 from;
    Vec3 way;
};

Departure pickDeparture(const ParticleOptions& options) {
    const Vec2 outwards = direction(pick({0, 360}));
    // The root spreads births evenly over a disc: a quarter of the draws fall within half the
    // radius, which is a quarter of the area.
    const float reach = std::sqrt(scatter->value());
    switch (options.shape) {
    case EmitShape::Circle: return {{outwards * options.radius * reach, 0}, {outwards, 0}};
    case EmitShape::Ring: return {{outwards * options.radius, 0}, {outwards, 0}};
    case EmitShape::Sphere: {
        const Vec3 point = scatter->insideSphere();
        return {point * options.radius, normalized(point)};
    }
    case EmitShape::Fan: {
        const Vec3 share{scatter->value(), scatter->value(), scatter->value()};
        // Centred on the emitter: a box 4 wide gives x from -2 to 2.
        return {(share - 0.5f) * options.box,
                {direction(options.heading + pick({-options.spread, options.spread})), 0}};
    }
    case EmitShape::Cone: {
        // The same reach sets place and tilt, so a particle from the middle leaves along z and one
        // from the rim leans out by the full spread.
        const Vec2 tilt = direction(options.spread * reach);
        return {{outwards * options.radius * reach, 0}, {outwards * tilt.y, tilt.x}};
    }
    }
    return {};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleOptions settings) : options(std::move(settings)) {
    additive = options.additive;
    order = options.order;
}

void ParticleSystem::play() {
    for (ParticleSystem* system : object().allInChildren<ParticleSystem>()) {
        // This system starts even if it is not live; those below it have to be live.
        if (system == this || system->isLive()) system->beginEmission();
    }
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : object().allInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::emit(int count) {
    // Counts as having played, so destroyWhenDone also works for a system that is only used
    // through emit().
    hasPlayed_ = true;
    const Mat4 emitter = emitterToSpace();
    for (int made = 0; made < count; ++made) spawn(emitter);
}

bool ParticleSystem::isShownBy(const Camera& camera) const {
    return !particles_.empty() && !canvas() && Renderer::isShownBy(camera);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (options.autoPlay) beginEmission();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::lateUpdate() {
    // An empty lastPosition_ marks the first step of an emission. The first simulated step fills
    // it, so the warm-up runs once for each start, and not over particles that are still there.
    if (emitting_ && options.prewarm && !lastPosition_ && particles_.empty()) {
        for (float time = 0; time < options.life.max; time += prewarmStep) simulate(prewarmStep);
    }
    const float delta = (options.unscaled ? clock::unscaledDelta() : clock::delta()) * playbackSpeed;
    if (delta > 0 && isPlaying()) simulate(delta);
    // Without hasPlayed_, a system that waits for its first play() would destroy itself at once.
    if (options.destroyWhenDone && hasPlayed_ && !isPlaying()) object().destroy();
}

// Nothing leaves before the late step, so the emitter can still be placed after it is told to play.
void ParticleSystem::beginEmission() {
    emitting_ = true;
    hasPlayed_ = true;
    time_ = 0;
    // Keeps the first births from being strung out from where the last emission left off, and lets
    // prewarm run again.
    lastPosition_.reset();
}

void ParticleSystem::simulate(float delta) {
    // Old particles move before new ones are born, since a birth from the rate is already moved by
    // its own part of the frame.
    for (Particle& particle : particles_) move(particle, delta);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) runEmission(delta);
}

void ParticleSystem::runEmission(float delta) {
    const float before = std::exchange(time_, time_ + delta);
    emitBursts(before, time_);

    // Births are spread over the frame and along the emitter's way, so that a stream shows no clumps.
    const Mat4 emitter = emitterToSpace();
    const Vec3 position = emitter[3];
    // Leads from the present place back to the last one, and is zero in the first step.
    const Vec3 wayBack = std::exchange(lastPosition_, position).value_or(position) - position;
    const bool endless = options.duration <= 0 || options.loop;
    // Only the part of the frame within the duration counts: with a duration of 1, a step of 0.25
    // from 0.9 on pays for 0.1 seconds.
    const float due = options.rate * (endless ? delta : std::clamp(options.duration - before, 0.f, delta));
    for (owed_ += due; owed_ >= 1; owed_ -= 1) {
        Particle* particle = spawn(emitter);
        // The loop still takes 1 off owed_, so a full system does not save up births for later.
        if (!particle) continue;
        // The share of the frame since this birth. With 0.5 carried over and 4 due, the four are
        // born 0.875, 0.625, 0.375 and 0.125 of a frame ago, and 0.5 is left.
        const float earlier = (owed_ - 1) / due;
        particle->position += wayBack * earlier;
        move(*particle, delta * earlier);
    }

    if (options.loop && options.duration > 0) {
        if (time_ >= options.duration) {
            // The remainder belongs to the next round, whose bursts are let out at once: 2.1 in a
            // duration of 2 becomes 0.1. A remainder of exactly 0 leaves them to the next step.
            time_ = std::fmod(time_, options.duration);
            emitBursts(0, time_);
        }
    } else if (time_ >= options.duration && !(endless && options.rate > 0)) {
        // Past its duration, a system keeps emitting while a later burst is still to come.
        emitting_ = options.loop ||
                    std::ranges::any_of(options.laterBursts, [&](ParticleBurst burst) { return burst.time >= time_; });
    }
}

void ParticleSystem::emitBursts(float since, float until) {
    // The opening burst belongs to the window that starts at 0, so it comes once for each start or
    // round.
    if (since == 0 && until > 0) emit(options.burst);
    for (const ParticleBurst& burst : options.laterBursts) {
        // The end is left out because the next window begins there; a burst on the border would
        // otherwise leave twice.
        if (burst.time >= since && burst.time < until) emit(burst.count);
    }
}

ParticleSystem::Particle* ParticleSystem::spawn(const Mat4& emitter) {
    // The pointer returned below holds only until particles_ changes again.
    if (std::ssize(particles_) >= options.maxParticles) return nullptr;
    const Departure departure = pickDeparture(options);
    return &particles_.emplace_back(Particle{
        .position = emitter * Vec4{departure.from, 1},
        .velocity = emitter * Vec4{departure.way * pick(options.speed), 0},
        .age = 0,
        .life = std::max(pick(options.life), 1e-3f),
        .scale = std::max(length(emitter[0]), length(emitter[1])),
        .size = pick(options.size),
        .angle = pick(options.angle),
        .spin = pick(options.spin),
        .tumble = pick(options.tumble),
        .color = options.colors.empty() ? colors::white : options.colors[pickIndex(options.colors)],
        .sprite = pickIndex(options.sprites),
    });
}

void ParticleSystem::move(Particle& particle, float delta) const {
    particle.age += delta;
    // Scaled like the speed at birth, so an emitter of twice the size throws the same arc twice as
    // large.
    particle.velocity.y -= options.gravity * particle.scale * delta;
    // Dividing slows a particle without ever turning it round: a drag of 30 over 0.1 seconds
    // leaves a quarter of the speed, where subtracting would reverse it.
    particle.velocity /= 1 + options.drag * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
}

const Object* ParticleSystem::canvas() const {
    const Canvas* nearest = object().getInParents<Canvas>();
    return nearest ? &nearest->object() : nullptr;
}

Mat4 ParticleSystem::emitterToSpace() const {
    if (options.local) return Mat4{1};
    const Object* space = canvas();
    if (!space) return object().worldMatrix();

    const Vec3 origin = space->toLocal(object().position());
    Mat4 matrix{1};
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis is found as the difference of two mapped points: if the origin lands at (100,
        // 50) and the tip of x at (102, 50), the column is (2, 0, 0).
        matrix[axis] = {space->toLocal(object().toWorld(Vec3{matrix[axis]})) - origin, 0};
    }
    matrix[3] = {origin, 1};
    return matrix;
}

Mat4 ParticleSystem::spaceToWorld() const {
    const Object* space = options.local ? &object() : canvas();
    return space ? space->worldMatrix() : Mat4{1};
}

ParticleSystem& addParticles(ObjectArg parent, std::string name, ParticleOptions options) {
    return parent->addChild(std::move(name)).add<ParticleSystem>(std::move(options));
}

} // namespace fb
