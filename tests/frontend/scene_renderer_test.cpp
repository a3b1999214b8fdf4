// The scene renderer drawing real pixels with SDL's software renderer on a memory surface
// (no display): shapes, corners, clipping, opacity groups, fill amounts, rotation, rings, text.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "frontend/scene_renderer.h"
#include "frontend/shape_cache.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace frontend {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

struct Rgba {
    int r, g, b, a;
};

class RendererTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        std::string error;
        fonts = FontSet::Create(&error);
        ASSERT_NE(fonts, nullptr) << error;
        renderer = std::make_unique<SceneRenderer>(sdl, *fonts);
        renderer->SetCopyRectangles(GetParam());
        renderer->SetSmoothTurnedPieces(GetParam());
        scene = std::make_unique<platform::Scene>(Vec2{kSize, kSize});
        GameObject* back = scene->CreateObject("Back");
        back->rect.Stretch();
        back->AddImage().color = Color::Black();
    }
    void TearDown() override {
        scene.reset();
        renderer.reset();
        fonts.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    GameObject* Rect(const std::string& name, Vec2 centre, Vec2 size, Color color,
                     GameObject* parent = nullptr) {
        GameObject* o = scene->CreateObject(name, parent);
        o->rect.Place({0, 0}, size, centre);
        if (parent != nullptr) {
            o->rect.Place({0.5f, 0.5f}, size, centre);
        }
        o->AddImage().color = color;
        return o;
    }
    // `region`: only that part of the canvas is drawn again, as after a small change.
    void Draw(const platform::RectF* region = nullptr) {
        scene->RunFrame(0.016f);
        Letterbox view({kSize, kSize}, kSize, kSize, kSize, kSize);
        renderer->Draw(*scene, view, region);
        pixels.assign(kSize * kSize * 4, 0);
        ASSERT_EQ(
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), kSize * 4),
            0);
    }
    // Canvas point (y up) to the pixel under it.
    Rgba At(float x, float y) const {
        int px = static_cast<int>(x);
        int py = kSize - 1 - static_cast<int>(y);
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * kSize + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static constexpr int kSize = 200;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<platform::Scene> scene;
    std::vector<std::uint8_t> pixels;
};

TEST_P(RendererTest, FilledAndRoundedRectangles) {
    Rect("Red", {60, 60}, {80, 80}, Color{1, 0, 0, 1});
    GameObject* round = Rect("Round", {150, 150}, {80, 80}, Color{0, 1, 0, 1});
    round->image->cornerRadius = 30;
    Draw();
    EXPECT_EQ(At(60, 60).r, 255);
    EXPECT_EQ(At(60, 60).g, 0);
    EXPECT_EQ(At(21, 21).r, 255) << "square corner is filled";
    EXPECT_EQ(At(10, 10).r, 0) << "outside";
    EXPECT_EQ(At(150, 150).g, 255);
    EXPECT_EQ(At(111, 111).g, 0) << "rounded corner is cut away";
    EXPECT_EQ(At(111, 150).g, 255) << "straight edge is filled";
    // Along the curve the edge is soft: some pixel between in and out is partly covered.
    int partial = 0;
    for (int y = 110; y < 125; ++y) {
        for (int x = 110; x < 125; ++x) {
            int g = At(x + 0.5f, y + 0.5f).g;
            partial += g > 20 && g < 235;
        }
    }
    EXPECT_GE(partial, 8) << "antialiased corner";
}

TEST_P(RendererTest, ClippingAndOpacityGroups) {
    GameObject* window = Rect("Window", {50, 50}, {40, 40}, Color::Clear());
    window->clipChildren = true;
    Rect("Big", {0, 0}, {150, 150}, Color{1, 0, 0, 1}, window);
    GameObject* faded = Rect("Faded", {150, 150}, {40, 40}, Color::White());
    faded->AddCanvasGroup().alpha = 0.5f;
    GameObject* hidden = Rect("Hidden", {150, 50}, {40, 40}, Color::White());
    hidden->AddCanvasGroup().alpha = 0.0f;
    Draw();
    EXPECT_EQ(At(50, 50).r, 255);
    EXPECT_EQ(At(100, 50).r, 0) << "clipped to the parent";
    EXPECT_NEAR(At(150, 150).r, 128, 3) << "half opacity over black";
    EXPECT_EQ(At(150, 50).r, 0) << "alpha 0 draws nothing";
}

TEST_P(RendererTest, FillAmounts) {
    GameObject* bar = Rect("Bar", {100, 40}, {160, 20}, Color{0, 0, 1, 1});
    bar->image->fillMethod = platform::FillMethod::Horizontal;
    bar->image->fillAmount = 0.5f;
    GameObject* pie = Rect("Pie", {100, 130}, {100, 100}, Color{0, 1, 0, 1});
    pie->image->sprite = "circle";
    pie->image->fillMethod = platform::FillMethod::Radial360;
    pie->image->fillAmount = 0.25f;  // clockwise from the top: the upper right quarter
    Draw();
    EXPECT_EQ(At(60, 40).b, 255);
    EXPECT_EQ(At(140, 40).b, 0);
    EXPECT_EQ(At(120, 150).g, 255) << "upper right";
    EXPECT_EQ(At(80, 150).g, 0) << "upper left";
    EXPECT_EQ(At(120, 110).g, 0) << "lower right";
}

// A label turns about its pivot like an image: a wide line of text stood on end draws tall.
TEST_P(RendererTest, TurnedTextDrawsAlongItsTurn) {
    GameObject* label = scene->CreateObject("Turned");
    label->rect.Place({0, 0}, {160, 40}, {100, 100});
    label->rect.rotation = 90;
    auto& text = label->AddText();
    text.text = "MMMMM";
    text.fontSize = 30;
    text.wrap = false;
    text.color = Color{1, 0, 1, 1};
    Draw();
    int minX = 200, maxX = -1, minY = 200, maxY = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            Rgba p = At(static_cast<float>(x), static_cast<float>(y));
            if (p.r > 200 && p.b > 200 && p.g < 60) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    ASSERT_GE(maxX, 0) << "the text is drawn";
    EXPECT_GT(maxY - minY, 2 * (maxX - minX)) << "taller than wide once turned";
    EXPECT_NEAR((minX + maxX) * 0.5, 100.0, 6.0) << "about its pivot";
    EXPECT_NEAR((minY + maxY) * 0.5, 100.0, 6.0);
}

// Shaped right-to-left text comes in display order: wrapped, its first line is the end of the
// string and the lines stand against the right; a single line stays where its alignment puts it.
TEST_P(RendererTest, RightToLeftLinesFillFromTheEndAndStandRight) {
    GameObject* label = scene->CreateObject("Label");
    label->rect.Place({0, 0}, {180, 100}, {100, 100});  // x 10..190, y 50..150
    auto& text = label->AddText();
    text.fontSize = 30;
    text.color = Color::White();
    text.alignment = platform::TextAlign::UpperLeft;
    // Ink in a band of rows, left or right of the middle.
    auto ink = [&](int fromY, int toY, bool right) {
        int n = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = right ? 100 : 10; x < (right ? 190 : 100); ++x) {
                n += At(static_cast<float>(x), static_cast<float>(y)).r > 128;
            }
        }
        return n;
    };
    struct Case {
        const char* text;
        bool rightToLeft;
        bool topLeft, topRight, bottomLeft;  // whether each part has ink
    };
    const Case cases[] = {
        {"WWWWWW ii", false, true, true, true},  // "WWWWWW" over "ii", from the left
        {"WWWWWW ii", true, false, true, true},  // "ii" over "WWWWWW", from the right
        {"ii", true, true, false, false},        // one line: where its alignment says
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.rightToLeft ? " right to left" : ""));
        text.text = c.text;
        text.rightToLeft = c.rightToLeft;
        Draw();
        EXPECT_EQ(ink(118, 150, false) > 0, c.topLeft);
        EXPECT_EQ(ink(118, 150, true) > 0, c.topRight);
        EXPECT_EQ(ink(55, 105, false) > 0, c.bottomLeft);
    }
}

TEST_P(RendererTest, RotationRingsAndText) {
    GameObject* diamond = Rect("Diamond", {50, 150}, {60, 60}, Color{1, 1, 0, 1});
    diamond->rect.rotation = 45;
    GameObject* ring = Rect("Ring", {150, 150}, {80, 80}, Color::Clear());
    ring->image->sprite = "circle";
    ring->image->borderWidth = 10;
    ring->image->borderColor = Color{0, 1, 1, 1};
    GameObject* label = scene->CreateObject("Label");
    label->rect.Place({0, 0}, {120, 60}, {70, 50});
    auto& text = label->AddText();
    text.text = "88";
    text.fontSize = 50;
    text.color = Color{1, 0, 1, 1};
    Draw();
    EXPECT_EQ(At(50, 150).r, 255);
    EXPECT_EQ(At(24, 176).r, 0) << "a square's corner is empty once turned";
    EXPECT_EQ(At(50, 188).r, 255) << "the turned tip reaches up";
    EXPECT_EQ(At(150, 150).g, 0) << "ring is hollow";
    EXPECT_EQ(At(150, 186).g, 255) << "ring band";
    int magenta = 0;
    for (int y = 25; y < 75; ++y) {
        for (int x = 15; x < 125; ++x) {
            Rgba p = At(static_cast<float>(x), static_cast<float>(y));
            magenta += p.r > 200 && p.b > 200 && p.g < 60;
        }
    }
    EXPECT_GT(magenta, 150) << "the text is drawn in its colour";
}

// How much of the pixel at (px, py) (window pixels, y down) a rounded box of halfW x halfH
// and `radius`, centred at (cx, cy) and turned by `degrees`, covers: 16 x 16 samples.
double ExactCover(int px, int py, double cx, double cy, double halfW, double halfH, double radius,
                  double degrees) {
    const double r = degrees * 3.14159265358979 / 180.0;
    int in = 0;
    for (int sy = 0; sy < 16; ++sy) {
        for (int sx = 0; sx < 16; ++sx) {
            // Into the box's frame (y up, turned back).
            const double x = px + (sx + 0.5) / 16.0 - cx;
            const double y = cy - (py + (sy + 0.5) / 16.0);
            const double u = std::fabs(x * std::cos(r) + y * std::sin(r)) - (halfW - radius);
            const double v = std::fabs(-x * std::sin(r) + y * std::cos(r)) - (halfH - radius);
            const double out = std::hypot(std::max(u, 0.0), std::max(v, 0.0)) +
                               std::min(std::max(u, v), 0.0) - radius;
            in += out <= 0.0;
        }
    }
    return in / 256.0;
}

// A turned shape's edge is as soft as an upright one's at every angle: each pixel is covered
// about as much as the shape really covers it. (The software renderer's triangles sample the
// corner texture nearest-neighbour, which steps the edge: errors of half a pixel and more.)
TEST_P(RendererTest, TurnedShapesKeepSoftEdgesAtEveryAngle) {
    if (!GetParam()) {
        GTEST_SKIP() << "the GPU's renderers filter the corner textures themselves";
    }
    // A rounded tile (the mascot's parts) and a long thin line (a divider of the wheel).
    struct Shape {
        float w, h, radius;
    };
    GameObject* tile = Rect("Tile", {100, 100}, {10, 10}, Color::White());
    for (const Shape shape : {Shape{110, 64, 14}, Shape{150, 5, 0}}) {
        tile->rect.sizeDelta = {shape.w, shape.h};
        tile->image->cornerRadius = shape.radius;
        for (float degrees : {4.0f, 17.0f, 33.0f, 45.0f, 128.0f}) {
            SCOPED_TRACE(testing::Message()
                         << shape.w << " x " << shape.h << " turned by " << degrees);
            tile->rect.rotation = degrees;
            Draw();
            double worst = 0.0;
            double sum = 0.0;
            int edge = 0;
            for (int py = 10; py < 190; ++py) {
                for (int px = 10; px < 190; ++px) {
                    const double want = ExactCover(px, py, 100.0, 100.0, shape.w / 2, shape.h / 2,
                                                   shape.radius, degrees);
                    const int got = pixels[(static_cast<std::size_t>(py) * kSize + px) * 4];
                    const double error = std::fabs(got / 255.0 - want);
                    worst = std::max(worst, error);
                    if (want > 0.0 && want < 1.0) {
                        sum += error;
                        ++edge;
                    }
                }
            }
            ASSERT_GT(edge, 100);
            EXPECT_LT(worst, 0.2);
            EXPECT_LT(sum / edge, 0.05);
        }
    }
    // A turned ring, in a clipping parent: hollow, soft and cut at the parent's edge.
    tile->SetActive(false);
    GameObject* window = Rect("Window", {100, 100}, {60, 200}, Color::Clear());
    window->clipChildren = true;
    GameObject* ring = Rect("Ring", {0, 0}, {120, 120}, Color::Clear(), window);
    ring->image->cornerRadius = 30;
    ring->image->borderWidth = 12;
    ring->image->borderColor = Color{0, 1, 0, 1};
    ring->rect.rotation = 30;
    Draw();
    EXPECT_EQ(At(100, 100).g, 0) << "hollow";
    EXPECT_EQ(At(60, 100).g, 0) << "clipped";
    int band = 0, soft = 0;
    for (int y = 0; y < kSize; ++y) {
        const int g = At(100.5f, y + 0.5f).g;
        band += g == 255;
        soft += g > 0 && g < 255;
    }
    EXPECT_GE(band, 16) << "two bands, each about 12 pixels";
    EXPECT_GE(soft, 4) << "each side of each band soft";
    EXPECT_LE(soft, 8);
}

// A subtree kept as one picture (the lucky wheel) looks at every turn as it does drawn piece by
// piece, shows what changes in it, and is drawn into an off-screen capture too.
TEST_P(RendererTest, AKeptPictureTurnsAsItsPiecesWouldAndFollowsTheirChanges) {
    if (!GetParam()) {
        GTEST_SKIP() << "kept pictures are the software renderer's";
    }
    GameObject* wheel = scene->CreateObject("Wheel");
    wheel->rect.Place({0, 0}, {150, 150}, {100, 100});
    GameObject* bar = Rect("Bar", {0, 35}, {30, 56}, Color{1, 0, 0, 1}, wheel);
    bar->rect.rotation = 20;
    GameObject* dot = Rect("Dot", {-35, -30}, {40, 40}, Color{0, 0, 1, 1}, wheel);
    dot->image->sprite = "circle";
    GameObject* label = scene->CreateObject("Label", wheel);
    label->rect.Place({0.5f, 0.5f}, {60, 50}, {30, -30});
    auto& text = label->AddText();
    text.text = "7";
    text.fontSize = 40;
    text.color = Color{0, 1, 0, 1};
    auto barCentre = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return Vec2{100.0f - 35.0f * std::sin(r), 100.0f + 35.0f * std::cos(r)};
    };
    for (float degrees : {0.0f, 17.0f, 45.0f, 128.0f, 301.5f}) {
        SCOPED_TRACE(testing::Message() << "turned by " << degrees);
        wheel->rect.rotation = degrees;
        wheel->drawnAsOnePicture = false;
        Draw();
        const std::vector<std::uint8_t> pieces = pixels;
        wheel->drawnAsOnePicture = true;
        Draw();
        long sum = 0;
        int far = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const int d = std::abs(pixels[i] - pieces[i]);
            sum += d;
            far += d > 128;
        }
        EXPECT_LT(static_cast<double>(sum) / static_cast<double>(pixels.size()), 1.0);
        EXPECT_LT(far, 60) << "only a few edge pixels may differ much";
        const Vec2 c = barCentre(degrees);
        EXPECT_EQ(At(c.x, c.y).r, 255);
    }
    // The kept picture follows a change of colour and of text.
    int greenBefore = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba p = At(x + 0.5f, y + 0.5f);
            greenBefore += p.g > 200 && p.r < 60;
        }
    }
    bar->image->color = Color{1, 1, 0, 1};
    text.text = "88";
    Draw();
    const Vec2 c = barCentre(301.5f);
    EXPECT_EQ(At(c.x, c.y).g, 255) << "the bar turned yellow";
    int greenAfter = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba p = At(x + 0.5f, y + 0.5f);
            greenAfter += p.g > 200 && p.r < 60;
        }
    }
    EXPECT_GT(greenAfter, greenBefore * 3 / 2) << "the longer label is drawn";
    // Off screen at half the size: the bar's centre in the capture (y down).
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->Capture(*scene, 100, 100, &rgba));
    const int cx = static_cast<int>(c.x / 2), cy = 99 - static_cast<int>(c.y / 2);
    EXPECT_GT(rgba[(static_cast<std::size_t>(cy) * 100 + cx) * 4], 200);
    EXPECT_GT(rgba[(static_cast<std::size_t>(cy) * 100 + cx) * 4 + 1], 200);
    EXPECT_LT(rgba[(static_cast<std::size_t>(cy) * 100 + cx) * 4 + 2], 60);
    // And the window's next frame is the window's picture again.
    Draw();
    EXPECT_EQ(At(c.x, c.y).g, 255);
}

TEST_P(RendererTest, CaptureDrawsTheCanvasOffScreen) {
    Rect("Red", {60, 60}, {80, 80}, Color{1, 0, 0, 1});
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->Capture(*scene, 100, 100, &rgba));
    ASSERT_EQ(rgba.size(), 100u * 100u * 4u);
    // Canvas (60, 60) at half scale, y down: (30, 70).
    EXPECT_EQ(rgba[(70 * 100 + 30) * 4], 255);
    EXPECT_EQ(rgba[(10 * 100 + 90) * 4], 0);
}

// The board's grid at every window size: thin cell lines (2 canvas units) never fall between
// pixels, box lines (6 units) stay at least two pixels and thicker than the thin ones.
TEST_P(RendererTest, GridLinesSurviveEveryWindowSize) {
    platform::Scene board(Vec2{1080, 1920});
    GameObject* back = board.CreateObject("Back");
    back->rect.Stretch();
    back->AddImage().color = Color::White();
    std::vector<bool> thick;
    for (int i = 0; i < 10; ++i) {
        const bool box = i % 3 == 0;
        GameObject* line = board.CreateObject("Line" + std::to_string(i));
        // Positions that land on every fraction of a pixel.
        line->rect.Place({0, 0.5f}, {box ? 6.0f : 2.0f, 1000.0f}, {40.0f + i * 111.37f, 0});
        line->AddImage().color = Color::Black();
        thick.push_back(box);
    }
    board.RunFrame(0.016f);
    for (auto [w, h] : {std::pair{360, 640}, {540, 960}, {720, 1280}, {1080, 1920}}) {
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(renderer->Capture(board, w, h, &rgba));
        std::vector<int> runs;
        int run = 0;
        const int y = h / 2;
        for (int x = 0; x < w; ++x) {
            const bool dark = rgba[(static_cast<std::size_t>(y) * w + x) * 4] < 160;
            if (dark) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        std::string seen;
        for (int r : runs)
            seen += std::to_string(r) + " ";
        ASSERT_EQ(runs.size(), thick.size())
            << w << " x " << h << ": a line vanished or merged: " << seen;
        int thinMax = 0;
        int thickMin = 1 << 20;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            (thick[i] ? thickMin : thinMax) =
                thick[i] ? std::min(thickMin, runs[i]) : std::max(thinMax, runs[i]);
        }
        EXPECT_GE(thickMin, 2) << w << " x " << h;
        EXPECT_GT(thickMin, thinMax) << w << " x " << h;
    }
}

// Labels are remembered from frame to frame in draw order. Whatever changes between frames
// (text, colour, size, a label before it going away, a new one coming), the frame must show
// what a renderer drawing the scene for the first time shows.
TEST_P(RendererTest, RememberedLabelsFollowEveryChange) {
    auto label = [&](const std::string& name, Vec2 centre, const std::string& text) {
        GameObject* o = scene->CreateObject(name);
        o->rect.Place({0, 0}, {90, 50}, centre);
        auto& t = o->AddText();
        t.text = text;
        t.fontSize = 40;
        t.color = Color{1, 1, 0, 1};
        return o;
    };
    GameObject* first = label("First", {50, 160}, "12");
    GameObject* second = label("Second", {150, 160}, "34");
    GameObject* third = label("Third", {100, 60}, "56");
    GameObject* icon = scene->CreateObject("Icon");
    icon->rect.Place({0, 0}, {50, 50}, {150, 100});
    icon->AddImage().sprite = "icon:undo";
    auto fresh = [&] {
        SceneRenderer other(sdl, *fonts);
        other.SetCopyRectangles(GetParam());
        scene->RunFrame(0.016f);
        Letterbox view({kSize, kSize}, kSize, kSize, kSize, kSize);
        other.Draw(*scene, view);
        std::vector<std::uint8_t> out(kSize * kSize * 4, 0);
        EXPECT_EQ(
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), kSize * 4), 0);
        return out;
    };
    auto differences = [&](const std::vector<std::uint8_t>& want) {
        int n = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            n += std::abs(static_cast<int>(want[i]) - static_cast<int>(pixels[i])) > 3;
        }
        return n;
    };
    for (int i = 0; i < 4; ++i) {
        Draw();  // steady: labels settle in their slots (and colours, on the software path)
    }
    EXPECT_EQ(renderer->stats().textLookups, 0) << "a steady frame finds every label in its slot";
    const std::vector<std::uint8_t> steady = pixels;
    EXPECT_EQ(differences(fresh()), 0);

    const std::vector<std::function<void()>> changes = {
        [&] { first->text->text = "78"; },
        [&] {
            second->text->color = Color{0, 1, 1, 1};
        },
        [&] { third->text->fontSize = 24; },
        [&] { first->SetActive(false); },
        [&] { first->SetActive(true); },
        [&] { icon->image->sprite = "icon:check"; },
        [&] {
            second->text->text = "34";
            second->text->color = Color{1, 1, 0, 1};
        },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        changes[c]();
        Draw();
        EXPECT_EQ(differences(fresh()), 0) << "change " << c << ", first frame";
        Draw();
        Draw();
        EXPECT_EQ(differences(fresh()), 0) << "change " << c << ", settled";
    }
    EXPECT_GT(differences(steady), 100) << "the changes show";
}

// A small change draws only its box again, the rest of the window keeps its pixels. Where
// the box cuts across a rounded card, the card's straight edges inside the box are drawn
// like the rest of it (a ticking countdown on a card left notches in the card's sides).
TEST_P(RendererTest, ARedrawnBoxDrawsTheEdgesOfCardsItCrosses) {
    GameObject* card = Rect("Card", {100, 100}, {120, 160}, Color::White());
    card->image->cornerRadius = 30;
    Draw();
    ASSERT_EQ(At(42, 100).r, 255) << "the whole frame draws the left edge";
    // Stale pixels under the box, to see what the partial frame draws.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    const struct {
        const char* what;
        platform::RectF box;
    } cases[] = {
        {"box inside the card's height", {20, 80, 160, 40}},
        {"box over the card's top corners", {20, 150, 160, 40}},
        {"box over one side only", {30, 60, 30, 20}},
    };
    for (const auto& c : cases) {
        Draw(&c.box);
        const float y = c.box.y + c.box.height * 0.5f;
        const float yIn = std::min(y, 150.0f);
        EXPECT_EQ(At(42, yIn).g, 255) << c.what << ": left edge";
        if (c.box.x + c.box.width > 158) {
            EXPECT_EQ(At(157, yIn).g, 255) << c.what << ": right edge";
        }
        EXPECT_EQ(At(c.box.x + 2, yIn).g, 0) << c.what << ": outside the card, the background";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RendererTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Copies" : "Triangles"; });

TEST(ShapeCache, CoverageOfFilledAndRingShapes) {
    int side = 0, corner = 0;
    std::vector<std::uint8_t> fill = ShapeCache::Coverage(10, 0, &side, &corner);
    EXPECT_EQ(corner, 10);
    EXPECT_EQ(side, 2 * (10 + ShapeCache::kPad) + 1);
    auto at = [&](const std::vector<std::uint8_t>& c, int x, int y) {
        return c[static_cast<std::size_t>(y * side + x)];
    };
    const int mid = side / 2;
    EXPECT_EQ(at(fill, mid, mid), 255);
    EXPECT_EQ(at(fill, 0, mid), 0) << "padding";
    EXPECT_EQ(at(fill, 1, mid), 255) << "straight edge";
    EXPECT_EQ(at(fill, 1, 1), 0) << "rounded corner";
    std::vector<std::uint8_t> ring = ShapeCache::Coverage(10, 3, &side, &corner);
    EXPECT_EQ(at(ring, mid, mid), 0) << "hollow";
    EXPECT_EQ(at(ring, 2, mid), 255) << "band";
    EXPECT_EQ(at(ring, 5, mid), 0) << "inside the band";
    std::vector<std::uint8_t> square = ShapeCache::Coverage(0, 0, &side, &corner);
    EXPECT_EQ(corner, 1);
    EXPECT_EQ(at(square, 1, 1), 255) << "square corner";
}

}  // namespace
}  // namespace frontend
