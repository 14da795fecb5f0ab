#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "engine/render/SdlRenderBackend.h"
#include "engine/template/AtlasCache.h"
#include "tests/fixtures/CanvasFixture.h"

using namespace Engine;

namespace {

// A texture with a frame of one colour around a middle of another (nine-slice checks).
SpritePtr Framed(Color frame, Color middle, int size, int border) {
    auto t = Texture::Create(size, size);
    t->FillRect(0, 0, size, size, frame);
    t->FillRect(border, border, size - 2 * border, size - 2 * border, middle);
    const float b = static_cast<float>(border);
    return Sprite::Create(t, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f}, 100.0f,
                          SpriteBorder{b, b, b, b});
}

SpritePtr Plain(Color c, int w, int h) {
    auto t = Texture::Create(w, h);
    t->FillRect(0, 0, w, h, c);
    return Sprite::Create(t);
}

std::string ShotPath(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    return "screenshots/" + name + ".png";
}

}  // namespace

class CanvasScreenshot : public CanvasFixture {
protected:
    // The frame drawn by SDL's own renderer (software, on a surface: no display needed), for comparison.
    SDL_Surface* DrawWithSdl(const FrameList& list, const std::string& name) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_NE(target, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        {
            SdlRenderBackend window(renderer);
            Render::DrawFrame(window, list);
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        IMG_SavePNG(target, ShotPath(name).c_str());
        return target;
    }

    static Color SdlPixel(SDL_Surface* s, int x, int y) {
        const auto* px = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
        return Color::FromBytes(px[0], px[1], px[2], px[3]);
    }

    // A canvas point (units from the root's centre) as a frame pixel at 540×960 (half a pixel per unit).
    static std::pair<int, int> PixelOf(float cx, float cy) {
        return {static_cast<int>(kWidth / 2 + cx * 0.5f), static_cast<int>(kHeight / 2 - cy * 0.5f)};
    }

    // Checks a condition on the pixel at a canvas point in both frames.
    void ExpectBoth(SDL_Surface* sdl, float cx, float cy, const std::function<bool(Color)>& ok, const char* what) {
        const auto [x, y] = PixelOf(cx, cy);
        const Color soft = frame.GetPixel(x, y), window = SdlPixel(sdl, x, y);
        EXPECT_TRUE(ok(soft)) << what << " (software) at " << cx << "," << cy << ": " << soft;
        EXPECT_TRUE(ok(window)) << what << " (SDL) at " << cx << "," << cy << ": " << window;
    }
};

// A sliced button, a gauge filled to 0, 1/3 and 1, a radial quarter, rich-text colours and a group at half alpha,
// drawn alike by the software and the SDL renderer.
TEST_F(CanvasScreenshot, SlicedFilledRichTextAndGroupAlpha) {
    GameObject* page = AddPage("page", 100);
    Transform* p = page->transform();

    // Sliced: a 100-pixel sprite with a 40-pixel red frame stretched to 600 × 160 canvas units.
    Image* sliced = AddImage("sliced", p, {0, 700}, {600, 160});
    sliced->SetSprite(Framed(Color::red(), Color::blue(), 100, 40));
    sliced->SetType(Image::Type::Sliced);

    // Horizontal gauges over a dark track.
    const float fills[] = {0.0f, 1.0f / 3.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float y = 450.0f - 120.0f * static_cast<float>(i);
        AddImage("track" + std::to_string(i), p, {0, y}, {600, 60}, Color::FromBytes(40, 40, 40));
        Image* fill = AddImage("fill" + std::to_string(i), p, {0, y}, {600, 60});
        fill->SetSprite(Plain(Color::green(), 100, 10));
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetFillAmount(fills[i]);
    }
    // Radial, a quarter from the top, clockwise: the upper-right quarter.
    Image* radial = AddImage("radial", p, {-300, -50}, {200, 200});
    radial->SetSprite(Plain(Color::white(), 64, 64));
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2);
    radial->SetFillAmount(0.25f);

    // Rich text: red and green runs in a white label.
    Text* label = AddWidget("label", p, {150, -50}, {600, 200})->AddComponent<Text>();
    label->SetFontSize(90);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("<color=#FF0000>RR</color> <color=#00FF00>GG</color>");

    // A white panel in a group at half alpha over the black background.
    GameObject* holder = AddWidget("holder", p, {0, -400}, {400, 200});
    holder->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage("faded", holder->transform(), {0, 0}, {400, 200});

    StepFrames(1);
    const FrameList list = Render::BuildFrame(kWidth, kHeight);
    Render::DrawFrame(frame, list);
    ASSERT_TRUE(frame.SavePng(ShotPath("CanvasWidgets")));
    SDL_Surface* sdl = DrawWithSdl(list, "CanvasWidgetsSdl");
    ASSERT_NE(sdl, nullptr);

    auto red = [](Color c) { return R(c) > 200 && G(c) < 60 && B(c) < 60; };
    auto blue = [](Color c) { return B(c) > 200 && R(c) < 60; };
    auto green = [](Color c) { return G(c) > 200 && R(c) < 60; };
    auto track = [](Color c) { return R(c) > 25 && R(c) < 55 && G(c) < 55; };
    auto white = [](Color c) { return R(c) > 200 && G(c) > 200 && B(c) > 200; };
    auto black = [](Color c) { return R(c) + G(c) + B(c) < 30; };
    auto half = [](Color c) { return R(c) > 110 && R(c) < 145 && G(c) > 110 && G(c) < 145; };

    // Sliced: the 40-unit frame keeps its size on the stretched sides; the middle stretches.
    ExpectBoth(sdl, -280, 700, red, "left edge");
    ExpectBoth(sdl, -240, 700, blue, "inside the left edge");
    ExpectBoth(sdl, 0, 765, red, "top edge");
    ExpectBoth(sdl, 0, 700, blue, "middle");
    ExpectBoth(sdl, 280, 630, red, "bottom-right corner");
    // Gauges: empty, a third, full.
    ExpectBoth(sdl, -280, 450, track, "empty gauge");
    ExpectBoth(sdl, -280, 330, green, "a third: start");
    ExpectBoth(sdl, -110, 330, green, "a third: just before");
    ExpectBoth(sdl, -90, 330, track, "a third: just after");
    ExpectBoth(sdl, 280, 210, green, "full gauge: end");
    // Radial quarter from the top, clockwise.
    ExpectBoth(sdl, -250, 0, white, "radial: upper right");
    ExpectBoth(sdl, -350, 0, black, "radial: upper left");
    ExpectBoth(sdl, -250, -100, black, "radial: lower right");
    // Group alpha.
    ExpectBoth(sdl, 0, -400, half, "half alpha");

    // Rich text: both colours are in the label, and nothing white is.
    int reds = 0, greens = 0, whites = 0;
    for (int y = PixelOf(0, 50).second; y < PixelOf(0, -150).second; ++y) {
        for (int x = PixelOf(-150, 0).first; x < PixelOf(450, 0).first; ++x) {
            const Color c = frame.GetPixel(x, y);
            if (red(c)) ++reds;
            if (green(c)) ++greens;
            if (white(c)) ++whites;
        }
    }
    EXPECT_GT(reds, 100);
    EXPECT_GT(greens, 100);
    EXPECT_EQ(whites, 0);

    // Every pixel: the two renderers agree except along edges.
    int differing = 0, inked = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color s = frame.GetPixel(x, y), w = SdlPixel(sdl, x, y);
            const int d = std::max({std::abs(R(w) - R(s)), std::abs(G(w) - G(s)), std::abs(B(w) - B(s))});
            if (R(s) + G(s) + B(s) > 0) ++inked;
            if (d > 8) ++differing;
        }
    }
    SDL_FreeSurface(sdl);
    EXPECT_GT(inked, 20000);
    EXPECT_LT(differing, inked / 50) << "more than edge pixels differ";
}

// A dialog as a page would show it, from the game's own art: a sliced panel, a title, a gauge, two sliced
// buttons with labels. Written for looking at; the checks only make sure the art is there.
TEST_F(CanvasScreenshot, DialogFromTheGameArt) {
    GameObject* page = AddPage("page", 400);
    Transform* p = page->transform();
    Image* backdrop = AddImage("backdrop", p, {0, 0}, {0, 0}, Color(0, 0, 0, 0.78431374f));
    RectOf(backdrop->gameObject())->Stretch();
    Image* panel = AddImage("panel", p, {0, 80}, {900, 900});
    panel->SetSprite(AtlasCache::FindSprite("Common/panel_light"));
    panel->SetType(Image::Type::Sliced);
    ASSERT_NE(panel->sprite(), nullptr);

    Text* title = AddWidget("title", panel->transform(), {0, 330}, {800, 120})->AddComponent<Text>();
    title->SetText("Level <b>12</b> reached!");
    title->SetFontSize(64);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetColor(Color::FromBytes(60, 50, 80));

    Text* body = AddWidget("body", panel->transform(), {0, 150}, {760, 200})->AddComponent<Text>();
    body->SetText("Fill the bar to open the chest and win <color=#E05A00FF>3 hammers</color> for the next game.");
    body->SetFontSize(40);
    body->SetAlignment(TextAnchor::MiddleCenter);
    body->SetColor(Color::FromBytes(70, 70, 90));

    Image* bar = AddImage("bar", panel->transform(), {0, 0}, {700, 56});
    bar->SetSprite(AtlasCache::FindSprite("Common/bar_bg"));
    bar->SetType(Image::Type::Sliced);
    Image* fill = AddImage("fill", bar->transform(), {0, 0}, {700, 56});
    fill->SetSprite(AtlasCache::FindSprite("Common/bar_fill"));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(2.0f / 3.0f);

    const char* names[] = {"Common/btn_green", "Common/btn_orange"};
    const char* labels[] = {"Claim", "Later"};
    for (int i = 0; i < 2; ++i) {
        Button* b = AddButton(labels[i], panel->transform(), {i == 0 ? -200.0f : 200.0f, -250}, {340, 130});
        auto* img = b->GetComponent<Image>();
        img->SetSprite(AtlasCache::FindSprite(names[i]));
        img->SetType(Image::Type::Sliced);
        GameObject* l = GameObject::CreateWith<RectTransform>("Label", b->transform());
        RectOf(l)->Stretch();
        Text* t = l->AddComponent<Text>();
        t->SetText(labels[i]);
        t->SetFontSize(52);
        t->SetFontStyle(FontStyle::Bold);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetRaycastTarget(false);
    }
    StepFrames(1);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("CanvasDialog")));
    // The panel's middle is light, the backdrop dims the rest.
    const Color middle = frame.GetPixel(kWidth / 2, kHeight / 2 - 100);
    EXPECT_GT(R(middle) + G(middle) + B(middle), 400);
    const Color corner = frame.GetPixel(5, 5);
    EXPECT_LT(R(corner) + G(corner) + B(corner), 120);
}
