/*
 * Checks the helpers that move, scale, activate and shake scene objects. The fixture builds a
 * child under an offset parent, so local and world coordinates differ and a mix-up shows in the
 * numbers. Shakes are tested in two stages: BuildShake returns lists of offsets and durations that
 * can be checked without running anything, and Shake plays such a motion on a transform while
 * StepFrames advances time. Random draws come from Engine::Random, which the fixture seeds before
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/util/BaseBehaviour.h"
#include "framework/util/SceneObjectExtension.h"
#include "framework/util/TransformExtension.h"
#include "tests/fixtures/EngineFixture.h"

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Utils::TransformExtension;

namespace {

class TransformExtensionTest : public EngineFixture {
protected:
    // The base SetUp runs first, before the random state is set and objects are created. The
    // parent is moved but not rotated or scaled, so a world coordinate is simply the local one
    // plus the parent's.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Random::InitState(7);
        parent = GameObject::Create("Parent")->transform();
        parent->SetLocalPosition({10.0f, 20.0f, 30.0f});
        child = GameObject::Create("Child", parent)->transform();
        child->SetLocalPosition({1.0f, 2.0f, 3.0f});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

// A test row whose setter call is a lambda without captures, which is what lets it convert to the
// plain function pointer.
struct PositionCase {
    const char* name;
    void (*apply)(Transform*);
    Vector3 local;  // the child's local position afterwards (parent at (10, 20, 30), no rotation or scale)
};

// The child starts at local (1, 2, 3), which is world (11, 22, 33). Setting world x to 5 gives
// local 5 - 10 = -5, and adding -2 to world y gives 20, which is local 0. The flag after the
// values selects local space, and the optional last one adds instead of replacing.
const PositionCase kPositionCases[] = {
    {"local x", [](Transform* t) { TransformExtension::SetPositionX(t, 5.0f, true); }, {5, 2, 3}},
    {"world x", [](Transform* t) { TransformExtension::SetPositionX(t, 5.0f, false); }, {-5, 2, 3}},
    {"local y added", [](Transform* t) { TransformExtension::SetPositionY(t, 5.0f, true, true); }, {1, 7, 3}},
    {"world y added", [](Transform* t) { TransformExtension::SetPositionY(t, -2.0f, false, true); }, {1, 0, 3}},
    {"world z", [](Transform* t) { TransformExtension::SetPositionZ(t, 0.0f, false); }, {1, 2, -30}},
    {"local xy", [](Transform* t) { TransformExtension::SetPositionXY(t, 4.0f, 6.0f, true); }, {4, 6, 3}},
    {"world xy added", [](Transform* t) { TransformExtension::SetPositionXY(t, 1.0f, 1.0f, false, true); }, {2, 3, 3}},
};

TEST_F(TransformExtensionTest, SetPositionReplacesOrAddsOneCoordinate) {
    for (const PositionCase& c : kPositionCases) {
        // Put back for each row, because the adding cases depend on the starting value.
        child->SetLocalPosition({1.0f, 2.0f, 3.0f});
        c.apply(child);
        EXPECT_EQ(child->localPosition(), c.local) << c.name;
    }
    TransformExtension::SetPositionX(nullptr, 1.0f, true);  // ignored
}

TEST_F(TransformExtensionTest, SetScaleKeepsTheOtherAxesAndAnglesGiveVectors) {
    child->SetLocalScale({2.0f, 3.0f, 4.0f});
    TransformExtension::SetScaleX(child, 5.0f);
    EXPECT_EQ(child->localScale(), Vector3(5.0f, 3.0f, 4.0f));
    TransformExtension::SetScaleXY(child, 0.5f, 0.25f);
    EXPECT_EQ(child->localScale(), Vector3(0.5f, 0.25f, 4.0f));
    // Angles are in degrees from the x axis towards y, and the second argument is the length: 90
    // degrees with length 2 points straight up to (0, 2, 0).
    EXPECT_EQ(TransformExtension::Vector3FromAngle(90.0f, 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(TransformExtension::Vector3FromAngle(180.0f, 1.0f), Vector3(-1.0f, 0.0f, 0.0f));
}

TEST_F(TransformExtensionTest, SetActiveExtOnlyActsOnAChange) {
    GameObject* go = child->gameObject();
    Utils::SceneObjectExtension::SetActiveExt(go, false);
    EXPECT_FALSE(go->activeSelf());
    Utils::SceneObjectExtension::SetActiveExt(go, false);
    EXPECT_FALSE(go->activeSelf());
    Utils::SceneObjectExtension::SetActiveExt(go, true);
    EXPECT_TRUE(go->activeSelf());
    Utils::SceneObjectExtension::SetActiveExt(nullptr, true);
}

TEST_F(TransformExtensionTest, BaseBehaviourKeepsItsObjectAndTransform) {
    auto* b = child->gameObject()->AddComponent<Utils::BaseBehaviour>();
    EXPECT_EQ(b->sceneObject(), child->gameObject());
    EXPECT_EQ(b->transform(), child);
}

// One set of BuildShake arguments, with the number of steps it should give.
struct ShakeCase {
    const char* name;
    float duration;
    Vector3 strength;
    int32_t vibrato;
    float randomness;
    bool ignoreZAxis;
    bool vectorBased;
    bool fadeOut;
    size_t steps;
};

// The step count is duration times vibrato, rounded down but at least 2. So 0.5 s at 20 gives 10,
// 1.5 s at 9 gives 13 from 13.5, and 0.1 s at 10 gives 1, which is raised to 2.
const ShakeCase kShakeCases[] = {
    {"grid shake", 0.5f, {0, 0.3f, 0}, 20, 0.0f, false, true, true, 10},
    {"below two steps", 0.1f, {0, 1, 0}, 10, 0.0f, false, true, true, 2},
    {"zero vibrato", 1.0f, {1, 1, 1}, 0, 90.0f, false, true, false, 2},
    {"not vector based, flat", 1.0f, {0.5f, 0, 0}, 7, 90.0f, true, false, true, 7},
    {"not vector based, random plane", 2.0f, {0.5f, 0, 0}, 3, 45.0f, false, false, false, 6},
    {"vector based, random", 1.5f, {1, 2, 0.5f}, 9, 90.0f, false, true, false, 13},
    {"no time", 0.0f, {1, 1, 0}, 10, 0.0f, false, true, true, 2},
};

TEST_F(TransformExtensionTest, ShakeStepsAddUpAndEndAtTheStart) {
    for (const ShakeCase& c : kShakeCases) {
        SCOPED_TRACE(c.name);
        auto s = TransformExtension::BuildShake(c.duration, c.strength, c.vibrato, c.randomness, c.ignoreZAxis,
                                                c.vectorBased, c.fadeOut);
        // Fatal checks, because back() and front() below are undefined on an empty list.
        ASSERT_EQ(s.offsets.size(), c.steps);
        ASSERT_EQ(s.durations.size(), c.steps);
        EXPECT_NEAR(std::accumulate(s.durations.begin(), s.durations.end(), 0.0f), c.duration, 1e-5f);
        // Offsets are relative to the starting position, so a zero at the end is what brings the
        // object back.
        EXPECT_EQ(s.offsets.back(), Vector3::zero());
        // A vector-based shake may reach the length of the whole strength vector, about 2.29 for
        // (1, 2, 0.5). Otherwise x alone is the strength, and y and z do not count.
        const float limit = c.vectorBased ? c.strength.Magnitude() : std::fabs(c.strength.x);
        for (const Vector3& p : s.offsets) {
            EXPECT_LE(p.Magnitude(), limit + 1e-5f);
            if (c.ignoreZAxis) {
                EXPECT_EQ(p.z, 0.0f);
            }
        }
        // In the row without time the durations add up to about 0, so scaling them by their sum
        // would produce NaN. This check would catch it.
        for (float d : s.durations) EXPECT_TRUE(std::isfinite(d) && d >= 0.0f);
        // Rows of two steps are left out: with no time both durations are 0, and neither is
        // strictly less than the other.
        if (c.fadeOut && c.steps > 2) {
            EXPECT_LT(s.durations.front(), s.durations.back());  // later steps slower
        }
    }
}

TEST_F(TransformExtensionTest, GridShakeSwingsUpAndDownOnlyAndFades) {
    auto s = TransformExtension::BuildShake(0.5f, {0, 0.3f, 0}, 20, 0.0f, false, true, true);
    ASSERT_EQ(s.offsets.size(), 10u);
    // The first swing is not the full 0.3 but its y part at 120 degrees, about 0.26.
    EXPECT_NEAR(s.offsets[0].y, 0.3f * std::sin(120.0f * Engine::Mathf::Deg2Rad), 1e-6f);
    // Stops before the last offset. That one is zero, so its product with the neighbour would be 0
    // and fail the alternation check.
    for (size_t i = 0; i + 1 < s.offsets.size(); ++i) {
        EXPECT_EQ(s.offsets[i].x, 0.0f);
        EXPECT_NEAR(s.offsets[i].z, 0.0f, 1e-7f);
        if (i > 0) {
            // A negative product means that two neighbouring offsets lie on opposite sides of the
            // start.
            EXPECT_LT(s.offsets[i].y * s.offsets[i - 1].y, 0.0f) << i;  // alternates
            EXPECT_LE(std::fabs(s.offsets[i].y), std::fabs(s.offsets[i - 1].y) + 1e-6f) << i;
        }
    }
    // Same seed, same shake: the draws come from the cosmetic source only.
    Engine::Random::InitState(99);
    auto a = TransformExtension::BuildShake(1.0f, {1, 1, 1}, 10, 90.0f, false, true, false);
    // Rewinds the source. Without this the second shake would go on from where the first stopped,
    // and with a randomness of 90 its draws would differ.
    Engine::Random::InitState(99);
    auto b = TransformExtension::BuildShake(1.0f, {1, 1, 1}, 10, 90.0f, false, true, false);
    for (size_t i = 0; i < a.offsets.size(); ++i) EXPECT_EQ(a.offsets[i], b.offsets[i]);
}

TEST_F(TransformExtensionTest, ShakeTweenMovesTheLocalPositionAndReturns) {
    const Vector3 start = child->localPosition();
    Engine::Tween shake = TransformExtension::Shake(child, 0.1f, {0, 1, 0}, 10, 0.0f, false, true, true);
    ASSERT_TRUE(shake.IsActive());
    EXPECT_NEAR(shake.Duration(), 0.1, 1e-6);
    // One frame covers 0.02 s of the 0.1 s shake, so the child must be away from its start. The
    // ten frames after it bring the total to 0.22 s, well past the end.
    StepFrames(1, 0.02f);
    EXPECT_NE(child->localPosition(), start);
    StepFrames(10, 0.02f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(child->localPosition(), start);
    EXPECT_FALSE(TransformExtension::Shake(nullptr, 1.0f, {1, 1, 1}, 10, 0.0f, false, true, true));
}

}  // namespace
