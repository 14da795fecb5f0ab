// Cost of one frame of a page of canvas widgets with the software renderer at 540×960: 40 widgets (ten rows of
// a sliced panel, an icon, a label and a button with its own label) laid out and drawn. Built by ./test, run by
// hand (see README); times are per frame in milliseconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using namespace Engine;

SpritePtr Panel(Color edge, Color middle, int w, int h, float border) {
    auto t = Texture::Create(w, h, FilterMode::Bilinear);
    t->FillRect(0, 0, w, h, edge);
    t->FillRect(6, 6, w - 12, h - 12, middle);
    return Sprite::Create(t, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, 100.0f,
                          SpriteBorder{border, border, border, border});
}

RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 position, Vector2 size) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    auto* r = static_cast<RectTransform*>(o->transform());
    r->SetAnchors(anchorMin, anchorMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

Text* Label(Transform* parent, const std::string& text, int size) {
    auto* r = Widget("Label", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text* t = r->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

// The page: ten rows, each a sliced panel with an icon, a label and a sliced button with a label.
struct Page {
    Page() {
        Engine::Reset();
        Screen::SetSize(540, 960);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        GameObject* rootObject = GameObject::CreateWith<RectTransform>("UIRoot");
        rootObject->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        rootObject->AddComponent<CanvasScaler>();
        GameObject* page = GameObject::CreateWith<RectTransform>("Page", rootObject->transform());
        static_cast<RectTransform*>(page->transform())->Stretch();
        auto* canvas = page->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI");
        page->AddComponent<GraphicRaycaster>();
        content = Widget("Content", page->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});

        const SpritePtr panel = Panel(Color::FromBytes(200, 205, 220), Color::FromBytes(245, 246, 250), 120, 120, 30);
        const SpritePtr button = Panel(Color::FromBytes(40, 120, 50), Color::FromBytes(80, 190, 90), 240, 100, 40);
        const SpritePtr icon = Panel(Color::FromBytes(230, 160, 20), Color::FromBytes(250, 200, 60), 64, 64, 0);
        for (int i = 0; i < 10; ++i) {
            const float y = -100.0f - 172.0f * static_cast<float>(i);
            RectTransform* row = Widget("Row" + std::to_string(i), content, {0, 1}, {1, 1}, {0, y}, {-60, 150});
            Image* bg = row->gameObject()->AddComponent<Image>();
            bg->SetSprite(panel);
            bg->SetType(Image::Type::Sliced);
            RectTransform* ic = Widget("Icon", row, {0, 0.5f}, {0, 0.5f}, {80, 0}, {100, 100});
            ic->gameObject()->AddComponent<Image>()->SetSprite(icon);
            RectTransform* name = Widget("Name", row, {0, 0}, {1, 1}, {-80, 0}, {-420, 0});
            Text* t = Label(name, "Task " + std::to_string(i + 1) + ": clear <b>" + std::to_string(3 * i + 4) +
                                      "</b> rows", 40);
            t->SetAlignment(TextAnchor::MiddleLeft);
            t->SetColor(Color::FromBytes(60, 60, 80));
            RectTransform* btn = Widget("Btn", row, {1, 0.5f}, {1, 0.5f}, {-150, 0}, {220, 100});
            Image* bi = btn->gameObject()->AddComponent<Image>();
            bi->SetSprite(button);
            bi->SetType(Image::Type::Sliced);
            btn->gameObject()->AddComponent<Button>();
            Label(btn, "Go", 44);
            labels.push_back(t);
        }
    }
    ~Page() { Engine::Reset(); }

    void DrawFrame() { Render::DrawFrame(backend, Render::BuildFrame(540, 960)); }

    RectTransform* content = nullptr;
    std::vector<Text*> labels;
    SoftwareRenderBackend backend;
};

// A still page: layout check, quads from the cached text blocks, software raster.
void BM_CanvasPageFrame(benchmark::State& state) {
    Page page;
    page.DrawFrame();  // texts composed once
    for (auto _ : state) page.DrawFrame();
}
BENCHMARK(BM_CanvasPageFrame)->Unit(benchmark::kMillisecond);

// A page that slides: the content moves every frame, so the whole subtree is laid out again.
void BM_CanvasPageSliding(benchmark::State& state) {
    Page page;
    page.DrawFrame();
    float y = 0.0f;
    for (auto _ : state) {
        y = y > 300.0f ? 0.0f : y + 7.0f;
        page.content->SetAnchoredPosition({0, y});
        page.DrawFrame();
    }
}
BENCHMARK(BM_CanvasPageSliding)->Unit(benchmark::kMillisecond);

// Layout and quads without the raster: what the canvas itself costs per frame.
void BM_CanvasPageBuildOnly(benchmark::State& state) {
    Page page;
    page.DrawFrame();
    for (auto _ : state) benchmark::DoNotOptimize(Render::BuildFrame(540, 960).Quads.size());
    // What the raster has to cover: quads and their pixels.
    const FrameList frame = Render::BuildFrame(540, 960);
    double area = 0;
    for (const QuadCommand& q : frame.Quads) {
        const Vector2 a = q.Corners[1] - q.Corners[0], b = q.Corners[3] - q.Corners[0];
        area += std::abs(a.x * b.y - a.y * b.x);
    }
    state.counters["quads"] = static_cast<double>(frame.Quads.size());
    state.counters["pixels"] = area;
}
BENCHMARK(BM_CanvasPageBuildOnly)->Unit(benchmark::kMillisecond);

// One label's text changes every frame (a counting score): one block composed per frame.
void BM_CanvasPageCountingLabel(benchmark::State& state) {
    Page page;
    page.DrawFrame();
    int n = 0;
    for (auto _ : state) {
        page.labels[0]->SetText("Score " + std::to_string(++n));
        page.DrawFrame();
    }
}
BENCHMARK(BM_CanvasPageCountingLabel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
