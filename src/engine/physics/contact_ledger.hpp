#pragma once

#include "engine/physics/contacts.hpp"

#include <array>
#include <deque>
#include <map>
#include <set>

namespace fb::physics {

/// Where two colliders touch, as the first of them sees it.
template <class Vector>
struct Touch {
    std::array<Vector, 2> points{};
    int pointCount = 1;
    Vector normal{0};
    Vector relativeVelocity{0};

    Touch reversed() const { return {points, pointCount, -normal, -relativeVelocity}; }
};

/// Remembers which pairs of colliders touch, and turns the changes into enter, stay and exit.
///
/// A pair lasts until it is doubted and then not confirmed in the same step. Only what has moved is doubted, so
/// contacts outlast sleep, reshaping and whatever else the solver forgets.
template <class Collider, class Vector>
class ContactLedger {
public:
    bool has(const Collider& a, const Collider& b) const { return pairs_.contains(keyOf(a, b)); }

    bool isConfirmed(const Collider& a, const Collider& b) const {
        const auto found = pairs_.find(keyOf(a, b));
        return found != pairs_.end() && found->second.confirmedAt == step_;
    }

    void doubt(const Collider& collider) { collectKeys(collider, doubted_); }

    /// The first word on a pair in each step counts, since it has the speed of the impact.
    void confirm(Collider& a, Collider& b, const Touch<Vector>& touch) {
        if (a.id() > b.id()) return confirm(b, a, touch.reversed());
        const Key key = keyOf(a, b);
        const bool trigger = a.isTrigger() || b.isTrigger();
        if (const Pair* old = find(key); old && old->trigger != trigger) end(key);
        const auto [found, isNew] = pairs_.try_emplace(key, Pair{.a = &a, .b = &b, .trigger = trigger});
        if (isNew) {
            mirrored_.insert(mirror(key));
            begun_.push_back(key);
        }
        if (std::exchange(found->second.confirmedAt, step_) != step_) found->second.touch = touch;
    }

    /// Closes a step: exits first, then enters, then stays, each in the order in which the colliders were made.
    void report() {
        std::ranges::sort(doubted_);
        for (const Key& key : std::exchange(doubted_, {})) {
            if (const Pair* pair = find(key); pair && pair->confirmedAt != step_) end(key);
        }
        ++step_;
        reportEnded();

        const std::vector<Key> staying(heardStaying_.begin(), heardStaying_.end());
        std::ranges::sort(begun_);
        for (const Key& key : std::exchange(begun_, {})) reportLasting(key, Phase::Enter);
        for (const Key& key : staying) reportLasting(key, Phase::Stay);
    }

    /// Ends every contact of a collider that is leaving the simulation.
    void forget(const Collider& collider) {
        std::vector<Key> keys;
        collectKeys(collider, keys);
        for (const Key& key : keys) end(key);
        reportEnded();
    }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Listener = ContactListener<Collider, Vector>;
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        bool announced = false;
        std::uint64_t confirmedAt = 0;
        Touch<Vector> touch;
    };

    static Key keyOf(const Collider& a, const Collider& b) {
        return {std::min(a.id(), b.id()), std::max(a.id(), b.id())};
    }
    static Key mirror(Key key) { return {key.second, key.first}; }

    Pair* find(Key key) {
        const auto found = pairs_.find(key);
        return found == pairs_.end() ? nullptr : &found->second;
    }

    void collectKeys(const Collider& collider, std::vector<Key>& into) const {
        const Key lowest{collider.id(), 0};
        for (auto it = mirrored_.lower_bound(lowest); it != mirrored_.end() && it->first == lowest.first; ++it) {
            into.push_back(mirror(*it));
        }
        for (auto it = pairs_.lower_bound(lowest); it != pairs_.end() && it->first.first == lowest.first; ++it) {
            into.push_back(it->first);
        }
    }

    void end(Key key) {
        const Pair pair = pairs_.extract(key).mapped();
        mirrored_.erase(mirror(key));
        heardStaying_.erase(key);
        if (pair.announced) ended_.push_back(pair);
    }

    /// Waits while another report is under way, so that both sides hear of an enter before either hears of its exit.
    void reportEnded() {
        while (!delivering_ && !ended_.empty()) {
            const Pair pair = ended_.front();
            ended_.pop_front();
            deliver(pair, Phase::Exit);
        }
    }

    void reportLasting(Key key, Phase phase) {
        Pair* pair = find(key);
        if (!pair || pair->a->isDoomed() || pair->b->isDoomed()) return;
        pair->announced = true;
        const bool heard = deliver(*pair, phase);
        if (heard && pairs_.contains(key)) {
            heardStaying_.insert(key);
        } else {
            heardStaying_.erase(key);
        }
        reportEnded();
    }

    /// Tells whether anyone on either side cares for the pair's stays.
    bool deliver(Pair pair, Phase phase) {
        struct Hearer {
            Component* component;
            Listener* listener;
            bool isFirstSide;
        };
        // Gathered beforehand, because a listener may reparent either side.
        std::vector<Hearer> hearers;
        const auto gather = [&](const Object& object, bool isFirstSide) {
            for (const auto& component : object.components()) {
                auto* listener = dynamic_cast<Listener*>(component.get());
                if (listener && !component->isDoomed()) hearers.push_back({component.get(), listener, isFirstSide});
            }
        };
        for (const Collider* collider : {pair.a, pair.b}) {
            gather(collider->object(), collider == pair.a);
            const auto* body = collider->body();
            if (body && &body->object() != &collider->object()) gather(body->object(), collider == pair.a);
        }

        bool heard = false;
        delivering_ = true;
        for (const auto& [component, listener, isFirstSide] : hearers) {
            const auto call = [&] { tell(*listener, pair, isFirstSide, phase); };
            if (component->enabled()) guarded(component->object().name(), call);
            heard = heard || (pair.trigger ? listener->hearsTriggerStay_ : listener->hearsCollisionStay_);
        }
        delivering_ = false;
        return heard;
    }

    static void tell(Listener& listener, const Pair& pair, bool isFirstSide, Phase phase) {
        static constexpr std::array triggerHooks{&Listener::onTriggerEnter, &Listener::onTriggerStay,
                                                 &Listener::onTriggerExit};
        static constexpr std::array collisionHooks{&Listener::onCollisionEnter, &Listener::onCollisionStay,
                                                   &Listener::onCollisionExit};
        const auto hook = static_cast<std::size_t>(phase);
        Collider& own = isFirstSide ? *pair.a : *pair.b;
        Collider& other = isFirstSide ? *pair.b : *pair.a;
        if (pair.trigger) return (listener.*triggerHooks[hook])(other);

        const Touch<Vector> touch = isFirstSide ? pair.touch : pair.touch.reversed();
        const std::span<const Vector> points(touch.points.data(), touch.pointCount);
        const Vector middle = (points.front() + points.back()) / 2.f;
        (listener.*collisionHooks[hook])({own, other, middle, points, touch.normal, touch.relativeVelocity});
    }

    std::map<Key, Pair> pairs_;
    std::set<Key> mirrored_;
    std::set<Key> heardStaying_;
    std::vector<Key> doubted_;
    std::vector<Key> begun_;
    std::deque<Pair> ended_;
    std::uint64_t step_ = 1;
    bool delivering_ = false;
};

} // namespace fb::physics
