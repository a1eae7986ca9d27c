/*
 * Keeps a Box2D world in step with the records of a space and carries the results back to the
 * scene. A step brings bodies, colliders, masses and joints up to date in that order, hands over
 * velocities and forces, runs the library if something is awake, and then moves the objects,
 * parents before children. Records hold raw pointers into the world, so whatever is destroyed
 * there must be cleared in its record too. Flags such as `reshaped` and `teleported` decide how
 * much is rebuilt.
 */
#include "engine/physics2d/detail/solver.hpp"

#include "engine/core/clock.hpp"
#include "engine/physics/smoothing.hpp"
#include "engine/physics/stepping.hpp"
#include "engine/physics2d/detail/space.hpp"

namespace fb::physics2d {
namespace {

using physics::tame;

constexpr int velocityIterations = 12;
constexpr int positionIterations = 6;

b2BodyType nativeType(BodyType type) {
    constexpr std::array types{b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return types[static_cast<std::size_t>(type)];
}

b2Body* createStaticBody(b2World& world, const Frame& frame) {
    b2BodyDef definition;
    definition.position = toNative(frame.origin);
    definition.angle = frame.radians();
    return world.CreateBody(&definition);
}

/// Filled in by hand, because the library's own hull builder aborts on slivers.
b2PolygonShape nativePolygon(const Piece& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 edge = piece.corners[(i + 1) % piece.count] - piece.corners[i];
        polygon.m_vertices[i] = toNative(piece.corners[i]);
        polygon.m_normals[i] = toNative(-perpendicular(edge) / length(edge));
        polygon.m_centroid += toNative(piece.corners[i] / static_cast<float>(piece.count));
    }
    return polygon;
}

b2Fixture* createFixture(b2Body& body, const Piece& piece, Collider2D& collider) {
    // The density stays at the library's default of zero, so mass comes from `setMass`. The
    // material is read once here; a later change shows when the fixtures are made again.
    b2FixtureDef definition;
    definition.friction = std::max(tame(collider.material().friction), 0.f);
    definition.restitution = std::max(tame(collider.material().bounce), 0.f);
    definition.restitutionThreshold = tame(collider.material().bounceThreshold);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    if (piece.isDisc()) {
        b2CircleShape circle;
        circle.m_p = toNative(piece.corners[0]);
        circle.m_radius = piece.radius;
        definition.shape = &circle;
        return body.CreateFixture(&definition);
    }
    const b2PolygonShape polygon = nativePolygon(piece);
    definition.shape = &polygon;
    return body.CreateFixture(&definition);
}

Collider2D& colliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the library keeps its user data as an integer.
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

void setMass(b2Body& body, float mass, const Balance& balance) {
    // The library takes the inertia about the origin and subtracts this again; rounding must leave something over.
    const float shift = dot(balance.centre, balance.centre);
    // With the centre at (3, 4) the shift is 25, so a spread below 0.00025 is raised to that. For
    // a mass of 2 and a spread of 1 the library gets 52 and takes off 50.
    const float inertiaPerMass = std::max(balance.inertiaPerMass, 1e-5f * shift);
    const b2MassData data{mass, toNative(balance.centre), mass * (inertiaPerMass + shift)};
    body.SetMassData(&data);
}

Vec2 freeAxes(const Body2D& body) {
    return body.isDynamic() ? Vec2{!body.freeze().x, !body.freeze().y} : Vec2{1};
}

} // namespace

Solver::Solver(Space& space)
    : space_(space),
      world_(toNative(space.gravity)),
      ground_(createStaticBody(world_, {})),
      joints_(space, space.joints_, world_, *ground_) {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    // The solver may be made long after the colliders have settled, so each is flagged to get its
    // fixtures at the first step.
    for (auto& [id, record] : space_.colliders_) {
        record.reshaped = true;
        space_.markMoved(record);
    }
}

Solver::~Solver() {
    // The world frees its bodies and fixtures itself, but the collider records outlive it and must
    // not keep the pointers.
    for (auto& [id, record] : space_.colliders_) {
        record.ownNative = nullptr;
        record.fixtures.clear();
    }
}

void Solver::remove(BodyRecord& record) {
    if (!record.native) return;
    // Fixtures and rail go before the body. Destroying a body frees what hangs on it, which would
    // leave the collider records and the rail pointing at freed memory.
    for (ColliderRecord* collider : record.colliders) remove(*collider);
    if (record.rail) world_.DestroyJoint(std::exchange(record.rail, nullptr));
    world_.DestroyBody(std::exchange(record.native, nullptr));
    --bodyCount_;
}

void Solver::remove(ColliderRecord& record) {
    for (b2Fixture* fixture : record.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    record.fixtures.clear();
    if (record.ownNative) world_.DestroyBody(std::exchange(record.ownNative, nullptr));
}

bool Solver::step() {
    mirrorScene();
    std::vector<Departure> departures;
    bool anyAwake = false;
    for (auto& [id, record] : space_.bodies_) {
        if (!record.native) continue;
        drive(record);
        departures.push_back({&record, physics::depthOf(record.body->object()), frameOf(*record.native)});
        anyAwake = anyAwake || record.native->IsAwake();
    }
    if (anyAwake) world_.Step(clock::fixedDelta, velocityIterations, positionIterations);

    // Parents first, since moving one carries its children along.
    std::ranges::sort(departures, {}, [](const Departure& d) { return std::pair{d.depth, d.record->body->id()}; });
    for (const Departure& departure : departures) arrive(departure);
    joints_.readBack();
    return anyAwake;
}

void Solver::mirrorScene() {
    const bool newGravity = world_.GetGravity() != toNative(space_.gravity);
    world_.SetGravity(toNative(space_.gravity));
    // Bodies come before colliders, whose fixtures need the owner's native body. Masses come after
    // both, since destroying a fixture makes the library reset the mass data.
    for (auto& [id, record] : space_.bodies_) mirror(record);
    for (ColliderRecord* record : space_.movedColliders()) mirror(*record);
    for (auto& [id, record] : space_.bodies_) {
        // New gravity goes through `configure` as well, because that lists the body as disturbed
        // and so wakes a sleeper that would not feel the change.
        if (record.native && (newGravity || record.reshaped || record.body->reconfigured_)) configure(record);
    }
    joints_.mirror();
    if (disturbed_.empty()) return;

    // Left to itself the library looks for new pairs only after solving, which lets a changed body sink for a step.
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
    for (b2Body* body : std::exchange(disturbed_, {})) {
        body->SetAwake(true);
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
        for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }
}

void Solver::mirror(BodyRecord& record) {
    if (!record.takesPart()) {
        remove(record);
        record.body->force_ = {0, 0};
        record.body->torque_ = 0;
    } else if (!record.native) {
        // Starts out static; `reshaped` makes `configure` give it its real type, mass and rail in
        // the same pass.
        record.native = createStaticBody(world_, record.frame);
        record.reshaped = true;
        ++bodyCount_;
    } else if (record.teleported) {
        const float angle = nearestTurn(record.frame.radians(), record.native->GetAngle());
        record.native->SetTransform(toNative(record.frame.origin), angle);
        // The old rail is anchored in the world where the body stood and would drag it back.
        layRail(record);
        disturbed_.push_back(record.native);
    }
    if (!std::exchange(record.teleported, false)) return;
    for (ColliderRecord* collider : record.colliders) {
        // A collider that sweeps because of its continuous body starts anew where it was put, so a
        // jump does not touch what lies between. One that is swept itself keeps its earlier place.
        if (!collider->collider->isSwept()) collider->earlierPieces = collider->worldPieces;
    }
}

void Solver::mirror(ColliderRecord& record) {
    const bool reshaped = std::exchange(record.reshaped, false);
    const bool isSolid = !record.collider->isTrigger() && !record.worldPieces.empty();
    if (reshaped || !isSolid) remove(record);
    if (!isSolid) return;

    // Fixtures lie in the frame of their body, so a plain move needs just a new transform here,
    // and nothing under an owner, whose body has been moved already.
    if (record.ownNative) record.ownNative->SetTransform(toNative(record.frame.origin), record.frame.radians());
    if (!record.owner && !record.ownNative) record.ownNative = createStaticBody(world_, record.frame);
    if (record.ownNative) disturbed_.push_back(record.ownNative);
    if (!record.fixtures.empty()) return;
    // An owner has a native body by now: `worldPieces` is filled only while the owner takes part,
    // and the bodies that do were mirrored first.
    b2Body& native = record.owner ? *record.owner->native : *record.ownNative;
    for (const Piece& piece : record.shape.pieces) {
        record.fixtures.push_back(createFixture(native, piece, *record.collider));
    }
}

void Solver::configure(BodyRecord& record) {
    Body2D& body = *record.body;
    b2Body& native = *record.native;
    // Changing the type or the fixed rotation makes the library recompute the mass from the
    // fixtures, so `setMass` comes after both. The rail follows, as it is anchored at the centre
    // of mass.
    native.SetType(nativeType(body.type()));
    native.SetFixedRotation(body.freeze().rotation);
    native.SetBullet(body.isContinuous());
    if (body.isDynamic()) setMass(native, body.mass(), space_.balanceOf(body));
    layRail(record);
    disturbed_.push_back(&native);
    record.reshaped = false;
    body.reconfigured_ = false;
}

void Solver::layRail(BodyRecord& record) {
    if (record.rail) world_.DestroyJoint(std::exchange(record.rail, nullptr));
    const Vec2 axes = freeAxes(*record.body);
    // With both axes frozen, a pin at the centre of mass leaves turning alone. With one frozen, a
    // wheel joint lets the body turn and slide along the other: freezing x gives the axis (0, 1).
    if (axes == Vec2{0}) {
        b2RevoluteJointDef pin;
        pin.Initialize(ground_, record.native, record.native->GetWorldCenter());
        record.rail = world_.CreateJoint(&pin);
    } else if (axes != Vec2{1}) {
        b2WheelJointDef slot;
        slot.Initialize(ground_, record.native, record.native->GetWorldCenter(), toNative(axes));
        record.rail = world_.CreateJoint(&slot);
    }
}

void Solver::drive(BodyRecord& record) {
    const Body2D& body = *record.body;
    b2Body& native = *record.native;
    const float turn = radians(body.angularVelocity_) * clock::fixedDelta;
    const float spin = body.isDynamic() && body.freeze().rotation ? 0 : turn / clock::fixedDelta;
    Vec2 velocity = body.velocity_;
    if (body.positionGoal_) {
        // The goal is for the body's origin, while the library moves the centre of mass. For an
        // unturned body at (0, 0) with its centre at (0, 1), a goal of (1, 0) and a quarter turn
        // in the step take the centre to (0, 0), so the velocity points straight down.
        const Frame goal = Frame::at(*body.positionGoal_, native.GetAngle() + spin * clock::fixedDelta);
        const Vec2 centreGoal = goal.toWorld(fromNative(native.GetLocalCenter()));
        velocity = (centreGoal - fromNative(native.GetWorldCenter())) / clock::fixedDelta;
    }
    velocity *= freeAxes(body);

    // Setting a velocity keeps a body from falling asleep, so only a real change is passed on.
    if (velocity != fromNative(native.GetLinearVelocity())) native.SetLinearVelocity(toNative(velocity));
    // The spin has been through degrees and back, so tiny differences are let pass. For a wanted
    // spin of zero the tolerance is zero too, and what spin remains is stopped.
    if (std::abs(spin - native.GetAngularVelocity()) > 1e-6f * std::abs(spin)) native.SetAngularVelocity(spin);
    // Gravity, linear damping and forces would bend the velocity worked out to reach a goal, so
    // they are off while there is one.
    native.SetGravityScale(body.positionGoal_ ? 0 : tame(body.gravityScale()));
    native.SetLinearDamping(body.positionGoal_ ? 0 : std::max(tame(body.linearDamping()), 0.f));
    native.SetAngularDamping(std::max(tame(body.angularDamping()), 0.f));
    if (body.positionGoal_) native.SetAwake(true);
    if (body.force_ != Vec2{0} && !body.positionGoal_) native.ApplyForceToCenter(toNative(body.force_), true);
    if (body.torque_ != 0) native.ApplyTorque(body.torque_, true);
}

void Solver::arrive(const Departure& departure) {
    Body2D& body = *departure.record->body;
    b2Body& native = *departure.record->native;
    if (!body.isDynamic() && body.positionGoal_) {
        // The library caps the way that a body covers in one step, but nothing may hold back a kinematic one.
        native.SetTransform(toNative(*body.positionGoal_), native.GetAngle());
    }
    if (!body.positionGoal_) body.velocity_ = fromNative(native.GetLinearVelocity()) * freeAxes(body);
    body.angularVelocity_ = degrees(native.GetAngularVelocity());
    body.force_ = {0, 0};
    body.torque_ = 0;
    body.positionGoal_.reset();
    moveObject(departure);
}

void Solver::moveObject(const Departure& departure) {
    BodyRecord& record = *departure.record;
    Object& object = record.body->object();
    const Frame frame = frameOf(*record.native);
    // A dynamic body keeps its place when the body above it moves; any other rides along.
    const bool carriedOff = record.body->isDynamic() && frameOf(object) != record.frame;
    // A body that merely rides along leaves here. The space's next refresh finds its frame changed
    // and marks it teleported, and the native body then follows.
    if (frame == departure.frame && !carriedOff) return;

    const auto before = physics::LocalPose::of(object);
    if (carriedOff || frame.origin != departure.frame.origin) putAt(object, frame.origin);
    if (carriedOff || frame.right != departure.frame.right) turnTo(object, frame.right);
    // Read back from the object, so that the next refresh finds the same frame and does not take
    // the solver's own move for a teleport.
    record.frame = frameOf(object);
    if (record.body->options_.smoothed) physics::noteStepped(object, before);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return colliderOf(a).mayMeet(colliderOf(b));
}

// Runs for touching solid pairs before the solver changes their velocities, so the touch carries
// the speed of the approach.
void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const auto velocityOf = [&](b2Fixture* fixture) {
        return fromNative(fixture->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    };
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // The library's normal points from A to B; negated, it points toward A, the first collider
    // handed to `confirm`.
    physics::Touch<Vec2> touch{.pointCount = contact->GetManifold()->pointCount,
                               .normal = -fromNative(manifold.normal),
                               .relativeVelocity = velocityOf(b) - velocityOf(a)};
    for (int i = 0; i < touch.pointCount; ++i) touch.points[i] = fromNative(manifold.points[i]);
    space_.contacts.confirm(colliderOf(a), colliderOf(b), touch);
}

} // namespace fb::physics2d
