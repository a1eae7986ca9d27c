/*
 * Turns control points into a polyline of knots in world space, each with its percent and its
 * distance from the start. Sampling, measuring and travelling all go through `knotAt`, which finds
 * a place by either measure, while `project` searches the same knots by nearness. The knots are
 * built on first use and kept until the points or the object's pose change. Control points
 * themselves stay in the object's space.
 */
#include "engine/spline/spline.hpp"

#include <limits>

namespace fb {
namespace {

constexpr int samplesPerCurve = 16;
/// A projection this near an end of its line, as a share of the line, is that end; rounding must not keep it away.
constexpr double endSnap = 1e-5;

// How far along the line the point's foot falls, unclamped values being cut to 0 and 1: for a line
// from (0, 0) to (4, 0), the point (1, 3) gives 4 / 16 = 0.25.
double shareAlong(Vec3 point, Vec3 from, Vec3 to) {
    const glm::dvec3 line = to - from;
    // Two knots may coincide, and dividing by their squared length of 0 would give no number.
    if (line == glm::dvec3{0}) return 0;
    const double share = dot(glm::dvec3(point - from), line) / dot(line, line);
    return share < endSnap ? 0 : share > 1 - endSnap ? 1 : share;
}

} // namespace

Spline::Spline(const SplineOptions& options) : smooth_(options.smooth), closed_(options.closed) {
    for (const Vec2& point : options.points) points_.emplace_back(point, 0);
}

int Spline::stretchCount() const {
    // Four points make 3 stretches when open and 4 when closed, the last one leading back to the
    // first point. Without points the result is 0, not -1.
    return std::max(closed_ ? pointCount() : pointCount() - 1, 0);
}

double Spline::percentOfPoint(int index) const {
    return stretchCount() > 0 ? static_cast<double>(index) / stretchCount() : 0;
}

void Spline::setPoints(const std::vector<Vec3>& worldPoints) {
    points_ = worldPoints;
    for (Vec3& point : points_) point = object().toLocal(point);
    // The pose has not changed, so `knots` would go on using the old polyline unless it is emptied
    // here.
    knots_.clear();
}

Vec3 Spline::curveAt(int stretch, float t) const {
    const int count = pointCount();
    const Vec3 from = points_[stretch];
    const Vec3 to = points_[(stretch + 1) % count];
    // Gives the control point exactly. A spline that is not smooth takes one sample a stretch, at
    // t = 1, and so runs straight from point to point.
    if (t == 1) return to;
    // An open end carries straight on, so that the curve neither slows nor hooks there.
    const Vec3 before = closed_ || stretch > 0 ? points_[(stretch + count - 1) % count] : 2.f * from - to;
    const Vec3 after = closed_ || stretch + 2 < count ? points_[(stretch + 2) % count] : 2.f * to - from;
    // The slope at a point is half the way between its two neighbours. Adjoining stretches compute
    // the same slope there, so they join without a corner.
    const Vec3 leaving = (to - before) / 2.f;
    const Vec3 arriving = (after - from) / 2.f;
    const Vec3 way = to - from;
    return from + t * (leaving + t * (3.f * way - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * way)));
}

const std::vector<Spline::Knot>& Spline::knots() const {
    if (!knots_.empty() && poseVersion_ == object().poseVersion()) return knots_;
    poseVersion_ = object().poseVersion();
    // The first knot stands even for a spline without points, at the object's origin.
    knots_ = {{object().toWorld(points_.empty() ? Vec3{0} : points_.front()), 0, 0}};
    const int samples = smooth_ ? samplesPerCurve : 1;
    for (int stretch = 0; stretch < stretchCount(); ++stretch) {
        for (int i = 1; i <= samples; ++i) {
            const Vec3 position = object().toWorld(curveAt(stretch, static_cast<float>(i) / samples));
            // Counts samples, not distance: with 2 smooth stretches, the eighth sample of the
            // second is at (16 + 8) / 32 = 0.75. The last knot comes to exactly 1.
            const double percent = static_cast<double>(stretch * samples + i) / (stretchCount() * samples);
            knots_.push_back({position, percent, knots_.back().distance + distance(knots_.back().position, position)});
        }
    }
    // `knotAt` needs two knots, so a spline of one point or none gets a second one in the same
    // place.
    if (knots_.size() == 1) knots_.push_back({knots_.front().position, 1, 0});
    return knots_;
}

Spline::Knot Spline::knotAt(double Knot::* measure, double value, Vec3* forward) const {
    const std::vector<Knot>& all = knots();
    // Leaving the first and last knots out of the search means that `to` and the knot before it
    // both exist, whatever the value.
    const auto to = std::ranges::upper_bound(all.begin() + 1, all.end() - 1, value, {}, measure);
    const Knot& from = *(to - 1);
    if (forward) *forward = normalized(to->position - from.position);
    // Values outside the range give the outer knot itself. After these two checks the value lies
    // strictly between the knots, so the division below is never by zero, even where knots share a
    // distance.
    if (value >= (*to).*measure) return *to;
    if (!(value > from.*measure)) return from;
    const double share = (value - from.*measure) / ((*to).*measure - from.*measure);
    return {lerp(from.position, to->position, static_cast<float>(share)), std::lerp(from.percent, to->percent, share),
            std::lerp(from.distance, to->distance, share)};
}

SplineSample Spline::sampleAt(double percent) const {
    Vec3 forward;
    const Knot knot = knotAt(&Knot::percent, percent, &forward);
    return {knot.position, forward, knot.percent};
}

std::vector<Vec3> Spline::positions(double from, double to) const {
    if (from > to) std::swap(from, to);
    std::vector<Vec3> line{positionAt(from)};
    for (const Knot& knot : knots()) {
        // Strictly between, since the ends are added separately and a knot there would appear
        // twice. The limits of 0 and 1 match the clamping in `positionAt`.
        if (knot.percent > std::max(from, 0.0) && knot.percent < std::min(to, 1.0)) line.push_back(knot.position);
    }
    line.push_back(positionAt(to));
    return line;
}

SplineSample Spline::project(Vec3 worldPoint) const {
    const std::vector<Knot>& all = knots();
    double nearest = std::numeric_limits<double>::max();
    double percent = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
        const double share = shareAlong(worldPoint, all[i - 1].position, all[i].position);
        // In double precision, since a pointer's world point lies far in front of the spline.
        const glm::dvec3 place = glm::mix(glm::dvec3(all[i - 1].position), glm::dvec3(all[i].position), share);
        const double away = distance(place, glm::dvec3(worldPoint));
        // Among equally near places the one closest to the start wins.
        if (away >= nearest) continue;
        nearest = away;
        percent = std::lerp(all[i - 1].percent, all[i].percent, share);
    }
    return sampleAt(percent);
}

float Spline::length(double from, double to) const {
    // Both percents become distances along the spline, and their order does not matter.
    return static_cast<float>(std::abs(knotAt(&Knot::percent, to).distance - knotAt(&Knot::percent, from).distance));
}

double Spline::travel(double from, float distance) const {
    // Goes from percent to distance and back. On a straight spline through 0, 1 and 4, travelling
    // 2.5 from the start ends halfway along the second stretch, at percent 0.75.
    return knotAt(&Knot::distance, knotAt(&Knot::percent, from).distance + distance).percent;
}

} // namespace fb
