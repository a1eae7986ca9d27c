#pragma once

#include "engine/particles/particle_system.hpp"

namespace fb::dalgona {

/// The tags of the candy's three areas. Whatever else the needle meets is a node.
inline constexpr const char* outlineTag = "Player";
inline constexpr const char* candyTag = "Bullet";
inline constexpr const char* innerTag = "Enemy";

/// A part of the candy that can break away. Its object's children are its nodes, and nothing else.
class CrackPiece : public Component {
public:
    void MovePiceofCrack();
    void flyOff(float duration);

    Vec2 movePos{0};
    Ref<ParticleSystem> BreakParticle;
    Ref<Renderer> MySprite;
};

/// A candy with a shape pressed into it. It counts the touched nodes of each piece, and leaves when all have gone.
class CrackMainPice : public Component {
public:
    /// Counts a node of the piece with this number, from 1.
    void TriggerCount(int TriggerTansInt);
    void DestroyAndMoveAllFadeAll();
    void Destroy() { object().destroy(); }

    int AllShapeDone = 0;

    std::vector<Ref<CrackPiece>> crackPiceArray;
    /// With the shape itself.
    std::vector<Ref<CrackPiece>> crackPiceArrayDestroyAll;
    Ref<ParticleSystem> shapeDoneParticle;
    /// The whole candy, which hides the seams until the first piece breaks.
    Ref<Object> BackednPiece;
    Ref<Object> Line;

private:
    void awake() override;
    Routine finish();

    std::vector<int> ChildCount;
    std::vector<int> ChildtrigerCount;
    float LocalScale = 1;
};

/// A shape as its level file has it.
struct Shape {
    static Shape load(std::string_view name);

    /// Once round, anticlockwise, back to the first point.
    std::vector<Vec2> outline() const;

    /// Each piece's stretch of the outline, which ends where the next begins. Cracks run outwards from those ends.
    std::vector<std::vector<Vec2>> stretches;
};

void buildCandy(Object& root, const Shape& shape);

} // namespace fb::dalgona
