#include "widgets/mascot_builder.h"

#include <utility>

#include "platform/game_object.h"
#include "widgets/skeleton_graphic.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kInk = Color::FromHex(0x1F2937);
constexpr Color kCheek = Color::FromHex(0xFF8FA3);
constexpr Color kShadow = Color::FromHex(0x000000);
constexpr Color kDigit = Color::FromHex(0xFFFFFF);

GameObject* Shape(GameObject* parent, std::string name, Vec2 size, Vec2 position, Color color,
                  float radius, std::string sprite = {}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = parent->AddChild(std::move(name));
    o->rect.Place({0.5f, 0.5f}, size, position, pivot);
    platform::Image& image = o->AddImage();
    image.color = color;
    image.cornerRadius = radius;
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return o;
}

SkeletonKey Key(float time, Vec2 offset = {}, float rotation = 0.0f, Vec2 scale = {1.0f, 1.0f}) {
    SkeletonKey k;
    k.time = time;
    k.offset = offset;
    k.rotation = rotation;
    k.scale = scale;
    return k;
}

struct Parts {
    int body, armLeft, armRight, footLeft, footRight, eyes, mouth, shadow;
};

void AddAnimations(SkeletonGraphic& g, const Parts& p) {
    auto track = [](int part, std::vector<SkeletonKey> keys) {
        SkeletonTrack t;
        t.part = part;
        t.keys = std::move(keys);
        return t;
    };
    g.animations.push_back(
        {"idle",
         2.0f,
         {track(p.body, {Key(0), Key(1.0f, {0, 4}, 0, {1.02f, 1.03f}), Key(2.0f)}),
          track(p.armLeft, {Key(0, {}, -8), Key(1.0f, {}, -14), Key(2.0f, {}, -8)}),
          track(p.armRight, {Key(0, {}, 8), Key(1.0f, {}, 14), Key(2.0f, {}, 8)}),
          track(p.eyes,
                {Key(0), Key(1.7f), Key(1.8f, {}, 0, {1.0f, 0.1f}), Key(1.9f), Key(2.0f)})}});
    g.animations.push_back(
        {"wave",
         1.6f,
         {track(p.armRight, {Key(0, {}, 10), Key(0.3f, {0, 20}, 130), Key(0.6f, {0, 20}, 100),
                             Key(0.9f, {0, 20}, 135), Key(1.2f, {0, 20}, 100), Key(1.6f, {}, 10)}),
          track(p.body, {Key(0), Key(0.8f, {}, -4), Key(1.6f)}),
          track(p.mouth, {Key(0), Key(0.3f, {}, 0, {1.2f, 1.6f}), Key(1.2f, {}, 0, {1.2f, 1.6f}),
                          Key(1.6f)})}});
    g.animations.push_back(
        {"jump",
         1.0f,
         {track(p.body, {Key(0), Key(0.15f, {0, -12}, 0, {1.08f, 0.9f}), Key(0.45f, {0, 90}),
                         Key(0.75f, {0, 0}, 0, {1.06f, 0.94f}), Key(1.0f)}),
          track(p.footLeft, {Key(0), Key(0.45f, {0, 70}, -15), Key(0.75f), Key(1.0f)}),
          track(p.footRight, {Key(0), Key(0.45f, {0, 70}, 15), Key(0.75f), Key(1.0f)}),
          track(p.armLeft, {Key(0), Key(0.45f, {}, -120), Key(1.0f)}),
          track(p.armRight, {Key(0), Key(0.45f, {}, 120), Key(1.0f)}),
          track(p.shadow, {Key(0), Key(0.45f, {}, 0, {0.6f, 0.6f}), Key(0.75f), Key(1.0f)})}});
    g.animations.push_back(
        {"think",
         2.4f,
         {track(p.body, {Key(0), Key(1.2f, {}, 6), Key(2.4f)}),
          track(p.armLeft,
                {Key(0), Key(0.4f, {20, 30}, -150), Key(2.0f, {20, 30}, -150), Key(2.4f)}),
          track(p.eyes, {Key(0), Key(0.4f, {-10, 10}), Key(2.0f, {-10, 10}), Key(2.4f)}),
          track(p.mouth, {Key(0), Key(0.4f, {12, 0}, 0, {0.6f, 0.7f}),
                          Key(2.0f, {12, 0}, 0, {0.6f, 0.7f}), Key(2.4f)})}});
    g.animations.push_back(
        {"dance",
         1.2f,
         {track(p.body, {Key(0, {}, -10), Key(0.3f, {0, 18}, 0), Key(0.6f, {}, 10),
                         Key(0.9f, {0, 18}, 0), Key(1.2f, {}, -10)}),
          track(p.armLeft, {Key(0, {}, -60), Key(0.6f, {}, -140), Key(1.2f, {}, -60)}),
          track(p.armRight, {Key(0, {}, 140), Key(0.6f, {}, 60), Key(1.2f, {}, 140)}),
          track(p.footLeft, {Key(0), Key(0.3f, {0, 24}), Key(0.6f), Key(1.2f)}),
          track(p.footRight, {Key(0), Key(0.6f), Key(0.9f, {0, 24}), Key(1.2f)})}});
    g.animations.push_back(
        {"cheer",
         1.2f,
         {track(p.body, {Key(0), Key(0.3f, {0, 60}, 0, {0.96f, 1.06f}), Key(0.6f),
                         Key(0.9f, {0, 60}), Key(1.2f)}),
          track(p.armLeft, {Key(0, {}, -150), Key(0.3f, {}, -170), Key(0.6f, {}, -140),
                            Key(0.9f, {}, -170), Key(1.2f, {}, -150)}),
          track(p.armRight, {Key(0, {}, 150), Key(0.3f, {}, 170), Key(0.6f, {}, 140),
                             Key(0.9f, {}, 170), Key(1.2f, {}, 150)}),
          track(p.mouth, {Key(0, {}, 0, {1.3f, 1.8f}), Key(1.2f, {}, 0, {1.3f, 1.8f})}),
          track(p.shadow, {Key(0), Key(0.3f, {}, 0, {0.7f, 0.7f}), Key(0.6f),
                           Key(0.9f, {}, 0, {0.7f, 0.7f}), Key(1.2f)})}});
    g.animations.push_back(
        {"sad",
         2.0f,
         {track(p.body,
                {Key(0, {0, -14}, 0, {1.04f, 0.95f}), Key(1.0f, {0, -20}, -3, {1.05f, 0.94f}),
                 Key(2.0f, {0, -14}, 0, {1.04f, 0.95f})}),
          track(p.armLeft, {Key(0, {}, 12), Key(2.0f, {}, 12)}),
          track(p.armRight, {Key(0, {}, -12), Key(2.0f, {}, -12)}),
          track(p.eyes, {Key(0, {0, -12}, 0, {1.0f, 0.6f}), Key(2.0f, {0, -12}, 0, {1.0f, 0.6f})}),
          track(p.mouth,
                {Key(0, {0, -6}, 0, {0.8f, 0.4f}), Key(2.0f, {0, -6}, 0, {0.8f, 0.4f})})}});
}

}  // namespace

SkeletonGraphic* MascotBuilder::Build(GameObject* parent, std::string name) {
    GameObject* root = parent->AddChild(std::move(name));
    root->rect.sizeDelta = {360.0f, 440.0f};
    const std::string& n = root->name;

    GameObject* shadow =
        Shape(root, n + "_Shadow", {240, 36}, {0, -196}, kShadow.WithAlpha(0.12f), 18.0f, "circle");
    GameObject* footLeft = Shape(root, n + "_FootLeft", {90, 50}, {-62, -168}, kBodyShade, 25.0f);
    GameObject* footRight = Shape(root, n + "_FootRight", {90, 50}, {62, -168}, kBodyShade, 25.0f);
    // The body pivots at its bottom so it squashes on the ground.
    GameObject* body =
        Shape(root, n + "_Body", {280, 290}, {0, -150}, kBody, 70.0f, {}, {0.5f, 0.0f});
    // Arms hang from the shoulders (their pivot at the top end).
    GameObject* armLeft =
        Shape(body, n + "_ArmLeft", {46, 130}, {-150, 40}, kBodyShade, 23.0f, {}, {0.5f, 1.0f});
    GameObject* armRight =
        Shape(body, n + "_ArmRight", {46, 130}, {150, 40}, kBodyShade, 23.0f, {}, {0.5f, 1.0f});
    armLeft->rect.anchorMin = armLeft->rect.anchorMax = {0.5f, 0.0f};
    armRight->rect.anchorMin = armRight->rect.anchorMax = {0.5f, 0.0f};
    armLeft->rect.anchoredPosition = {-150, 190};
    armRight->rect.anchoredPosition = {150, 190};
    // The face plate draws over the shoulders.
    GameObject* face =
        Shape(body, n + "_Face", {220, 150}, {0, 20}, kWhite.WithAlpha(0.16f), 50.0f);
    GameObject* digit = face->AddChild(n + "_Digit");
    digit->rect.Place({0.5f, 1.0f}, {80, 60}, {92, 8});
    platform::Text& digitText = digit->AddText();
    digitText.text = "9";
    digitText.font = "bold";
    digitText.fontSize = 46.0f;
    digitText.color = kDigit.WithAlpha(0.85f);
    GameObject* eyes = face->AddChild(n + "_Eyes");
    eyes->rect.Place({0.5f, 0.5f}, {200, 80}, {0, 18});
    for (int side = -1; side <= 1; side += 2) {
        const std::string s = side < 0 ? "L" : "R";
        GameObject* white =
            Shape(eyes, n + "_Eye" + s, {64, 72}, {side * 50.0f, 0}, kWhite, 32.0f, "circle");
        Shape(white, n + "_Pupil" + s, {32, 36}, {side * 4.0f, -4}, kInk, 16.0f, "circle");
        Shape(white, n + "_Glint" + s, {12, 12}, {side * 4.0f + 8.0f, 8}, kWhite, 6.0f, "circle");
        Shape(face, n + "_Cheek" + s, {40, 22}, {side * 84.0f, -30}, kCheek.WithAlpha(0.8f), 11.0f,
              "circle");
    }
    GameObject* mouth = Shape(face, n + "_Mouth", {56, 22}, {0, -38}, kInk, 11.0f);

    SkeletonGraphic* graphic = root->AddComponent<SkeletonGraphic>();
    Parts p{};
    p.body = graphic->AddPart("body", body);
    p.armLeft = graphic->AddPart("armLeft", armLeft);
    p.armRight = graphic->AddPart("armRight", armRight);
    p.footLeft = graphic->AddPart("footLeft", footLeft);
    p.footRight = graphic->AddPart("footRight", footRight);
    p.eyes = graphic->AddPart("eyes", eyes);
    p.mouth = graphic->AddPart("mouth", mouth);
    p.shadow = graphic->AddPart("shadow", shadow);
    AddAnimations(*graphic, p);
    return graphic;
}
