#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

namespace fb::vevevi_zorezi {

enum class GetItemEffectType { Explostion_First, JumpAway_First, FlyAway };

/// One kind of flying item, with its pool of ready-made copies.
template <class Piece>
struct PooledItem {
    std::string mItemName;
    Template mItemTemplate;
    /// Where they fly unless told otherwise.
    Ref<Object> mItemToWhere;
    int mCacheNumber = 20;
    Refs<Piece> mItems;

    void fill(Object& parent) {
        mItems.clear();
        for (int i = 0; i < mCacheNumber; ++i) {
            mItems.emplace_back(instantiate(mItemTemplate, parent).setActive(false).template require<Piece>());
        }
    }

    /// Starts as many of `count` as are free.
    template <class... Flight>
    void launch(int count, Vec3 from, ObjectArg to, const Flight&... flight) const {
        for (const Ref<Piece>& piece : mItems) {
            if (!piece->mIsInUse && count-- > 0) piece->PlayEffect(from, to ? *to : *mItemToWhere, flight...);
        }
    }
};

/// An icon that flies into a counter, on an overlay canvas.
class GetItem : public Component {
public:
    void PlayEffect(Vec3 from, Object& to, GetItemEffectType type, Action onArrive);

    bool mIsInUse = false;

private:
    Routine fly(Vec3 target, GetItemEffectType type);
    Routine explode(Vec3 target);
    Routine jumpAway(Vec3 target);
    Routine flyAway(Vec3 target);

    Action mArriveAction;
};

using Item = PooledItem<GetItem>;

/// Owns the pools of icons. Lengths are in screen widths, and speeds in screen widths a second.
class GetItemEffect : public Component {
public:
    static inline Ref<GetItemEffect> mInstance;

    void GetItem(const std::string& name, int count, Vec3 from, ObjectArg to, GetItemEffectType type,
                 const Action& onArrive = {});
    void GetItem(const std::string& name, int count, const Object& from, ObjectArg to, GetItemEffectType type,
                 const Action& onArrive = {}) {
        GetItem(name, count, from.position(), to, type, onArrive);
    }

    Vec2 mExplostionRadius{0.1f, 0.15f};
    float mExplostionSpeed = 0.5f;
    float mExplostionFlySpeed = 2.5f;
    Vec2 mJumpRadius{0.05f, 0.2f};
    Vec2 mJumpHeight{0.1f, 0.25f};
    float mJumpToFlyDuration = 0.3f;
    float mJumpSpeed = 0.4f;
    float mJumpFlySpeed = 2.5f;
    Vec2 mFlyRadius{0.2f, 0.4f};
    float mFlySpeed = 1.5f;
    std::vector<Item> mGetItem;

private:
    void awake() override;
    void start() override;
};

/// What to ask a pool for, and the slider's way of setting how many.
class ItemRequest : public Component {
public:
    void OnSetNumber(float value);

    std::string mItemName = "coin";
    int mItemNumber = 10;
    Ref<Text> mItemNumberText;
};

/// Sends bursts of icons.
class Example : public ItemRequest {
public:
    /// In a style drawn at random.
    void OnClickMoney(const Object& from, ObjectArg to = {});
    void OnClick3DObject(Vec2 pointer);

    void OnSetExplostion(bool on) { choose(on, mGetItemEffectType, GetItemEffectType::Explostion_First); }
    void OnSetJump(bool on) { choose(on, mGetItemEffectType, GetItemEffectType::JumpAway_First); }
    void OnSetFly(bool on) { choose(on, mGetItemEffectType, GetItemEffectType::FlyAway); }
    void OnSetCoin(bool on) { choose(on, mItemName, "coin"); }
    void OnSetDiamond(bool on) { choose(on, mItemName, "diamond"); }
    void OnSetEquipment(bool on) { choose(on, mItemName, "equipment"); }

    GetItemEffectType mGetItemEffectType = GetItemEffectType::Explostion_First;

private:
    static void choose(bool on, auto& setting, auto value) {
        if (on) setting = value;
    }
};

/// Flies bucks into their counter. It lasts for the whole run, so a burst outlives the level that earned it.
class OverLayCalling : public Component {
public:
    static inline Ref<OverLayCalling> Instance;

    void MoveBucks() { send(burstSize, CenterPoint, {}); }
    void MoveBucksSpinWheel(int count) { send(count, CenterPointspinWheel, ReachedPoint); }
    void MoreBucksFun() { send(burstSize, CenterPointsMorebuck, ReachedPoint); }

    Ref<Example> CoinsExample;
    Ref<Object> CenterPoint;
    Ref<Object> CenterPointspinWheel;
    Ref<Object> CenterPointsMorebuck;
    Ref<Object> ReachedPoint;

private:
    static constexpr int burstSize = 17;

    void awake() override;
    void send(int count, ObjectArg from, ObjectArg to);
};

/// A solid item that is tossed by physics, and later drawn to its target.
class GetItem_3D : public Component {
public:
    void PlayEffect(Vec3 from, Object& to, Action onArrive);

    bool mIsInUse = false;
    Ref<Body3D> mRigibody;
    /// It turns about this axis by `mSpeed` degrees a frame.
    Vec3 mAxe{0};
    float mSpeed = 10;

private:
    void update() override;
    Routine fly(Ref<Object> target, Action onArrive);
};

using Item_3D = PooledItem<GetItem_3D>;

class GetItemEffect_3D : public Component {
public:
    static inline Ref<GetItemEffect_3D> mInstance;

    GetItemEffect_3D() { mInstance = this; }
    void GetItem(const std::string& name, int count, Vec3 from, ObjectArg to, const Action& onArrive = {});
    void GetItem(const std::string& name, int count, const Object& from, ObjectArg to, const Action& onArrive = {}) {
        GetItem(name, count, from.position(), to, onArrive);
    }

    Vec2 mJumpRadius_X{-1, 1};
    Vec2 mJumpRadius_Y{2, 3};
    Vec2 mJumpRadius_Z{0, 2};
    Vec2 mJumpForce{150, 200};
    float mJumpToFlyDuration = 3;
    float mJumpFlySpeed = 10;
    std::vector<Item_3D> mGetItem;

private:
    void start() override;
};

/// A chest that opens and spills solid items.
class Example_3D : public ItemRequest {
public:
    void OnClick3DObject();

    Ref<Animator> mChestAni;
};

class ChestItem : public Component {
public:
    Ref<Animator> mAni;
};

} // namespace fb::vevevi_zorezi
