/*
 * Draws small scenes and checks the resulting pixels. A test adds sprites and other objects
 * through the fixture, draws them into the fixture's frame and probes it with At, which takes
 * world coordinates. Other tests go through Render::Screenshot and load the PNG again, or send one
 * frame list to two back ends and compare their pixels. The PNG files that ShotPath names are
 * otherwise only there to look at.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Atlas.h"
#include "engine/render/Canvas.h"
#include "engine/render/ICanvasDrawable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextRenderer.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/RenderFixture.h"

using namespace Engine;

namespace {

// A canvas widget for the test: a plain quad of its colour over a world box around its object.
class TestPanel : public Component, public ICanvasDrawable {
public:
    Color color = Color::white();
    Vector2 size{1, 1};
    void DrawInCanvas(RenderContext& context, const Canvas&) const override {
        const Vector3 p = transform()->position();
        // The corners run clockwise from the top left around the position as centre. At (-0.25,
        // -3) with size 1 the quad covers x from -0.75 to 0.25 and y from -3.5 to -2.5. Rotation
        // and scale of the object play no part.
        const Vector3 corners[4] = {{p.x - size.x / 2, p.y + size.y / 2, 0},
                                    {p.x + size.x / 2, p.y + size.y / 2, 0},
                                    {p.x + size.x / 2, p.y - size.y / 2, 0},
                                    {p.x - size.x / 2, p.y - size.y / 2, 0}};
        context.SubmitWorldQuad(nullptr, {}, corners, color, 0.0f, std::nullopt);
    }
};

class RenderScreenshot : public RenderFixture {
protected:
    // Where the look-at copies go (the build folder is the working directory).
    static std::string ShotPath(const std::string& name) {
        // The folder must exist before a PNG can be written into it. The call does nothing when it
        // is already there, so every test may ask.
        std::filesystem::create_directories("screenshots");
        return "screenshots/" + name + ".png";
    }
};

const Color kRed = Color::red(), kBlue = Color::blue(), kGreen = Color::green();
const Color kYellow{1, 1, 0}, kMagenta{1, 0, 1}, kOrange{1, 0.5f, 0}, kWhite = Color::white();

}  // namespace

// The small scene of the game's draw rules: sorting layers over orders, orders, z and scene order, gray, mask
// clip, tint alpha, rotation, flip, a canvas and a text.
TEST_F(RenderScreenshot, SortingMaterialsMaskAndTextDrawWhereExpected) {
    // Row y = 6: orders and layers.
    AddSprite("red", Solid(kRed), {-3, 6, 0}, "UI", 10);
    // Red covers x from -3.5 to -2.5 and blue from -3 to -2. The probe at -2.75 lies in the
    // overlap, where order 10 beats 5, and the one at -2.25 sees blue alone.
    AddSprite("blue", Solid(kBlue), {-2.5f, 6, 0}, "UI", 5);
    // Yellow sits half a unit higher than its neighbours, so it meets them at y = 6.25 but stands
    // alone at y = 6.8. That shows it is drawn at all, although its order of 1000 does not lift it
    // over the other layers.
    AddSprite("yellow", Solid(kYellow), {0, 6.5f, 0}, "Default", 1000);
    AddSprite("green", Solid(kGreen), {0.5f, 6, 0}, "UITop", -100);
    AddSprite("magenta", Solid(kMagenta), {-0.5f, 6, 0}, "UI", 0);
    // Same layer and order: the smaller z is nearer the camera and wins; equal z goes by scene order.
    AddSprite("far", Solid(kWhite), {3, 6, 0.5f}, "UI", 7);
    AddSprite("near", Solid(kOrange), {3.5f, 6, 0.1f}, "UI", 7);
    // This pair has the same layer, order and z, so only the order of creation is left to decide.
    AddSprite("first", Solid(kRed), {3, 4.5f, 0}, "UI", 7);
    AddSprite("second", Solid(kGreen), {3.5f, 4.5f, 0}, "UI", 7);

    // Row y = 3: gray amounts and a mask.
    SpriteRenderer* grayFull = AddSprite("grayFull", Solid(kRed), {-3, 3, 0}, "UI", 0);
    grayFull->SetMaterial(Material::Gray());
    // Both gray sprites use Material::Gray(), so their amounts are kept on the renderers: 1 here,
    // and 0.5 through a property block for the next one.
    grayFull->SetFloat("_Gray", 1.0f);
    SpriteRenderer* grayHalf = AddSprite("grayHalf", Solid(kRed), {-1.5f, 3, 0}, "UI", 0);
    grayHalf->SetMaterial(Material::Gray());
    MaterialPropertyBlock block;
    block.SetFloat("_Gray", 0.5f);
    grayHalf->SetPropertyBlock(block);
    SpriteRenderer* plain = AddSprite("plain", Solid(kRed), {0, 3, 0}, "UI", 0);
    plain->SetFloat("_Gray", 1.0f);  // the default material does not read it
    GameObject* maskObject = GameObject::Create("mask");
    maskObject->transform()->SetPosition({3, 3, 0});
    maskObject->AddComponent<SpriteMask>()->SetSize({1, 1});
    SpriteRenderer* masked = AddSprite("masked", Solid(kBlue), {3, 3, 0}, "UI", 0);
    // Scaled to two units, the sprite covers 2 to 4 in both directions, while the mask lets only
    // 2.5 to 3.5 through. The probe at x = 3.75 is therefore inside the sprite and still black.
    masked->transform()->SetLocalScale({2, 2, 1});
    masked->SetMaskInteraction(MaskInteraction::VisibleInsideMask);

    // Row y = 0: alpha, rotation, flip.
    SpriteRenderer* half = AddSprite("halfAlpha", Solid(kWhite), {-3, 0, 0}, "UI", 0);
    half->SetColor(kWhite.WithAlpha(0.5f));
    SpriteRenderer* diamond = AddSprite("diamond", Solid(kGreen), {0, 0, 0}, "UI", 0);
    // Turned by 45 degrees, the unit square reaches 0.707 along each axis. The probe at x = 0.6 is
    // covered, while (0.45, 0.45) is not, because 0.45 + 0.45 is more than 0.707.
    diamond->transform()->SetLocalRotation(45.0f);
    auto twoTone = Texture::Create(2, 1);
    twoTone->SetPixel(0, 0, kRed);
    twoTone->SetPixel(1, 0, kBlue);
    // Two texels at 2 texels per unit make a sprite one unit wide, each texel covering half of it.
    // After the flip the blue texel fills x from 2.5 to 3, where the probe at 2.75 looks.
    SpriteRenderer* flipped = AddSprite("flipped", Sprite::Create(twoTone, {0.5f, 0.5f}, 2.0f), {3, 0, 0}, "UI", 0);
    flipped->SetFlipX(true);

    // Row y = -3: a canvas between two sprites; its widgets in hierarchy order.
    AddSprite("underCanvas", Solid(kRed, 200, 100), {0, -3, 0}, "UI", 40);
    GameObject* canvasObject = GameObject::Create("canvas");
    canvasObject->AddComponent<Canvas>()->SetSortingLayerName("UI");
    canvasObject->GetComponent<Canvas>()->SetSortingOrder(50);
    // The panels are children of the canvas object and have no sorting of their own: they appear
    // at the canvas's place in the order, 50, between the sprites at 40 and 60. Panel A covers x
    // from -0.75 to 0.25 and panel B from -0.25 to 0.75, so the probe at 0.1 lies in both and must
    // show the later one.
    GameObject* panelA = GameObject::Create("panelA", canvasObject->transform());
    panelA->transform()->SetPosition({-0.25f, -3, 0});
    panelA->AddComponent<TestPanel>()->color = kYellow;
    GameObject* panelB = GameObject::Create("panelB", canvasObject->transform());
    panelB->transform()->SetPosition({0.25f, -3, 0});
    panelB->AddComponent<TestPanel>()->color = kMagenta;
    AddSprite("overCanvas", Solid(kGreen, 50, 50), {0.5f, -3, 0}, "UI", 60);

    // Row y = -6: a text.
    GameObject* label = GameObject::Create("label");
    label->transform()->SetPosition({0, -6, 0});
    auto* text = label->AddComponent<TextRenderer>();
    text->SetText("Block 42");
    text->SetFontSize(60);
    text->SetFontStyle(FontStyle::Bold);
    text->SetSortingLayerName("UI");

    Draw();
    // The picture is for looking at; the probes below read the frame in memory.
    ASSERT_TRUE(frame.SavePng(ShotPath("RenderScreenshot")));

    struct Probe {
        const char* what;
        float x, y;
        int r, g, b;
    };
    // Red has a luminance of 0.299 × 255 = 76. Half way from (255, 0, 0) to (76, 76, 76) lies
    // (166, 38, 38). White at alpha 0.5 over black gives 128, as does the green channel of orange.
    const Probe probes[] = {
        {"higher order wins the overlap", -2.75f, 6, 255, 0, 0},
        {"lower order shows outside the overlap", -2.25f, 6, 0, 0, 255},
        {"UITop beats Default whatever the order", 0.25f, 6.25f, 0, 255, 0},
        {"UI beats Default", -0.25f, 6.25f, 255, 0, 255},
        {"Default with a high order, alone", 0.1f, 6.8f, 255, 255, 0},
        {"smaller z is drawn over larger z", 3.25f, 6, 255, 128, 0},
        {"equal keys: later in scene order on top", 3.25f, 4.5f, 0, 255, 0},
        {"_Gray 1 is the luminance", -3, 3, 76, 76, 76},
        {"_Gray 0.5 is half way", -1.5f, 3, 166, 38, 38},
        {"the default material ignores _Gray", 0, 3, 255, 0, 0},
        {"inside the mask", 3.25f, 3.25f, 0, 0, 255},
        {"outside the mask, inside the sprite", 3.75f, 3, 0, 0, 0},
        {"outside the mask above", 3, 3.75f, 0, 0, 0},
        {"alpha 0.5 over black", -3, 0, 128, 128, 128},
        {"rotated square: a corner of the unrotated box is empty", 0.45f, 0.45f, 0, 0, 0},
        {"rotated square: its tip reaches past the unrotated edge", 0.6f, 0.02f, 0, 255, 0},
        {"flipX shows the right texel on the left", 2.75f, 0, 0, 0, 255},
        {"flipX shows the left texel on the right", 3.25f, 0, 255, 0, 0},
        {"sprite below the canvas order", -0.9f, -3, 255, 0, 0},
        {"first canvas widget", -0.6f, -3, 255, 255, 0},
        {"later canvas widget covers the earlier", 0.1f, -3, 255, 0, 255},
        {"sprite above the canvas order", 0.5f, -3, 0, 255, 0},
        {"background away from everything", -4.5f, -8, 0, 0, 0},
    };
    for (const Probe& p : probes) {
        const Color c = At(p.x, p.y);
        // The tolerance of 2 takes up rounding in the blend and in the colour conversion.
        EXPECT_NEAR(R(c), p.r, 2) << p.what;
        EXPECT_NEAR(G(c), p.g, 2) << p.what;
        EXPECT_NEAR(B(c), p.b, 2) << p.what;
    }

    // The text: some bright pixels inside its block, none just outside it.
    const Vector2 size = text->PreferredSize();
    // The size bounds the loops below, so an empty block would leave them with almost nothing to
    // look at.
    ASSERT_GT(size.x, 1.0f);
    ASSERT_GT(size.y, 0.4f);
    int bright = 0;
    for (float x = -size.x / 2; x < size.x / 2; x += 0.02f) {
        for (float y = -6 - size.y / 2; y < -6 + size.y / 2; y += 0.02f) {
            // The threshold leaves out the dim, smoothed edges of the letters.
            if (R(At(x, y)) > 200) ++bright;
        }
    }
    EXPECT_GT(bright, 100);
    // These two rows run 0.1 units above and below the block and half a unit past its sides. They
    // must be fully black, which catches text that is larger than the size it reports.
    for (float x = -size.x / 2 - 0.5f; x < size.x / 2 + 0.5f; x += 0.05f) {
        EXPECT_EQ(R(At(x, -6 + size.y / 2 + 0.1f)), 0) << x;
        EXPECT_EQ(R(At(x, -6 - size.y / 2 - 0.1f)), 0) << x;
    }
}

TEST_F(RenderScreenshot, InsideMaskWithoutAnyMaskDrawsNothing) {
    SpriteRenderer* r = AddSprite("masked", Solid(kBlue), {0, 0, 0}, "UI", 0);
    // The renderer's own mask interaction is not set here, so the wish to be clipped comes from
    // the material.
    r->SetMaterial(Material::Mask());
    AddSprite("free", Solid(kGreen), {2, 0, 0}, "UI", 0);
    Draw();
    EXPECT_EQ(B(At(0, 0)), 0);
    // The unmasked sprite proves that the frame was drawn, so the black at the origin means
    // clipping and not an empty picture.
    EXPECT_EQ(G(At(2, 0)), 255);
}

TEST_F(RenderScreenshot, TheNearestMaskInTheHierarchyClips) {
    // Two boards, each with its own mask as a sibling of its pieces.
    for (float x : {-2.0f, 2.0f}) {
        GameObject* board = GameObject::Create("board");
        board->transform()->SetPosition({x, 0, 0});
        GameObject* mask = GameObject::Create("mask", board->transform());
        mask->AddComponent<SpriteMask>()->SetSize({1, 1});
        // Puts the mask at the centre of its own board, so the two masks cover x from -2.5 to -1.5
        // and from 1.5 to 2.5.
        mask->transform()->SetLocalPosition({0, 0, 0});
        SpriteRenderer* piece = AddSprite("piece", Solid(kWhite), {x, 0, 0}, "UI", 0, board->transform());
        piece->transform()->SetLocalScale({3, 3, 1});
        piece->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    }
    Draw();
    // Neither piece reaches the other board's mask, so a piece clipped by the wrong one would
    // vanish and leave black here.
    EXPECT_EQ(R(At(-2, 0)), 255);
    EXPECT_EQ(R(At(2, 0)), 255);
    EXPECT_EQ(R(At(0, 0)), 0) << "between the boards both pieces are clipped by their own mask";
    // The piece reaches up to y = 1.5 but its mask ends at 0.5, so black at 0.8 is the work of the
    // clip.
    EXPECT_EQ(R(At(-2, 0.8f)), 0);
}

TEST_F(RenderScreenshot, SlicedSpritesKeepTheirCorners) {
    // 30 × 30 texels: a 10-texel red frame around a blue middle, border 10 on every side, 10 texels per unit.
    auto t = Texture::Create(30, 30);
    t->FillRect(0, 0, 30, 30, kRed);
    t->FillRect(10, 10, 10, 10, kBlue);
    SpritePtr framed = Sprite::Create(t, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 10.0f, SpriteBorder{10, 10, 10, 10});
    SpriteRenderer* r = AddSprite("panel", framed, {0, 0, 0}, "UI", 0);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // The panel now covers x from -4 to 4 and y from -2 to 2. The border of 10 texels at 10 per
    // unit stays one unit wide, which leaves the blue middle from -3 to 3 and from -1 to 1. Hence
    // 2.9 is blue and 3.5 is red.
    r->SetSize({8, 4});
    Draw();
    EXPECT_EQ(B(At(0, 0)), 255) << "the middle stretches";
    EXPECT_EQ(B(At(2.9f, 0)), 255);
    EXPECT_EQ(R(At(3.5f, 0)), 255) << "the right edge stays one unit wide";
    EXPECT_EQ(R(At(-3.5f, 1.5f)), 255);
    EXPECT_EQ(R(At(0, 1.5f)), 255) << "the top edge stays one unit tall";
    EXPECT_EQ(R(At(4.2f, 0)), 0) << "nothing beyond the size";
}

TEST_F(RenderScreenshot, GeneratedAtlasSpritesDraw) {
    auto atlas = Atlas::Load("Atlas/Play");
    if (!atlas) GTEST_SKIP() << "the generated Play atlas is not in the content folder";
    SpritePtr red = atlas->GetSprite("red_0000");
    ASSERT_NE(red, nullptr);
    EXPECT_FLOAT_EQ(red->size().x, 1.0f) << "an element tile is one unit";
    AddSprite("tile", red, {0, 0, 0}, "UI", 200);
    Draw();
    ASSERT_TRUE(frame.SavePng(ShotPath("RenderAtlas")));
    const Color c = At(-0.3f, 0.3f);
    // The exact shade depends on the generated sheet, so only a clear lead of the red channel is
    // asked for.
    EXPECT_GT(R(c), G(c) + 40) << "a red tile";
    EXPECT_GT(R(c), B(c) + 40);
}

TEST_F(RenderScreenshot, ScreenshotWritesAPngOfTheScene) {
    AddSprite("red", Solid(kRed), {0, 0, 0}, "UI", 0);
    const std::string path = ShotPath("RenderScreenshotFile");
    // No Draw comes first: Screenshot renders the current scene by itself.
    ASSERT_TRUE(Render::Screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kWidth);
    EXPECT_EQ(loaded->h, kHeight);
    // The loaded surface may have another pixel format. RGBA32 fixes the byte order to red, green,
    // blue, alpha, which the reads below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are pitch bytes apart, which need not equal width × 4. The point is five pixels right
    // of and above the centre, well inside the red square.
    const uint8_t* centre = px + static_cast<size_t>(kHeight / 2 - 5) * rgba->pitch + (kWidth / 2 + 5) * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    const uint8_t* corner = px;
    EXPECT_EQ(corner[0], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // A path that cannot be written gives false and a log line, so the caller can carry on.
    LogCapture log;
    EXPECT_FALSE(Render::Screenshot("/nonexistent-folder/x.png"));
    EXPECT_TRUE(log.Contains("Cannot write"));
}

// The window's renderer (here SDL's software renderer on a surface, so no display is needed) draws the same frame
// as the software back end: same geometry, sorting, clip, gray and alpha.
TEST_F(RenderScreenshot, WindowRendererDrawsTheSameFrame) {
    AddSprite("red", Solid(kRed), {-2, 2, 0}, "UI", 1);
    AddSprite("blue", Solid(kBlue), {-1.5f, 2, 0}, "UI", 0);
    SpriteRenderer* spun = AddSprite("spun", Solid(kGreen), {1.5f, 2, 0}, "UI", 0);
    spun->transform()->SetLocalRotation(30.0f);
    spun->transform()->SetLocalScale({1.5f, 0.75f, 1});
    SpriteRenderer* gray = AddSprite("gray", Solid(kOrange), {-2, -1, 0}, "UI", 0);
    gray->SetMaterial(Material::Gray());
    gray->SetFloat("_Gray", 0.4f);
    SpriteRenderer* faded = AddSprite("faded", Solid(kWhite), {0, -1, 0}, "UI", 0);
    faded->SetColor({1, 1, 1, 0.25f});
    GameObject* maskObject = GameObject::Create("mask");
    maskObject->transform()->SetPosition({2, -1, 0});
    maskObject->AddComponent<SpriteMask>()->SetSize({0.5f, 0.5f});
    SpriteRenderer* masked = AddSprite("masked", Solid(kMagenta), {2, -1, 0}, "UI", 0);
    masked->SetMaterial(Material::Mask());

    // The frame is built once and handed to both back ends, so any difference below comes from the
    // drawing and not from sorting or layout.
    const FrameList list = Render::BuildFrame(kWidth, kHeight);
    Render::DrawFrame(frame, list);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    // This renderer draws straight into the target's pixels, so the surface has to outlive it and
    // is freed last, after the comparison.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner scope ends the back end before its renderer is destroyed; otherwise its
        // destructor would run with a renderer that is already gone.
        SdlRenderBackend window(renderer);
        Render::DrawFrame(window, list);
        // SDL queues draw calls, and presenting carries them out. Without this the surface could
        // be read before the picture is in it.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    IMG_SavePNG(target, ShotPath("RenderWindowRenderer").c_str());

    // Compare every pixel; edges of rotated shapes may round differently, so count the ones that differ.
    int differing = 0, inked = 0;
    const auto* px = static_cast<const uint8_t*>(target->pixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* w = px + static_cast<size_t>(y) * target->pitch + x * 4;
            const Color s = frame.GetPixel(x, y);
            // The largest difference of the three colour channels decides, so an error in one
            // channel cannot be averaged away.
            const int d = std::max({std::abs(w[0] - R(s)), std::abs(w[1] - G(s)), std::abs(w[2] - B(s))});
            if (R(s) + G(s) + B(s) > 0) ++inked;
            if (d > 8) ++differing;
        }
    }
    SDL_FreeSurface(target);
    // This guards against two black frames that agree. About 4.9 square units are visible: 1 red,
    // 0.5 of blue, 1.125 spun, 1 gray, 1 faded and 0.25 masked. At 50 × 50 pixels to a square unit
    // that is some 12000 pixels.
    EXPECT_GT(inked, 4 * 2500);
    // Up to two percent of the inked pixels may differ: with 12000 inked, fewer than 240.
    EXPECT_LT(differing, inked / 50) << "more than edge pixels differ";
}
