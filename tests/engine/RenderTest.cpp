/*
 * Checks the logic around rendering: camera conversions, sorting layers, materials, the decision
 * to draw a frame, atlas loading and text. The camera view tests work on plain values and need no
 * engine, while those with scene objects run on the engine or render fixtures. The dirty tracking
 * tests swap in a back end that counts frames instead of showing them. Atlas tests write small
 * sheets and frame lists into a temporary folder and load them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Render.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/RenderFixture.h"
#include "tests/fixtures/TempDataDir.h"

using namespace Engine;

// ---- camera ------------------------------------------------------------------------------------------------

TEST(CameraView, ReferenceScreenShowsOneHundredPixelsPerUnit) {
    // The view is 19.2 units tall, so 1920 / 19.2 gives 100 pixels per unit, and 1080 / 100 gives
    // a width of 10.8 units.
    const CameraView v = CameraView::Default(1080, 1920);
    EXPECT_FLOAT_EQ(v.PixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(v.WorldWidth(), 10.8f);
    EXPECT_FLOAT_EQ(v.WorldHeight(), 19.2f);
    // Screen y grows upward from the bottom-left corner; the drawing pixel y grows downward.
    EXPECT_EQ(v.ScreenToWorldPoint({540, 960, 10}), Vector3(0, 0, 0));
    // The third value is the distance in front of the camera. The default camera stands at z =
    // -10, so a distance of 10 lands on z = 0.
    EXPECT_EQ(v.ScreenToWorldPoint({0, 0, 10}), Vector3(-5.4f, -9.6f, 0));
    EXPECT_EQ(v.ScreenToWorldPoint({1080, 1920, 10}), Vector3(5.4f, 9.6f, 0));
    const Vector2 topLeft = v.PixelPoint({-5.4f, 9.6f, 0});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
    const Vector2 bottomRight = v.PixelPoint({5.4f, -9.6f, 0});
    EXPECT_NEAR(bottomRight.x, 1080.0f, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 1920.0f, 1e-3f);
    // Window pixels count down from the top and screen points up from the bottom, so y becomes
    // 1920 - 20 = 1900.
    EXPECT_EQ(v.WindowPixelToScreen({10, 20}), Vector2(10, 1900));
}

TEST(CameraView, OtherScreensMatchHeight) {
    struct Case {
        int32_t w, h;
        float ppu, worldWidth;
    };
    // Only the height sets the scale. On 1080 × 1620 it is 1620 / 19.2 = 84.375 pixels per unit,
    // which makes the view 1080 / 84.375 = 12.8 units wide. The taller 2340 screen shows less
    // width, about 8.86 units.
    const Case cases[] = {{540, 960, 50, 10.8f}, {1080, 1620, 1620 / 19.2f, 12.8f}, {1080, 2340, 2340 / 19.2f, 8.8615f}};
    for (const Case& c : cases) {
        const CameraView v = CameraView::Default(c.w, c.h);
        EXPECT_NEAR(v.PixelsPerUnit(), c.ppu, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(v.WorldWidth(), c.worldWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(v.WorldHeight(), 19.2f, 1e-4);
    }
}

TEST(CameraView, ScreenWorldRoundTrip) {
    const Vector3 positions[] = {{0, 0, -10}, {3.5f, -2.25f, -10}, {-100, 40, -3}};
    const float sizes[] = {9.6f, 5.0f, 20.0f};
    const std::pair<int32_t, int32_t> screens[] = {{1080, 1920}, {540, 960}, {1920, 1080}, {333, 777}};
    // The points need not lie on the screen: (-40, 3000) is outside all four, and the conversion
    // still has to be reversible there.
    const Vector3 points[] = {{0, 0, 10}, {12.5f, 800.25f, 10}, {-40, 3000, 0.5f}};
    for (const Vector3& pos : positions) {
        for (float size : sizes) {
            for (auto [w, h] : screens) {
                CameraView v = CameraView::Default(w, h);
                // The fields are changed after Default has filled them, and the conversions have
                // to follow the new values.
                v.Position = pos;
                v.OrthographicSize = size;
                for (const Vector3& p : points) {
                    // Four loops make 108 combinations. The tolerance of a hundredth of a pixel
                    // leaves room for float rounding, which grows with a camera at -100 and
                    // coordinates in the thousands.
                    const Vector3 back = v.WorldToScreenPoint(v.ScreenToWorldPoint(p));
                    EXPECT_NEAR(back.x, p.x, 1e-2) << w << "x" << h;
                    EXPECT_NEAR(back.y, p.y, 1e-2);
                    EXPECT_NEAR(back.z, p.z, 1e-4);
                }
                // The camera's position is the screen centre.
                const Vector3 centre = v.WorldToScreenPoint(pos + Vector3(0, 0, 10));
                EXPECT_NEAR(centre.x, w / 2.0f, 1e-2);
                EXPECT_NEAR(centre.y, h / 2.0f, 1e-2);
                EXPECT_NEAR(centre.z, 10.0f, 1e-4);
            }
        }
    }
}

TEST(CameraView, DegenerateSizesKeepTheReferenceScale) {
    CameraView v = CameraView::Default(0, 0);
    // A height of 0 would give a scale of 0, and a view size of 0 a division by zero. Falling back
    // to 100 keeps the conversions finite.
    EXPECT_FLOAT_EQ(v.PixelsPerUnit(), 100.0f);
    v = CameraView::Default(1080, 1920);
    v.OrthographicSize = 0;
    EXPECT_FLOAT_EQ(v.PixelsPerUnit(), 100.0f);
}

class CameraTest : public EngineFixture {};

TEST_F(CameraTest, MainIsTheFirstLiveCameraAndTheDefaultStandsIn) {
    // On this screen (540, 960) is the centre, so each conversion of that point below gives the
    // position of the camera that answered.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Camera::main(), nullptr);
    // With no camera in the scene the default view answers, centred on the origin.
    EXPECT_EQ(Camera::ScreenToWorld({540, 960, 10}), Vector3(0, 0, -0));

    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({1, 2, -10});
    Camera* first = a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({-5, 0, -10});
    Camera* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::ScreenToWorld({540, 960, 10}), Vector3(1, 2, 0));
    EXPECT_EQ(Camera::WorldToScreen({1, 2, 0}), Vector3(540, 960, 10));

    // A deactivated camera leaves the line of live ones, so the next one takes over. Coming back,
    // it joins at the end, which is why the second stays main below.
    a->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::ScreenToWorld({540, 960, 10}), Vector3(-5, 0, 0));
    a->SetActive(true);
    EXPECT_EQ(Camera::main(), second) << "a camera that comes back is behind the live ones";
}

// ---- sorting layers, materials ---------------------------------------------------------------------------

using SortingLayersTest = EngineFixture;

TEST_F(SortingLayersTest, BuiltInOrderAndUnknownNames) {
    EXPECT_LT(SortingLayers::ValueOf("Default"), SortingLayers::ValueOf("UI"));
    EXPECT_LT(SortingLayers::ValueOf("UI"), SortingLayers::ValueOf("UITop"));
    LogCapture log;
    // An unknown name gets the value of Default, 0. It is looked up twice here so that the count
    // below can show that the second time stays silent.
    EXPECT_EQ(SortingLayers::ValueOf("NoSuchLayer"), SortingLayers::ValueOf("Default"));
    EXPECT_EQ(SortingLayers::ValueOf("NoSuchLayer"), 0);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const LogCapture::Line& l) { return l.text.find("NoSuchLayer") != std::string::npos; }),
              1)
        << "reported once";
    // A new layer goes above the existing ones, and adding the same name again returns the value
    // it already has.
    EXPECT_GT(SortingLayers::Add("Overlay"), SortingLayers::ValueOf("UITop"));
    EXPECT_EQ(SortingLayers::Add("Overlay"), SortingLayers::ValueOf("Overlay"));
}

class MaterialTest : public RenderFixture {};

TEST_F(MaterialTest, GrayComesFromTheRendererThenTheMaterialAndOnlyForGrayShaders) {
    SpriteRenderer* r = AddSprite("r", Solid(Color::red()), {0, 0, 0});
    EXPECT_EQ(r->material(), Material::Default());
    // The value is stored whatever the shader is. Only DrawnGray asks whether the shader uses it.
    r->SetFloat("_Gray", 1.0f);
    EXPECT_FLOAT_EQ(r->GetFloat("_Gray"), 1.0f);
    EXPECT_FLOAT_EQ(r->DrawnGray(), 0.0f) << "the default shader does not read _Gray";

    auto own = Material::Create("ownGray", ShaderKind::SpriteGray);
    own->SetFloat("_Gray", 0.25f);
    r->SetMaterial(own);
    EXPECT_FLOAT_EQ(r->DrawnGray(), 1.0f) << "the renderer's value wins";
    // SetFloat and the property block share one store, so an empty block wipes the renderer's 1.0
    // and the material's 0.25 shows through.
    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FLOAT_EQ(r->DrawnGray(), 0.25f) << "then the material's";
    // The 7 is kept as it was set and limited to 1 only when drawn, so the block read back below
    // still holds 7.
    r->SetFloat("_Gray", 7.0f);
    EXPECT_FLOAT_EQ(r->DrawnGray(), 1.0f) << "clamped";
    MaterialPropertyBlock copy;
    r->GetPropertyBlock(copy);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Gray"), 7.0f);

    // Null does not leave the renderer without a material: it goes back to the default one.
    r->SetMaterial(nullptr);
    EXPECT_EQ(r->material(), Material::Default());
    EXPECT_EQ(Material::Find("Mask")->maskInteraction(), MaskInteraction::VisibleInsideMask);
    LogCapture log;
    EXPECT_EQ(Material::Find("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("No material \"Nope\""));
}

// ---- dirty tracking --------------------------------------------------------------------------------------

class RenderDirtyTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // This comes after the base SetUp, so that nothing done there can replace the counting
        // back end.
        Render::SetBackend(&null);
    }
    // A member and not a local of SetUp, because Render is given its address and draws to it for
    // the whole test.
    NullRenderBackend null;
};

TEST_F(RenderDirtyTest, OnlyChangedFramesAreDrawn) {
    SpriteRenderer* r = AddSprite("r", Solid(Color::red()), {0, 0, 0}, "UI", 1);
    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<TextRenderer>();
    text->SetText("7");
    text->SetSortingLayerName("UI");
    text->SetSortingOrder(2);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The steps run in sequence on one scene, so each starts from what the earlier ones left. An
    // order change draws only if it changes the picture: from 1 to 3 the sprite passes the text at
    // 2, while from 3 to 4 nothing changes places.
    const Step steps[] = {
        {"the first frame", [] {}, true},
        {"nothing changed", [] {}, false},
        {"still nothing", [] {}, false},
        {"a moved transform", [&] { r->transform()->SetPosition({0.5f, 0, 0}); }, true},
        {"a new colour", [&] { r->SetColor(Color::blue()); }, true},
        {"an order that puts it over the text", [&] { r->SetSortingOrder(3); }, true},
        {"an order that keeps the draw order", [&] { r->SetSortingOrder(4); }, false},
        {"a gray material value", [&] {
             r->SetMaterial(Material::Gray());
             r->SetFloat("_Gray", 0.5f);
         }, true},
        {"the same gray again", [&] { r->SetFloat("_Gray", 0.5f); }, false},
        {"a new text", [&] { text->SetText("8"); }, true},
        {"MarkDirty", [] { Render::MarkDirty(); }, true},
        {"a hidden object", [&] { r->gameObject()->SetActive(false); }, true},
        {"a resized screen", [] { Screen::SetSize(600, 960); }, true},
        {"idle again", [] {}, false},
    };
    for (const Step& s : steps) {
        s.change();
        // The returned value, LastFrameDrawn and IsIdle have to agree after every step: with no
        // tween running, a frame that was not drawn leaves the loop idle.
        EXPECT_EQ(Render::RenderFrame(), s.drawn) << s.what;
        EXPECT_EQ(Render::LastFrameDrawn(), s.drawn) << s.what;
        EXPECT_EQ(Render::IsIdle(), !s.drawn) << s.what;
    }
    // Nine of the fourteen steps expect a frame, so the back end must not have been given one in
    // the other five.
    EXPECT_EQ(null.frames(), 9u);
}

TEST_F(RenderDirtyTest, MarkDirtyKeepsTheLoopAwakeUntilItsFrame) {
    AddSprite("r", Solid(Color::red()), {0, 0, 0});
    Render::RenderFrame();
    // The first frame draws the new sprite. The second finds nothing changed, and only then is the
    // loop idle.
    Render::RenderFrame();
    EXPECT_TRUE(Render::IsIdle());
    Render::MarkDirty();
    EXPECT_FALSE(Render::IsIdle());
    // The scene is the same as before, so the mark alone forces this frame, and drawing it clears
    // the mark.
    EXPECT_TRUE(Render::RenderFrame());
    EXPECT_FALSE(Render::IsDirty());
}

TEST_F(RenderDirtyTest, ARunningTweenKeepsTheLoopAwake) {
    AddSprite("r", Solid(Color::red()), {0, 0, 0});
    Render::RenderFrame();
    Tweens::DelayedCall(0.5f, [] {});  // nothing to see for half a second
    // Nothing visible has changed, so no frame is drawn, yet the loop must not count as idle. If
    // it went to sleep here, the delayed call would not come due.
    EXPECT_FALSE(Render::RenderFrame());
    EXPECT_FALSE(Render::IsIdle());
    Tweens::KillAll();
    // Removing the tween is enough to make the loop idle again, with no further frame in between.
    EXPECT_TRUE(Render::IsIdle());
}

TEST_F(RenderDirtyTest, WithoutABackEndNothingIsBuilt) {
    Render::SetBackend(nullptr);
    AddSprite("r", Solid(Color::red()), {0, 0, 0});
    // The new sprite would normally cause a frame. Without a back end the call returns false and
    // needs no special care from its caller.
    EXPECT_FALSE(Render::RenderFrame());
}

TEST_F(RenderDirtyTest, SortIsStableAndDeterministic) {
    // Many renderers with equal keys draw in scene order, frame after frame.
    for (int i = 0; i < 20; ++i) AddSprite("s" + std::to_string(i), Solid(Color::white()), {0, 0, 0}, "UI", i % 3);
    // The 20 sprites share the orders 0, 1 and 2 in groups of 7, 7 and 6, so there are many ties.
    // An unstable sort could arrange them differently in the second list and make an unchanged
    // scene look changed.
    const FrameList a = Render::BuildFrame(kWidth, kHeight);
    const FrameList b = Render::BuildFrame(kWidth, kHeight);
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.Quads.size(), 20u);
}

// ---- atlases ---------------------------------------------------------------------------------------------

class AtlasTest : public ::testing::Test {
protected:
    // A 4 × 2 sheet: left half red, right half blue.
    void WriteSheet(const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                uint8_t* p = px + y * s->pitch + x * 4;
                p[0] = x < 2 ? 255 : 0;
                p[1] = 0;
                p[2] = x < 2 ? 0 : 255;
                p[3] = 255;
            }
        }
        // ASSERT macros only work in functions that return void, and a failure ends this helper
        // but not the test that called it.
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    void WriteJson(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAtomic(dir / name, text));
    }
    TempDataDir dir;
};

TEST_F(AtlasTest, LoadsFramesAndReportsMissingSprites) {
    WriteSheet("Mini.png");
    // Red is 2 texels at 2 per unit, so one unit wide; blue is 2 at 4 per unit, so half a unit.
    // The frame "outside" would end at 3 + 4 = 7 on a sheet 4 wide, and "broken" has text where a
    // number belongs. It is the fourth entry but is reported as frame 3, because counting starts
    // at 0.
    WriteJson("Mini.json", R"({"image": "Mini.png", "width": 4, "height": 2, "frames": [
        {"name": "red", "x": 0, "y": 0, "w": 2, "h": 2, "pivotX": 0.5, "pivotY": 0, "pixelsPerUnit": 2},
        {"name": "blue", "x": 2, "y": 0, "w": 2, "h": 2, "pivotX": 0.5, "pivotY": 0.5, "pixelsPerUnit": 4,
         "border": [1, 0, 1, 0]},
        {"name": "outside", "x": 3, "y": 0, "w": 4, "h": 2},
        {"name": "broken", "x": "left"}]})");
    LogCapture log;
    auto atlas = Atlas::LoadFile(dir / "Mini.json");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->spriteCount(), 2u) << "frames outside the sheet or malformed are skipped";
    EXPECT_TRUE(log.Contains("\"outside\" lies outside the sheet"));
    EXPECT_TRUE(log.Contains("frame 3 is malformed"));

    SpritePtr red = atlas->GetSprite("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->rect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(red->pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(red->size(), Vector2(1, 1));
    EXPECT_EQ(red->texture()->GetPixel(0, 0), Color::red());
    SpritePtr blue = atlas->GetSprite("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->size(), Vector2(0.5f, 0.5f));
    // The four border values start with the left one.
    EXPECT_EQ(blue->border().Left, 1.0f);
    // The coordinates are those of the whole sheet and not of the frame, so (3, 1) is the sheet's
    // last texel.
    EXPECT_EQ(blue->texture()->GetPixel(3, 1), Color::blue());

    EXPECT_EQ(atlas->GetSprite("green"), nullptr);
    EXPECT_TRUE(log.Contains("has no sprite \"green\""));
}

TEST_F(AtlasTest, BadFilesGiveNullWithAReason) {
    WriteSheet("Mini.png");
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each case gets one stage further than the one before: parsing, the image entry, the check
    // that the image stays in the JSON file's folder, and loading the image.
    const Case cases[] = {
        {"{not json", "is not valid JSON"},
        {R"({"frames": []})", "needs an \"image\""},
        {R"({"image": "../Mini.png", "frames": []})", "outside its folder"},
        {R"({"image": "Missing.png", "frames": []})", "Cannot load"},
    };
    for (const Case& c : cases) {
        WriteJson("Bad.json", c.json);
        // A new capture for each case, so that a reason logged by an earlier one cannot satisfy
        // this check.
        LogCapture log;
        EXPECT_EQ(Atlas::LoadFile(dir / "Bad.json"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.reason)) << c.json;
    }
    LogCapture log;
    EXPECT_EQ(Atlas::LoadFile(dir / "Nothing.json"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot read the frame list"));
    EXPECT_EQ(Atlas::Load("Atlas/NoSuchAtlas"), nullptr);
}

// ---- text ------------------------------------------------------------------------------------------------

TEST(Font, DecodesUtf8AndReplacesInvalidBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Each invalid byte becomes one replacement character. That covers a lone FF, a sequence cut
    // short (E2 82), an overlong form (C0 AF) and an encoded surrogate (ED A0 80), and reading
    // goes on after it. The literal with FF is split because the letter a would otherwise be read
    // as a further hex digit.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF" "a", U"\uFFFDa"},
        {"\xE2\x82", U"\uFFFD\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(Font, GlyphsAreCachedAndLinesAligned) {
    Font* font = Font::Get(FontStyle::Regular, 32);
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(Font::Get(FontStyle::Regular, 32), font);
    // The font is shared, so earlier users may already have filled part of its cache. Only the
    // growth is checked: "abcabc" has three different characters and may add three glyphs at most.
    const size_t before = font->cachedGlyphs();
    auto one = font->RenderText("abcabc", TextAlignment::Left);
    ASSERT_NE(one, nullptr);
    EXPECT_LE(font->cachedGlyphs(), before + 3) << "each character is rasterised once";
    // Empty text gives no texture at all, so callers have to expect null.
    EXPECT_EQ(font->RenderText("", TextAlignment::Left), nullptr);

    auto two = font->RenderText("W\nWWW", TextAlignment::Right);
    ASSERT_NE(two, nullptr);
    EXPECT_GT(two->height(), one->height());
    // Right-aligned: the short first line's ink sits at the right edge, nothing at the far left of that line.
    int leftInk = 0, rightInk = 0;
    // Only the rows of the first line are scanned. The second line, with three letters, sets the
    // width, so the single W should fill about the right third and leave the left third empty.
    // Alpha up to 0.5 is ignored, so faint letter edges do not count as ink.
    for (int y = 0; y < font->lineSkip(); ++y) {
        for (int x = 0; x < two->width() / 3; ++x) leftInk += two->GetPixel(x, y).a > 0.5f;
        for (int x = two->width() * 2 / 3; x < two->width(); ++x) rightInk += two->GetPixel(x, y).a > 0.5f;
    }
    EXPECT_EQ(leftInk, 0);
    EXPECT_GT(rightInk, 0);
}
