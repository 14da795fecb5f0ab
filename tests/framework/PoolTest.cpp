// The object pools: what each hands back, when objects are reset, and where pooled views wait.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/pool/InfoPool.h"
#include "framework/pool/ItemCache.h"
#include "framework/pool/PoolInfo.h"
#include "framework/pool/SceneObjectPool.h"
#include "framework/pool/StackFactory.h"
#include "framework/pool/TypePool.h"
#include "framework/pool/ViewCache.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"

namespace {

using Engine::GameObject;

// Counts its own reloads, so a test can tell when the factory resets an object and not just that
// it does.
struct Counter : Pool::IStackObject {
    int value = 0;
    int reloads = 0;
    void Reload() override {
        value = 0;
        ++reloads;
    }
};

struct Cell : Pool::PoolInfo {
    int x = 0;
};
// Adds nothing to Cell but a type of its own, which is what the type pool keys its stacks by.
struct TrialCell : Cell {};

class View : public Engine::Component {};

class PoolTest : public GameFixture {
protected:
    // The resource function of the view pools: a new object with a View under parent.
    static GameObject* MakeView(Engine::Transform* parent) {
        GameObject* o = GameObject::Create("View", parent);
        o->AddComponent<View>();
        return o;
    }
};

TEST_F(PoolTest, StackFactoryReloadsWhenRecycledNotWhenHandedOut) {
    auto a = Pool::StackFactory<Counter>::Create();
    a->value = 7;
    // The raw pointer stays usable after the move because the pool keeps the object alive, so the
    // reset can be observed while the object is still pooled.
    Counter* raw = a.get();
    Pool::StackFactory<Counter>::Recycle(std::move(a));
    EXPECT_EQ(raw->reloads, 1);
    EXPECT_EQ(raw->value, 0);
    auto again = Pool::StackFactory<Counter>::Create();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->reloads, 1);  // handing out resets nothing
    auto fresh = Pool::StackFactory<Counter>::Create();
    EXPECT_NE(fresh, nullptr);  // empty: a new one
    // A newly built object has not been through Recycle, so its count is 0 while the recycled one
    // stays at 1.
    EXPECT_EQ(fresh->reloads, 0);
}

TEST_F(PoolTest, InfoAndTypePoolsHandBackAsPushedOrNothing) {
    Pool::InfoPool<Cell> info(5);
    // The 5 creates no objects up front: a new pool has nothing to give, and the caller has to
    // build the Cell itself.
    EXPECT_EQ(info.Pop(), nullptr);
    auto cell = std::make_unique<Cell>();
    cell->x = 3;
    info.Push(std::move(cell));
    auto back = info.Pop();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 3);  // as it was pushed

    Pool::TypePool<Cell> types(1, 2);
    EXPECT_EQ(types.Pop(typeid(TrialCell)), nullptr);  // never pushed
    // Without a key the object is filed under the type it is pushed as, here TrialCell; the next
    // line names the key explicitly.
    types.Push(std::make_unique<TrialCell>());
    types.Push(typeid(Cell), std::make_unique<Cell>());
    EXPECT_EQ(types.Count(typeid(TrialCell)), 1u);
    EXPECT_NE(types.Pop<TrialCell>(), nullptr);
    EXPECT_EQ(types.Pop(typeid(TrialCell)), nullptr);  // its stack is empty now
    EXPECT_NE(types.Pop(typeid(Cell)), nullptr);
}

TEST_F(PoolTest, SceneObjectPoolDeactivatesByKeyAndIgnoresEmptyKeys) {
    Pool::SceneObjectPool pool(1, 1);
    GameObject* a = GameObject::Create("A");
    pool.Push("", a);
    pool.Push("fx", nullptr);
    EXPECT_TRUE(a->activeSelf()) << "an empty key does nothing";
    EXPECT_EQ(pool.Pop(""), nullptr);
    EXPECT_EQ(pool.Pop("never"), nullptr);
    pool.Push("fx", a);
    EXPECT_FALSE(a->activeSelf());
    GameObject* b = GameObject::Create("B");
    pool.Push("fx", b);
    // Destroy takes effect at the end of the frame, hence the step after it. The pool then still
    // has an entry for an object that is gone.
    Engine::Destroy(b);
    StepFrames(1);  // b is freed while pooled: skipped
    // b was pushed last, so a pool that handed back its newest entry unchecked would give b here
    // instead of a.
    EXPECT_EQ(pool.Pop("fx"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.Pop("fx"), nullptr);
}

TEST_F(PoolTest, ViewCachePreloadParksActiveViewsFarAway) {
    GameObject* parent = GameObject::Create("Holder");
    // The holder is off the origin so that the checks can tell world from local position: a view
    // parked at world (0, 10000, 0) has the local position (-5, 9995, 0).
    parent->transform()->SetLocalPosition({5, 5, 0});
    Pool::ViewCache<View> cache(MakeView, parent->transform(), 3);
    cache.Preload();
    ASSERT_EQ(cache.Count(), 3u);
    ASSERT_EQ(parent->transform()->childCount(), 3u);
    for (Engine::Transform* child : parent->transform()->children()) {
        EXPECT_TRUE(child->gameObject()->activeSelf());
        EXPECT_EQ(child->position(), Engine::Vector3(0, 10000, 0));
    }
    View* v = cache.Pop();
    EXPECT_EQ(v->transform()->position(), Engine::Vector3(0, 10000, 0)) << "stays where it was parked";
    // With the Pop above, these two use up the three preloaded views, so the next one has to call
    // MakeView. Popped views stay under the holder, which therefore ends with four children.
    cache.Pop();
    cache.Pop();
    EXPECT_NE(cache.Pop(), nullptr);  // empty: a new one
    EXPECT_EQ(parent->transform()->childCount(), 4u);
    // Switched off first to show that Push itself activates the view: this cache hides views by
    // distance, not by the active flag.
    v->gameObject()->SetActive(false);
    cache.Push(v);
    EXPECT_TRUE(v->gameObject()->activeSelf());
}

TEST_F(PoolTest, ItemCacheDeactivatesWhilePooled) {
    GameObject* parent = GameObject::Create("Holder");
    // Unlike ViewCache, this pool hides its views with the active flag, so Preload and Push switch
    // them off and Pop switches them on.
    Pool::ItemCache<View> cache(MakeView, parent->transform(), 2);
    cache.Preload();
    for (Engine::Transform* child : parent->transform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
    View* v = cache.Pop();
    EXPECT_TRUE(v->gameObject()->activeSelf());
    cache.Push(v);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    // A resource function that makes nothing: Pop passes the null on to its caller, and Preload
    // must not count it as a pooled item.
    Pool::ItemCache<View> broken([](Engine::Transform*) { return nullptr; }, nullptr, 1);
    EXPECT_EQ(broken.Pop(), nullptr);
    broken.Preload();  // nothing made, nothing pushed
    EXPECT_EQ(broken.Count(), 0u);
}

}  // namespace
