/*
 * Checks the scene's object lifecycle, hierarchy, handles and transform maths. Recorder components
 * append entries such as "A.Update" to a log shared by the test, and comparing that log proves
 * which callbacks ran, in what order and in which call or frame. Activation and enabling call back
 * immediately, Start and updates wait for StepFrames, and destruction is marked at once but
 * carried out at the end of a frame, so many tests look at the state both before and after a step.
 * Table-driven tests reset the engine for each case where leftover objects would disturb the
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Scene.h"
#include "tests/engine/Recorder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::Scene;
using Engine::Transform;
using Engine::Vector3;
using Log = std::vector<std::string>;

class SceneTest : public EngineFixture {
protected:
    Log log;
};

// Awake and OnEnable run inside AddComponent, before any step. Start waits for the first frame and
// is not repeated in the second.
TEST_F(SceneTest, LifecycleRunsAwakeEnableAtAddStartBeforeFirstUpdate) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable"}));
    log.clear();
    StepFrames(2);
    EXPECT_EQ(log, (Log{"A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectWaitsForActivationAndDisabledComponentSkipsUpdates) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // The child stays active itself but is inactive through its parent, which is enough to hold
    // back Awake when the component is added.
    parent->SetActive(false);
    child->AddComponent<Recorder>(&log);
    StepFrames(1);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"C.Awake", "C.OnEnable"}));
    log.clear();
    // Disabled after OnEnable but before its first frame, the component reports OnDisable at once
    // and gets no Start either.
    child->GetComponent<Recorder>()->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(log, (Log{"C.OnDisable"}));
    EXPECT_FALSE(child->GetComponent<Recorder>()->isActiveAndEnabled());
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Engine::Component {
        Log* log = nullptr;
        void Update() override {
            if (!spawned) {
                spawned = true;
                GameObject::Create("B")->AddComponent<Recorder>(log);
            }
        }
        bool spawned = false;
    };
    GameObject::Create("A")->AddComponent<Spawner>()->log = &log;
    // The component wakes inside the running update phase, yet it gets neither Start nor
    // LateUpdate in that frame.
    StepFrames(1);
    EXPECT_EQ(log, (Log{"B.Awake", "B.OnEnable"}));
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (Log{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(SceneTest, DestroyIsDeferredToFrameEndAndReachesChildrenParentFirst) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    a->AddComponent<Recorder>(&log);
    b->AddComponent<Recorder>(&log);
    StepFrames(1);
    // Drops the entries of waking and of the first frame, so what remains comes from the
    // destruction alone.
    log.clear();
    Ref<GameObject> ra(a), rb(b);
    Ref<Recorder> rc(b->GetComponent<Recorder>());
    // The call only marks the subtree: handles stay alive and no callback runs, so code later in
    // the same frame can still use the pointers.
    GameObject::Destroy(a);
    EXPECT_TRUE(ra.IsAlive());
    EXPECT_TRUE(a->IsDestroying());
    EXPECT_TRUE(log.empty());
    StepFrames(1);
    // No updates after the Destroy call; callbacks at the end of the frame.
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(ra.Get(), nullptr);
    EXPECT_EQ(rb.Get(), nullptr);
    EXPECT_EQ(rc.Get(), nullptr);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = GameObject::Create("A");
    Recorder* r = a->AddComponent<Recorder>(&log);
    Ref<Recorder> ref(r);
    Engine::Destroy(r);
    Engine::Destroy(r);  // twice is harmless
    StepFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    // The object itself is still valid here, unlike the component pointer r, which must not be
    // used after the step.
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    // The one component left is the transform, which every object in these tests has from
    // creation.
    EXPECT_EQ(a->componentCount(), 1u);
    // A single OnDisable and OnDestroy pair shows that the second Destroy call did not queue the
    // component again. No update appears, as the destruction was requested before the frame.
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

// Teardown callbacks mirror setup: without an Awake there is nothing for OnDestroy to undo.
TEST_F(SceneTest, ObjectThatNeverWokeGetsNoOnDestroy) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    a->AddComponent<Recorder>(&log);
    GameObject::Destroy(a);
    StepFrames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, ClearDestroysEverythingAtOnce) {
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    GameObject::Create("B")->AddComponent<Recorder>(&log);
    log.clear();
    Scene::Clear();
    // The callbacks are already logged without a step, so clearing does not go through the
    // deferred path of Destroy. Objects go in scene order.
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, ComponentQueries) {
    struct Marker : Engine::Component {};
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    Marker* m1 = c->AddComponent<Marker>();
    Marker* m2 = c->AddComponent<Marker>();
    EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
    // The search goes below the direct children: the marker sits two levels down, and the first of
    // the two is returned.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(c->GetComponents<Marker>(), (std::vector<Marker*>{m1, m2}));
    EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    EXPECT_EQ(m1->transform(), c->transform());
    b->SetActive(false);
    // C is active itself but hidden by its inactive parent B, so the default search skips it;
    // passing true includes inactive objects.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), m1);
    // B is still inactive here, so a lookup by path ignores the active state. A leading slash
    // makes no difference, and a path has to start at a root, which is why plain "B" finds
    // nothing.
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    EXPECT_EQ(GameObject::Find("/A/B"), b);
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(a->transform()->Find("B/X"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(SceneTest, SiblingOrderAndReparenting) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p->transform());
    GameObject* b = GameObject::Create("B", p->transform());
    GameObject* c = GameObject::Create("C", p->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->children(), (std::vector<Transform*>{c->transform(), a->transform(), b->transform()}));
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    // An index past the end is clamped to the last place: C, A, B becomes C, B, A, and A reports
    // 2.
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    b->transform()->SetParent(nullptr);
    // An object without a parent joins the roots at the end.
    EXPECT_EQ(Scene::Roots().back(), b->transform());
    LogCapture capture;
    p->transform()->SetParent(a->transform());  // a cycle: refused
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("Cannot parent"));
}

TEST_F(SceneTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&log);
    log.clear();
    a->transform()->SetParent(off->transform());
    // The inherited inactive state takes effect inside SetParent, without a step. The object's own
    // flag is untouched, so activeSelf stays true.
    EXPECT_EQ(log, (Log{"A.OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_TRUE(a->activeSelf());
}

// This test does not use the fixture, so it resets the engine itself, first to start from an empty
// scene and last to leave none of its objects behind.
TEST(TransformMath, WorldAndLocalPointsWithRotationAndScale) {
    Engine::Reset();
    GameObject* p = GameObject::Create("P");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalRotation(90);
    p->transform()->SetLocalScale({2, 3, 1});
    GameObject* c = GameObject::Create("C", p->transform());
    c->transform()->SetLocalPosition({1, 1, 5});
    // Scale (2,3) then rotate 90° counter-clockwise: (1,1) → (2,3) → (-3,2); plus (10,0).
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 7.0f, 1e-5f);
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    EXPECT_NEAR(w.z, 5.0f, 1e-5f);
    // Undoes the steps in reverse order: (7,2) − (10,0) = (-3,2), rotated back gives (2,3), and
    // divided by the scale (2,3) gives (1,1).
    Vector3 back = p->transform()->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);
    // (10,6) − (10,0) = (0,6); rotated back by 90° → (6,0); divided by the scale (2,3) → (3,0).
    c->transform()->SetPosition({10, 6, 0});
    EXPECT_NEAR(c->transform()->localPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(c->transform()->localPosition().y, 0.0f, 1e-5f);
    // The child has no rotation of its own; the 90° come from the parent.
    EXPECT_NEAR(c->transform()->rotation(), 90.0f, 1e-5f);
    // Keeping the world pose through a re-parent.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->localPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(c->transform()->localPosition().y, 6.0f, 1e-4f);
    EXPECT_NEAR(c->transform()->localRotation(), 90.0f, 1e-4f);
    // The child's own scale was 1 under a parent scale of 3 in y. Keeping the world pose moves
    // that factor into the local scale.
    EXPECT_NEAR(c->transform()->localScale().y, 3.0f, 1e-4f);
    // With false the local numbers stay as they are and only their meaning changes: 10 is now
    // measured in the parent's space.
    c->transform()->SetParent(p->transform(), false);
    EXPECT_NEAR(c->transform()->localPosition().x, 10.0f, 1e-4f);
    Engine::Reset();
}

TEST(MathTypes, VectorHelpers) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
    // A zero vector has no direction; the result is zero rather than a division by a zero length.
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::zero());
    // The factor is clamped to 1, so 2 gives the end point and does not run on past it.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 0}, 2.0f), Vector3(10, 20, 0));
    // Length 10 is cut to 5, which halves each coordinate. The next check shows that a vector
    // shorter than the limit is not stretched to it.
    EXPECT_EQ(Vector3::ClampMagnitude({6, 8, 0}, 5), Vector3(3, 4, 0));
    EXPECT_EQ(Engine::Vector2::ClampMagnitude({1, 0}, 5), Engine::Vector2(1, 0));
    EXPECT_TRUE(Engine::Rect(0, 0, 2, 2).Contains({1, 1}));
    // The right edge lies outside the rectangle, so two rectangles that share an edge do not both
    // claim a point on it.
    EXPECT_FALSE(Engine::Rect(0, 0, 2, 2).Contains({2, 1}));
    EXPECT_EQ(Engine::Color::Lerp(Engine::Color::black(), Engine::Color::white(), 0.5f),
              Engine::Color(0.5f, 0.5f, 0.5f, 1));
}

// ---- handles ---------------------------------------------------------------------------------------------

TEST(RefHandle, DeadHandleDiffersFromANewObjectAtTheSameAddress) {
    struct Plain : Engine::Object {};
    // Raw storage lets the test build two objects at the same address on purpose. Placement new
    // does not pair with automatic destruction, so each object's destructor is called by hand.
    alignas(Plain) unsigned char storage[sizeof(Plain)];
    auto* first = new (storage) Plain();
    Ref<Engine::Object> old(first);
    Ref<Engine::Object> oldCopy = old;
    first->~Plain();
    auto* second = new (storage) Plain();  // same address, new generation
    Ref<Engine::Object> fresh(second);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), second);
    // Both handles were made from the same address, so comparing addresses alone would wrongly
    // call them equal.
    EXPECT_NE(old, fresh);
    EXPECT_EQ(old, oldCopy);  // two dead handles of one object stay equal
    EXPECT_EQ(Ref<Engine::Object>(), Ref<Engine::Object>());
    second->~Plain();
}

TEST_F(SceneTest, HandlesToComponentsDieWithTheirObjectAndConvertToTheBase) {
    GameObject* o = GameObject::Create("O");
    Ref<Recorder> rec(o->AddComponent<Recorder>(&log));
    // The handle to the base is made from the handle itself and must follow the same object, so it
    // dies together with rec.
    Ref<Engine::Component> base = rec;
    Ref<Transform> t(o->transform());
    EXPECT_EQ(base.Get(), rec.Get());
    GameObject::Destroy(o);
    EXPECT_TRUE(rec.IsAlive()) << "alive until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(rec || base || t);
    EXPECT_FALSE(Ref<Engine::Component>(rec));  // a dead handle converts to an empty one
}

// ---- re-entrancy of the lifecycle ------------------------------------------------------------------------

TEST_F(SceneTest, ComponentDestroyedInItsAwakeGetsNoOnEnable) {
    struct SelfDestroying : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            // The destroy request arrives before OnEnable is due and cancels it. OnDestroy still
            // follows because Awake did run, while OnDisable stays out because the component was
            // never enabled.
            Engine::Destroy(this);
        }
    };
    GameObject* o = GameObject::Create("O");
    o->AddComponent<SelfDestroying>(&log);
    StepFrames(1);
    EXPECT_EQ(log, (Log{"O.Awake", "O.OnDestroy"}));
    EXPECT_EQ(o->componentCount(), 1u);
}

TEST_F(SceneTest, ChildMovedOutOfADestroyedParentSurvives) {
    GameObject* parent = GameObject::Create("P");
    GameObject* kept = GameObject::Create("Kept", parent->transform());
    GameObject* gone = GameObject::Create("Gone", parent->transform());
    kept->AddComponent<Recorder>(&log);
    Ref<GameObject> keptRef(kept), parentRef(parent), goneRef(gone);
    GameObject::Destroy(parent);
    // Destroying the parent marks its children as well, before any callback runs.
    EXPECT_TRUE(kept->IsDestroying());
    kept->transform()->SetParent(nullptr);  // a pool takes its item back before the container goes
    // The mark came from the old parent and goes when the child leaves it.
    EXPECT_FALSE(kept->IsDestroying());
    StepFrames(2);
    EXPECT_FALSE(parentRef || goneRef);
    ASSERT_TRUE(keptRef);
    // Two frames were stepped and both gave an update, so the rescued child loses no frame to the
    // cancelled destruction.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Kept.Update"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Kept.OnDestroy"), 0);
    EXPECT_EQ(Scene::ObjectCount(), 1u);
}

TEST_F(SceneTest, ObjectMovedUnderADestroyedParentGoesWithIt) {
    GameObject* parent = GameObject::Create("P");
    GameObject* moved = GameObject::Create("Moved");
    moved->AddComponent<Recorder>(&log);
    Ref<GameObject> movedRef(moved);
    GameObject::Destroy(parent);
    // The opposite of the rescue above: joining a marked parent passes the mark on, so the object
    // gets no further update and dies at the end of this frame.
    moved->transform()->SetParent(parent->transform());
    EXPECT_TRUE(moved->IsDestroying());
    StepFrames(1);
    EXPECT_FALSE(movedRef);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Moved.Update"), 0);
}

TEST_F(SceneTest, DestroyAndReparentFromInsideUpdates) {
    // Each case acts from the Update of "Actor" (child of "Parent", sibling "Next" after it).
    struct Actor : Recorder {
        using Recorder::Recorder;
        std::function<void(Actor*)> act;
        void Update() override {
            Recorder::Update();
            // The action may destroy this very object. Clearing act afterwards is valid only
            // because destruction waits for the end of the frame; it also keeps the action from
            // running again in the second frame.
            if (act) act(this);
            act = nullptr;
        }
    };
    struct Case {
        const char* name;
        std::function<void(Actor*)> act;
        std::vector<const char*> aliveAfter;  // objects that exist after the frame
    };
    const Case cases[] = {
        {"destroys its own object", [](Actor* a) { GameObject::Destroy(a->gameObject()); }, {"Parent", "Next"}},
        {"destroys its parent", [](Actor* a) { GameObject::Destroy(a->transform()->parent()->gameObject()); }, {}},
        {"moves itself to the roots",
         [](Actor* a) { a->transform()->SetParent(nullptr); }, {"Parent", "Actor", "Next"}},
        {"destroys its parent and moves the next sibling away",
         [](Actor* a) {
             Transform* parent = a->transform()->parent();
             GameObject::Destroy(parent->gameObject());
             // Actor is child 0 and Next is child 1. The parent still lists its children after
             // Destroy, as the subtree is only marked, so Next can be taken out and survives
             // alone.
             parent->GetChild(1)->SetParent(nullptr);
         },
         {"Next"}},
        {"adds and destroys a component",
         [](Actor* a) { Engine::Destroy(a->gameObject()->AddComponent<Engine::Component>()); }, {"Parent", "Actor", "Next"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* parent = GameObject::Create("Parent");
        parent->AddComponent<Recorder>(&log);
        GameObject::Create("Actor", parent->transform())->AddComponent<Actor>(&log)->act = c.act;
        GameObject::Create("Next", parent->transform())->AddComponent<Recorder>(&log);
        StepFrames(2);
        std::vector<std::string> alive;
        for (const char* name : {"Parent", "Actor", "Next"}) {
            // An object may have become a root or stayed under Parent, so both paths are tried.
            // Names are collected in the fixed order that aliveAfter uses.
            for (const char* path : {"", "Parent/"}) {
                if (GameObject::Find(std::string(path) + name)) alive.push_back(name);
            }
        }
        // The expected names become strings first, since comparing the const char pointers would
        // compare addresses instead of text.
        EXPECT_EQ(alive, std::vector<std::string>(c.aliveAfter.begin(), c.aliveAfter.end())) << c.name;
        // The total also catches objects that still exist but can no longer be found by path.
        EXPECT_EQ(Scene::ObjectCount(), c.aliveAfter.size()) << c.name;
    }
}

// ---- transforms ------------------------------------------------------------------------------------------

TEST_F(SceneTest, WorldLocalRoundTripsThroughNestedRotationAndNonUniformScale) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({3, -2, 0});
    a->transform()->SetLocalRotation(30);
    a->transform()->SetLocalScale({2, 0.5f, 1});
    GameObject* b = GameObject::Create("B", a->transform());
    b->transform()->SetLocalPosition({-1, 4, 0});
    b->transform()->SetLocalRotation(-75);
    b->transform()->SetLocalScale({0.25f, 3, 1});
    GameObject* c = GameObject::Create("C", b->transform());
    c->transform()->SetLocalPosition({5, 1, 2});
    c->transform()->SetLocalRotation(200);
    Transform* tc = c->transform();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-7.5f, 0.25f, 0)}) {
        // Mapping out and back must cancel three levels of offset, rotation and uneven scale. The
        // vector check below does the same for TransformVector and its inverse.
        Vector3 back = tc->InverseTransformPoint(tc->TransformPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        Vector3 v = tc->InverseTransformVector(tc->TransformVector(p));
        EXPECT_NEAR(v.x, p.x, 1e-4f);
        EXPECT_NEAR(v.y, p.y, 1e-4f);
    }
    // SetPosition then position() is exact under the whole chain.
    tc->SetPosition({12, -4, 1});
    EXPECT_NEAR(tc->position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(tc->position().y, -4.0f, 1e-4f);
    // Re-parenting with worldPositionStays keeps the world position and rotation, there and back.
    for (Transform* to : {static_cast<Transform*>(nullptr), a->transform(), b->transform()}) {
        // Read again on each pass, so every move is compared with the pose just before it. Scale
        // is left out: rotation combined with uneven parent scale can produce a skew that a single
        // scale per axis cannot express.
        Vector3 before = tc->position();
        float rotation = tc->rotation();
        tc->SetParent(to, true);
        EXPECT_NEAR(tc->position().x, before.x, 1e-4f);
        EXPECT_NEAR(tc->position().y, before.y, 1e-4f);
        EXPECT_NEAR(tc->rotation(), rotation, 1e-4f);
    }
    // Without it the local values are kept.
    Vector3 local = tc->localPosition();
    tc->SetParent(nullptr, false);
    EXPECT_EQ(tc->localPosition(), local);
}

TEST_F(SceneTest, SiblingIndexEdges) {
    GameObject* p = GameObject::Create("P");
    // Keeps the creation order A, B, C, whatever happens to the parent's own child list later.
    std::vector<Transform*> kids;
    for (const char* name : {"A", "B", "C"}) kids.push_back(GameObject::Create(name, p->transform())->transform());
    struct Case {
        int child;
        int index;
        const char* order;
    };
    // Each case continues from the order the previous one left. From ABC, moving child 0 to 2
    // gives BCA; child 2, now A, to 0 gives ABC again. An index below 0 counts as 0, and one past
    // the end as the last place.
    const Case cases[] = {{0, -5, "ABC"}, {0, 2, "BCA"}, {2, 0, "ABC"}, {2, 1, "ACB"}, {0, 1000, "CBA"}, {1, 1, "CBA"}};
    for (const Case& c : cases) {
        Transform* moving = p->transform()->GetChild(static_cast<size_t>(c.child));
        moving->SetSiblingIndex(c.index);
        std::string order;
        for (Transform* t : p->transform()->children()) order += t->gameObject()->name();
        EXPECT_EQ(order, c.order) << c.child << " to " << c.index;
    }
    // An index past the last child gives null instead of an invalid access.
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
    EXPECT_EQ(p->transform()->GetSiblingIndex(), 0);  // a root counts among the roots
    GameObject* q = GameObject::Create("Q");
    q->transform()->SetAsFirstSibling();
    EXPECT_EQ(Scene::Roots().front(), q->transform());
    kids[2]->SetAsLastSibling();
    // The order was C, B, A. kids[2] is C, which moves from the front to the end, so it reports 2.
    EXPECT_EQ(kids[2]->GetSiblingIndex(), 2);
}

// ---- the frame's update list ---------------------------------------------------------------------------

// The scene keeps its list of live components between frames; every change of the hierarchy must show in the
// next frame's calls, in scene order.
TEST_F(SceneTest, UpdatesFollowEveryHierarchyChangeInSceneOrder) {
    struct Case {
        const char* name;
        std::function<void()> change;  // made between frame 1 and frame 2
        Log frame2;                     // Start and Update calls of frame 2
    };
    auto find = [](const char* path) { return GameObject::Find(path); };
    // The expected order is depth first: a parent before its children, siblings by index, then the
    // next root. Starts come before all updates of the frame, so a component added to A2 logs
    // A2.Start even ahead of A.Update. Switching the subtree off and on again brings no second
    // Start.
    const Case cases[] = {
        {"nothing", [] {}, {"A.Update", "A1.Update", "A2.Update", "B.Update"}},
        {"sibling moved first", [&] { find("A/A2")->transform()->SetAsFirstSibling(); },
         {"A.Update", "A2.Update", "A1.Update", "B.Update"}},
        {"root moved first", [&] { find("B")->transform()->SetAsFirstSibling(); },
         {"B.Update", "A.Update", "A1.Update", "A2.Update"}},
        {"subtree deactivated", [&] { find("A")->SetActive(false); }, {"B.Update"}},
        {"subtree deactivated and back",
         [&] {
             find("A")->SetActive(false);
             find("A")->SetActive(true);
         },
         {"A.Update", "A1.Update", "A2.Update", "B.Update"}},
        {"reparented", [&] { find("A/A1")->transform()->SetParent(find("B")->transform()); },
         {"A.Update", "A2.Update", "B.Update", "A1.Update"}},
        {"component added", [&] { find("A/A2")->AddComponent<Recorder>(&log); },
         {"A2.Start", "A.Update", "A1.Update", "A2.Update", "A2.Update", "B.Update"}},
        {"object added", [&] { GameObject::Create("C", find("A")->transform())->AddComponent<Recorder>(&log); },
         {"C.Start", "A.Update", "A1.Update", "A2.Update", "C.Update", "B.Update"}},
        {"destroyed", [&] { GameObject::Destroy(find("A/A1")); }, {"A.Update", "A2.Update", "B.Update"}},
        {"disabled", [&] { find("B")->GetComponent<Recorder>()->SetEnabled(false); },
         {"A.Update", "A1.Update", "A2.Update"}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&log);
        // A plain component (no per-frame work of its own) among them changes nothing.
        a->AddComponent<Engine::Component>();
        GameObject::Create("A1", a->transform())->AddComponent<Recorder>(&log);
        GameObject::Create("A2", a->transform())->AddComponent<Recorder>(&log);
        GameObject::Create("B")->AddComponent<Recorder>(&log);
        // The first frame uses up every Start and lets the scene build its list, so the change
        // then meets a list that already exists.
        StepFrames(1);
        c.change();
        // Some changes call back at once, such as OnDisable on deactivation or Awake on adding;
        // those entries are not part of frame 2.
        log.clear();
        StepFrames(1);
        // Keeps just Start and Update entries. The dot in the search text matters: "A.LateUpdate"
        // does not contain ".Update", so it is removed.
        std::erase_if(log, [](const std::string& e) {
            return e.find(".Update") == std::string::npos && e.find(".Start") == std::string::npos;
        });
        EXPECT_EQ(log, c.frame2) << c.name;
    }
}

// A component that goes live late (enabled after frames of being off, between frames or during another's
// update or late update) starts in the next frame's update phase, once.
TEST_F(SceneTest, ComponentGoingLiveLateStartsOnceInTheNextFrame) {
    struct Switcher : Engine::Component {
        Engine::Component* target = nullptr;
        bool inLate = false;
        void Update() override {
            if (!inLate) SwitchOn();
        }
        void LateUpdate() override {
            if (inLate) SwitchOn();
        }
        void SwitchOn() {
            // Clearing the target after use means the component is switched on once, however many
            // frames follow.
            if (target) target->SetEnabled(true);
            target = nullptr;
        }
    };
    for (const std::string when : {"between frames", "in an update", "in a late update"}) {
        Engine::Reset();
        log.clear();
        auto* late = GameObject::Create("T")->AddComponent<Recorder>(&log);
        auto* switcher = GameObject::Create("S")->AddComponent<Switcher>();
        // Disabled before the first step, so Start is still owed when the component is enabled
        // later.
        late->SetEnabled(false);
        StepFrames(3);
        // Removes the first Awake, OnEnable and OnDisable, so each variant is compared from the
        // moment of switching on.
        log.clear();
        if (when == "between frames") {
            late->SetEnabled(true);
            StepFrames(2);
        } else {
            switcher->target = late;
            switcher->inLate = when == "in a late update";
            // One frame more than in the other branch: the first only performs the switch, in
            // which T gets OnEnable and nothing else, and the next two give the same calls as
            // above.
            StepFrames(3);
        }
        EXPECT_EQ(log, (Log{"T.OnEnable", "T.Start", "T.Update", "T.LateUpdate", "T.Update", "T.LateUpdate"}))
            << when;
    }
}
