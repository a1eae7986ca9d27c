/*
 * Prepares solids and shadows on the processor as clip-space triangles for one camera. `add`
 * transforms a mesh, keeps the triangles that face the eye and borders their outlines with
 * fringes, while `addShadow` builds rings of fading colour. All of them append to one shared
 * vertex list and refer to it by absolute index, so vertices already in it must keep their places.
 */
#include "engine/render/mesh3d/detail/solid_batch.hpp"

#include <glm/matrix.hpp>

namespace fb::render {
namespace {

constexpr float fringePixels = 1.1f;
/// How far fringes and shadows come forward, so that the surface on which they lie does not hide them.
constexpr float liftPixels = 2.5f;
constexpr Color shadowColor = rgb(0x2A1033);
constexpr int shadowRings = 6;
constexpr int shadowCornerPoints = 7;

} // namespace

void SolidBatch::add(const SharedMesh& mesh, std::span<const MeshVertex> vertices, const Mat4& localToWorld,
                     const Material& material) {
    const glm::mat3 normalMatrix = normalMatrixOf(localToWorld);
    // A mirroring transform reverses the winding of the triangles. The facing test and the
    // direction of the fringes both have to make up for it.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const UvRect picture = material.texture.uv();
    std::vector<Vec3> points;
    points.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const Vec4 point = localToWorld * Vec4{vertex.position, 1};
        points.emplace_back(point);
        vertices_.push_back({view_.worldToClip * point,
                             normalMatrix * vertex.normal,
                             toEye(point),
                             vertex.color * material.color,
                             picture.at(vertex.uv),
                             {material.gloss, material.metal, material.emission}});
    }

    const std::vector<std::uint32_t>& indices = mesh->indices;
    // Settled for the whole mesh before any edge is looked at, because the silhouette test below
    // asks about neighbours that may come later in the list.
    std::vector<char> facesEye(indices.size() / 3);
    for (std::size_t triangle = 0; triangle < facesEye.size(); ++triangle) {
        const Vec3 corner = points[indices[triangle * 3]];
        const Vec3 face = cross(points[indices[triangle * 3 + 1]] - corner, points[indices[triangle * 3 + 2]] - corner);
        facesEye[triangle] = dot(mirrored ? -face : face, toEye(corner)) > 0;
    }

    // The reference holds only until `groupFor` is called again, since a new group can move the
    // others.
    Group& group = groupFor(material.texture);
    const std::vector<SharedMesh::Neighbour>& neighbours = mesh.neighbours();
    // Each index also stands for the edge from its corner to the next corner of the same triangle.
    // Edge 5 starts at index 5 and wraps round to index 3.
    for (std::size_t edge = 0; edge < indices.size(); ++edge) {
        if (!facesEye[edge / 3]) continue;
        const std::uint32_t from = first + indices[edge];
        group.faces.push_back(from);

        const SharedMesh::Neighbour next = neighbours[edge];
        const bool silhouette = next.triangle == SharedMesh::Neighbour::none || !facesEye[next.triangle];
        // Creases get a fringe only in a batch that writes depth. In the others an edge between
        // two visible faces is left alone.
        if (!silhouette && !(next.crease && depth_ == Depth::Write)) continue;
        const std::uint32_t to = first + indices[edge % 3 == 2 ? edge - 2 : edge + 1];
        addFringe(group, vertices_[mirrored ? to : from], vertices_[mirrored ? from : to]);
    }
}

void SolidBatch::addShadow(const Shadow& shadow) {
    constexpr int around = 4 * shadowCornerPoints;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (int ring = 0; ring < shadowRings; ++ring) {
        const float outwards = static_cast<float>(ring) / (shadowRings - 1);
        // The blur straddles the true outline: a blur of 4 takes the rings from 2 inside it to 2
        // outside, while the opacity falls smoothly to 0.
        const float growth = (outwards - 0.5f) * shadow.blur;
        const float radius = std::max(shadow.radius + growth, 0.f);
        const Color shade = shadowColor.withAlpha(shadow.opacity * (1 - glm::smoothstep(0.f, 1.f, outwards)));
        for (int step = 0; step < around; ++step) {
            const int quarter = step / shadowCornerPoints;
            const float turn = static_cast<float>(step % shadowCornerPoints) / (shadowCornerPoints - 1);
            const Vec2 corner =
                glm::sign(direction(90 * static_cast<float>(quarter) + 45)) * (shadow.halfSize + growth - radius);
            const Vec2 offset = corner + direction(90 * (quarter + turn)) * radius;
            const Vec3 point = shadow.centre + shadow.along * offset.x + shadow.across * offset.y;
            vertices_.push_back({.clip = lifted(view_.worldToClip * Vec4{point, 1}), .color = shade});

            const std::uint32_t here = first + ring * around + step;
            const std::uint32_t next = first + ring * around + (step + 1) % around;
            // The innermost ring is filled as a fan from its first point. Each later ring is tied
            // to the one inside it, whose matching point lies `around` vertices earlier.
            if (ring == 0) {
                shadows_.insert(shadows_.end(), {first, here, next});
            } else {
                shadows_.insert(shadows_.end(), {here, next, here - around, next, next - around, here - around});
            }
        }
    }
}

SolidBatch::Group& SolidBatch::groupFor(const Sprite& texture) {
    const auto found = std::ranges::find(groups_, texture.texture(), &Group::texture);
    return found != groups_.end() ? *found : groups_.emplace_back(Group{texture.texture()});
}

Vec4 SolidBatch::lifted(Vec4 clip) const {
    // The height of one pixel in world units at this depth. With 1000 pixels, a w of 1 and 0.2
    // clip units per world unit it is 2 / (1000 * 0.2) = 0.01, which makes the lift 0.025.
    const float pixelInWorld = 2 * clip.w / (pixels_.y * (view_.worldToClip * Vec4{view_.up, 0}).y);
    const Vec4 nearer = clip - view_.worldToClip * Vec4{view_.forward * pixelInWorld * liftPixels, 0};
    // Only the depth is taken from the nearer point. Keeping x, y and w leaves the vertex at the
    // same spot on the screen.
    return {clip.x, clip.y, clip.w > 0 ? nearer.z / nearer.w * clip.w : clip.z, clip.w};
}

void SolidBatch::addFringe(Group& group, const Vertex& from, const Vertex& to) {
    // An edge that reaches behind the eye has no usable direction on the screen, so it gets no
    // fringe.
    if (from.clip.w <= 0 || to.clip.w <= 0) return;
    // Faces run clockwise on the screen, which puts the outside to the left of an edge.
    const Vec2 onScreen = (Vec2{to.clip} / to.clip.w - Vec2{from.clip} / from.clip.w) * pixels_;
    const Vec4 outwards{perpendicular(normalized(onScreen)) * 2.f * fringePixels / pixels_, 0, 0};

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // The braces copy both ends before the first `push_back`. This matters because `from` and `to`
    // may refer into `vertices_`, which can move as it grows.
    for (Vertex end : {from, to}) {
        end.clip = lifted(end.clip);
        vertices_.push_back(end);
        // Scaled by w so that the strip keeps its width in pixels after the perspective division.
        end.clip += outwards * end.clip.w;
        end.color.a = 0;
        vertices_.push_back(end);
    }
    group.fringes.insert(group.fringes.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
}

} // namespace fb::render
