#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/ScreenSpace.h"
#include "engine/input/SpriteHitArea.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "tests/fixtures/EngineFixture.h"

namespace {
using namespace Engine;

class ClickLog : public Component, public IPointerClickHandler {
public:
    explicit ClickLog(std::vector<std::string>* log) : _log(log) {}
    void OnPointerClick(const PointerEventData&) override { _log->push_back(gameObject()->name()); }

private:
    std::vector<std::string>* _log;
};

class SpriteHitAreaTest : public EngineFixture {
protected:
    // A 2 × 2 unit sprite at (x, y) on the UI layer with the given order.
    GameObject* SpriteTarget(const std::string& name, float x, float y, int32_t order, float rotation = 0.0f) {
        auto texture = Texture::Create(200, 200);
        texture->FillRect(0, 0, 200, 200, Color(1, 1, 1, 1));
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition({x, y, 0});
        o->transform()->SetLocalRotation(rotation);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(texture));
        r->SetSortingLayerName("UI");
        r->SetSortingOrder(order);
        o->AddComponent<SpriteHitArea>();
        o->AddComponent<ClickLog>(&log);
        return o;
    }
    void ClickAt(float x, float y) {
        const Vector2 p = ScreenSpace::WorldToScreen({x, y, 0}).xy();
        EventSystem::InjectPointerDown(p);
        EventSystem::InjectPointerUp(p);
        StepFrames(1);
    }
    std::vector<std::string> log;
};

TEST_F(SpriteHitAreaTest, TheSpriteDrawnOnTopIsHit) {
    SpriteTarget("low", 0, 0, 200);
    SpriteTarget("high", 1, 0, 225);
    ClickAt(0.5f, 0);   // both cover it: the higher order wins
    ClickAt(-0.8f, 0);  // only the low one
    ClickAt(1.8f, 0);   // only the high one
    ClickAt(5, 5);      // neither
    EXPECT_EQ(log, (std::vector<std::string>{"high", "low", "high"}));
}

TEST_F(SpriteHitAreaTest, FollowsRotationAndScale) {
    GameObject* diamond = SpriteTarget("diamond", 0, 0, 200, 45.0f);
    ClickAt(0, 1.3f);  // inside the turned square's top corner (half diagonal 1.41)
    ClickAt(0.9f, 0.9f);  // inside the unturned square, outside the turned one
    EXPECT_EQ(log, (std::vector<std::string>{"diamond"}));
    diamond->transform()->SetLocalScale({0, 0, 1});  // flattened to nothing
    ClickAt(0, 0);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
