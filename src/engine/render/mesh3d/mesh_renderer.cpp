/*
 * Hands solids and ground shadows to the batches that the painter provides, and keeps track of the
 * light in use. A mesh renderer tints its material, skips what cannot be seen, mixes in blend
 * shapes on the CPU if weights were set, and lets `pass` decide between the frame's common batch
 * and one of its own.
 */
#include "engine/render/mesh3d/mesh_renderer.hpp"

#include "engine/render/mesh3d/detail/solid_batch.hpp"
#include "engine/render/painter.hpp"

#include <stdexcept>

namespace fb {
namespace {

constexpr float fullWeight = 100;

// Shared by all scenes' `Lighting` components: the one enabled last wins. When it is gone,
// `current` returns a default light, not that of an earlier component.
Ref<Lighting> sceneLighting;

/// Whether the box lies wholly beyond one side of the picture.
bool isOutOfView(const Mesh::Box& box, const Mat4& localToClip) {
    glm::bvec4 beyond{true};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between min and max: 5 is binary 101, which gives max x, min
        // y, max z.
        const Vec3 point = glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        const Vec4 clip = localToClip * Vec4{point, 1};
        // A side stays true only while every corner so far is beyond it. Comparing with w before
        // any division keeps this valid for points behind the camera. Boxes beyond the near or far
        // plane are not ruled out here.
        beyond = beyond && glm::greaterThan(Vec4{clip.x, -clip.x, clip.y, -clip.y}, Vec4{clip.w});
    }
    return glm::any(beyond);
}

} // namespace

int MeshRenderer::blendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(mesh->blendShapes, name, &BlendShape::name);
    return found == mesh->blendShapes.end() ? -1 : static_cast<int>(found - mesh->blendShapes.begin());
}

float MeshRenderer::blendWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(weights_) ? weights_[shape] : 0;
}

void MeshRenderer::setBlendWeight(int shape, float weight) {
    if (shape < 0 || shape >= std::ssize(mesh->blendShapes)) {
        throw std::out_of_range(fmt::format("{} has no blend shape {}", object().path(), shape));
    }
    // The weights stay empty until the first call, and `draw` takes that as a sign that it can use
    // the mesh's vertices without a copy. Growing keeps weights already set and fills the rest
    // with 0.
    weights_.resize(mesh->blendShapes.size());
    weights_[shape] = weight;
}

RenderPass MeshRenderer::pass() const {
    return (color * material.color).a < 1 ? RenderPass::Sorted : RenderPass::Solid;
}

std::vector<MeshVertex> MeshRenderer::blendedVertices() const {
    std::vector<MeshVertex> vertices = mesh->vertices;
    for (int shape = 0; shape < std::ssize(mesh->blendShapes); ++shape) {
        // A weight of 50 adds half of each offset. Shapes add up independently, and the summed
        // normals are not brought back to unit length here.
        const float share = blendWeight(shape) / fullWeight;
        const std::vector<BlendShape::Offset>& offsets = mesh->blendShapes[shape].offsets;
        for (std::size_t index = 0; share != 0 && index < offsets.size(); ++index) {
            vertices[index].position += offsets[index].position * share;
            vertices[index].normal += offsets[index].normal * share;
        }
    }
    return vertices;
}

void MeshRenderer::draw(Painter& painter) {
    const Mat4& localToWorld = object().worldMatrix();
    Material tinted = material;
    tinted.color = material.color * color;
    if (tinted.color.a <= 0 || isOutOfView(mesh.reach(), painter.view().worldToClip * localToWorld)) return;

    render::SolidBatch& batch = pass() == RenderPass::Solid ? painter.solids() : painter.beginSeeThroughSolid();
    if (weights_.empty()) {
        batch.add(mesh, mesh->vertices, localToWorld, tinted);
    } else {
        batch.add(mesh, blendedVertices(), localToWorld, tinted);
    }
}

MeshRenderer& addMesh(ObjectArg parent, SharedMesh mesh, Material material, const MeshPlacement& placement) {
    Object& object = parent->addChild(placement.name, placement.at).setLocalEuler(placement.euler);
    return object.add<MeshRenderer>(std::move(mesh), std::move(material));
}

void GroundShadow::draw(Painter& painter) {
    const Vec3 up = normalized(look.up);
    const float height = dot(object().position(), up) - look.level;
    // At height 0.5 with a fade height of 2, a quarter is gone and the opacity is multiplied by
    // 0.75.
    const float faded = look.fadeHeight > 0 ? clamp01(height / look.fadeHeight) : 0;

    Vec3 across = normalized(cross(object().right(), up));
    // An object whose x axis points along `up` gives no direction on the ground, so its y axis
    // takes over.
    if (across == Vec3{0}) across = normalized(cross(object().up(), up));
    const Vec2 size = look.size * std::abs(object().worldScale().x);
    const float shorter = std::min(size.x, size.y);
    painter.solids().addShadow({.centre = object().position() - up * height,
                                .along = cross(up, across),
                                .across = across,
                                .halfSize = size / 2.f,
                                .radius = clamp01(look.roundness) * shorter / 2,
                                .blur = clamp01(look.softness) * shorter,
                                .opacity = look.strength * color.a * (1 - faded)});
}

Light Lighting::current() {
    return sceneLighting && sceneLighting->isLive() ? sceneLighting->light : Light{};
}

void Lighting::onEnable() {
    sceneLighting = this;
}

} // namespace fb
