#include "scene/rewards_spinner_panel.h"

#include <cmath>
#include <string>

#include "economy/spinner_field.h"
#include "economy/spinner_notif.h"
#include "economy/spinner_screen.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr float kWheelY = -570.0f;
constexpr float kPi = 3.14159265358979f;

// The fields' colours, alternating warm and cool around the wheel.
constexpr std::array<Color, 8> kFieldColors{Color::FromHex(0x3B6FE0), Color::FromHex(0xF5B700),
                                            Color::FromHex(0x2FB36B), Color::FromHex(0xE5484D),
                                            Color::FromHex(0x8E5BD8), Color::FromHex(0xF08C2E),
                                            Color::FromHex(0x1FB5EE), Color::FromHex(0xE0508F)};

const char* PrizeIcon(const RewardsSpinnerPanel::Prize& p) {
    if (p.diamonds) {
        return "diamond";
    }
    return p.hints ? "lightbulb" : "auto_fix_high";
}

// A point at `radius` from the centre, `degrees` clockwise from the top.
Vec2 Around(float radius, float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {radius * std::sin(r), radius * std::cos(r)};
}

GameObject* Caption(GameObject* parent, const std::string& name, InterfaceTextId id, float y,
                    float size = 40.0f) {
    GameObject* label = K::Label(parent, name, id, size, K::kMuted, "semibold");
    K::Place(label, kTop, {960.0f, 70.0f}, {0.0f, y});
    K::Theme(label, ThemeColorType::TermsAndConditionsText);
    return label;
}

GameObject* Holder(GameObject* content, const std::string& name) {
    GameObject* holder = K::Object(content, name, true);
    holder->SetActive(false);
    return holder;
}

void BuildWheel(GameObject* content, const std::string& n, SpinnerScreen* screen) {
    const float d = RewardsSpinnerPanel::kWheelDiameter;
    // Rim and its studs stand still; only the rotator turns.
    GameObject* rim = K::Box(content, n + "_WheelRim", kTop, {d + 60.0f, d + 60.0f},
                             {0.0f, kWheelY}, Color::FromHex(0x1E3A8A), (d + 60.0f) * 0.5f);
    rim->image->sprite = "circle";
    rim->image->raycastTarget = false;
    // A ring, not a disc: the fields cover its inside, and the wheel is drawn every frame.
    rim->image->borderWidth = 34.0f;
    rim->image->borderColor = Color::FromHex(0x1E3A8A);
    rim->image->fillCenter = false;
    // Its big round pieces cost more to blend every frame than one kept picture of it.
    rim->drawnAsOnePicture = true;
    for (int i = 0; i < 8; ++i) {
        GameObject* stud =
            K::Box(rim, n + "_Stud" + std::to_string(i), {0.5f, 0.5f}, {20.0f, 20.0f},
                   Around(d * 0.5f + 15.0f, 45.0f * i), Color::FromHex(0xFFE08A), 10.0f);
        stud->image->sprite = "circle";
        stud->image->raycastTarget = false;
    }

    GameObject* rotator = K::Object(content, n + "_Wheel");
    K::Place(rotator, kTop, {d, d}, {0.0f, kWheelY});
    screen->rotator = rotator;
    // The fields, their labels and the dividers never move on the wheel.
    rotator->drawnAsOnePicture = true;
    for (size_t i = 0; i < RewardsSpinnerPanel::kPrizes.size(); ++i) {
        const RewardsSpinnerPanel::Prize& prize = RewardsSpinnerPanel::kPrizes[i];
        const std::string fn = n + "_Field" + std::to_string(i);
        // A slice of the disc from the top, turned clockwise to its place.
        GameObject* field = K::Object(rotator, fn, true);
        field->rect.rotation = -45.0f * static_cast<float>(i);
        platform::Image& slice = field->AddImage();
        slice.sprite = "circle";
        slice.color = kFieldColors[i];
        slice.fillMethod = platform::FillMethod::Radial360;
        slice.fillOrigin = 0;
        slice.fillClockwise = true;
        slice.fillAmount = 0.125f;
        slice.raycastTarget = false;

        GameObject* icon = K::Icon(field, fn + "_Icon", PrizeIcon(prize), 74.0f, Color::White());
        K::Place(icon, {0.5f, 0.5f}, {90.0f, 90.0f}, Around(d * 0.37f, 22.5f));
        icon->rect.rotation = -22.5f;
        GameObject* amount = K::Label(field, fn + "_Amount", "", 52.0f, Color::White(), "bold");
        K::Place(amount, {0.5f, 0.5f}, {130.0f, 70.0f}, Around(d * 0.24f, 22.5f));
        amount->rect.rotation = -22.5f;

        auto* component = field->AddComponent<SpinnerField>();
        component->rewardTXT = amount;
        component->diamondsReward = prize.diamonds;
        component->hintsReward = prize.hints;
        component->solutionsReward = prize.solutions;
        component->reward = prize.amount;
        amount->text->text = std::to_string(prize.amount);
        screen->fields.push_back(field);
    }
    for (int i = 0; i < 8; ++i) {
        GameObject* line = K::Box(rotator, n + "_Divider" + std::to_string(i), {0.5f, 0.5f},
                                  {6.0f, d * 0.5f}, {0.0f, 0.0f}, Color::White());
        line->rect.pivot = {0.5f, 0.0f};
        line->rect.rotation = -45.0f * static_cast<float>(i);
        line->image->raycastTarget = false;
    }
    // Resting with field 0 under the pointer.
    rotator->rect.rotation = -360.0f + 22.5f;

    platform::Animator& turn = rotator->AddAnimator();
    turn.AddState({"Idle", 1.0f, true, nullptr});
    turn.AddState({"Spin", RewardsSpinnerPanel::kTurnSeconds, true,
                   [](GameObject& g, float t) { g.rect.rotation = -360.0f * t; }});
    turn.AddBoolTransition(std::string(SpinnerScreen::kSpinParameter), true, "Spin");
    turn.speed = 0.0f;
    screen->spinnerAnimator = &turn;

    GameObject* hub =
        K::Box(content, n + "_Hub", kTop, {150.0f, 150.0f}, {0.0f, kWheelY}, Color::White(), 75.0f);
    hub->image->sprite = "circle";
    hub->image->borderWidth = 10.0f;
    hub->image->borderColor = Color::FromHex(0x1E3A8A);
    hub->image->raycastTarget = false;
    GameObject* hubIcon = K::Icon(hub, n + "_HubIcon", "star", 80.0f, K::kGold);

    // The star in the hub turns with the wheel; the pointer over the top stands still, so
    // the part of the screen that changes while the wheel turns is the wheel's box alone.
    platform::Animator& star = hubIcon->AddAnimator();
    star.AddState({"Idle", 1.0f, true, [](GameObject& g, float) { g.rect.rotation = 0.0f; }});
    star.AddState(
        {"Spin", 1.2f, true, [](GameObject& g, float t) { g.rect.rotation = 360.0f * t; }});
    star.AddBoolTransition(std::string(SpinnerScreen::kSpinParameter), true, "Spin");
    star.AddBoolTransition(std::string(SpinnerScreen::kSpinParameter), false, "Idle");
    screen->spinnerPositionAnimator = &star;

    GameObject* pointer = K::Icon(content, n + "_Pointer", "arrow_drop_down", 280.0f, K::kDanger);
    K::Place(pointer, kTop, {280.0f, 280.0f}, {0.0f, kWheelY + d * 0.5f + 50.0f});
}

// Caption, countdown and what else the locked state shows.
GameObject* Countdown(GameObject* holder, const std::string& name) {
    Caption(holder, name + "_Caption", InterfaceTextId::NextFreeSpin, -1130.0f);
    GameObject* timer = K::Label(holder, name + "_Timer", "00:00:00", 80.0f, K::kText, "bold");
    K::Place(timer, kTop, {700.0f, 110.0f}, {0.0f, -1215.0f});
    K::Theme(timer, ThemeColorType::TermsAndConditionsTitle);
    return timer;
}

}  // namespace

SpinnerScreen* RewardsSpinnerPanel::Build(GameObject* content, GameObject* footerTab) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<SpinnerScreen>();
    Caption(content, n + "_Caption", InterfaceTextId::SpinCaption, -75.0f);
    BuildWheel(content, n, screen);

    // Spin: the button pulses on a holder of its own, so the press animation keeps its scale.
    screen->spinButtonHolder = Holder(content, n + "_SpinGroup");
    GameObject* pulse = K::Object(screen->spinButtonHolder, n + "_SpinPulse");
    K::Place(pulse, kTop, {760.0f, 170.0f}, {0.0f, -1330.0f});
    K::Button(pulse, n + "_SpinButton", InterfaceTextId::Spin, "casino", K::ButtonStyle::Primary,
              {760.0f, 170.0f}, [screen] { screen->StartSpin_ButtonClick(); });
    platform::Animator& beat = pulse->AddAnimator();
    beat.AddState({"Idle", 1.0f, true, [](GameObject& g, float) {
                       g.rect.localScale = {1.0f, 1.0f, 1.0f};
                   }});
    beat.AddState({"Pulse", 1.2f, true, [](GameObject& g, float t) {
                       const float s = 1.0f + 0.05f * std::sin(2.0f * kPi * t);
                       g.rect.localScale = {s, s, 1.0f};
                   }});
    beat.AddBoolTransition(std::string(SpinnerScreen::kPulseParameter), true, "Pulse");
    beat.AddBoolTransition(std::string(SpinnerScreen::kPulseParameter), false, "Idle");
    screen->buttonPulseAnim = &beat;

    // Stop: the active button, its inactive look while the wheel slows, the first-time hand.
    screen->stopButtonHolder = Holder(content, n + "_StopGroup");
    screen->stopActiveButton = K::Button(
        screen->stopButtonHolder, n + "_StopButton", InterfaceTextId::Stop, "",
        K::ButtonStyle::Primary, {760.0f, 170.0f}, [screen] { screen->StopSpin_ButtonClick(); });
    K::Place(screen->stopActiveButton, kTop, {760.0f, 170.0f}, {0.0f, -1330.0f});
    screen->stopPasiveButton =
        K::Button(screen->stopButtonHolder, n + "_StopPasive", InterfaceTextId::Stop, "",
                  K::ButtonStyle::Secondary, {760.0f, 170.0f}, nullptr);
    K::Place(screen->stopPasiveButton, kTop, {760.0f, 170.0f}, {0.0f, -1330.0f});
    screen->stopPasiveButton->SetActive(false);
    GameObject* hand =
        K::Icon(screen->stopButtonHolder, n + "_StopHand", "touch_app", 150.0f, K::kGold);
    K::Place(hand, kTop, {170.0f, 170.0f}, {300.0f, -1420.0f});
    hand->SetActive(false);
    platform::Animator& bob = hand->AddAnimator();
    bob.AddState(
        {"Bob", 0.9f, true, [](GameObject& g, float t) {
             g.rect.anchoredPosition = {300.0f, -1420.0f + 18.0f * std::sin(2.0f * kPi * t)};
         }});
    screen->stopHandPointer = hand;

    // Result and collect.
    screen->collectButtonHolder = Holder(content, n + "_CollectGroup");
    Caption(screen->collectButtonHolder, n + "_YouWon", InterfaceTextId::SpinYouWon, -1130.0f);
    GameObject* row = K::Object(screen->collectButtonHolder, n + "_Prize");
    K::Place(row, kTop, {500.0f, 110.0f}, {0.0f, -1215.0f});
    screen->diamondIco = K::Icon(row, n + "_PrizeDiamond", "diamond", 84.0f, K::kDiamond);
    screen->hintIco = K::Icon(row, n + "_PrizeHint", "lightbulb", 84.0f, K::kGold);
    screen->solutionIco = K::Icon(row, n + "_PrizeSolution", "auto_fix_high", 84.0f, K::kPrimary);
    for (GameObject* icon : {screen->diamondIco, screen->hintIco, screen->solutionIco}) {
        icon->rect.anchoredPosition = {-80.0f, 0.0f};
        icon->SetActive(false);
    }
    screen->rewardTXT = K::Label(row, n + "_PrizeAmount", "+0", 80.0f, K::kText, "bold",
                                 platform::TextAlign::MiddleLeft);
    K::Place(screen->rewardTXT, {0.5f, 0.5f}, {260.0f, 110.0f}, {90.0f, 0.0f});
    K::Theme(screen->rewardTXT, ThemeColorType::DiamondsText);
    GameObject* collect =
        K::Button(screen->collectButtonHolder, n + "_CollectButton", InterfaceTextId::Collect,
                  "redeem", K::ButtonStyle::Primary, {760.0f, 170.0f},
                  [screen] { screen->CollectReward_ButtonClick(); });
    K::Place(collect, kTop, {760.0f, 170.0f}, {0.0f, -1400.0f});
    // The wheel itself collects too while the prize shows.
    GameObject* wheelTap = K::Object(content, n + "_CollectOnWheel");
    K::Place(wheelTap, kTop, {kWheelDiameter, kWheelDiameter}, {0.0f, kWheelY});
    wheelTap->AddImage().color = Color::Clear();
    wheelTap->AddPointerHandlers().onClick.Subscribe(
        [screen](const platform::PointerEventData&) { screen->CollectReward_ButtonClick(); });
    wheelTap->SetActive(false);
    screen->collectUltimateButton = wheelTap;

    // Locked, online: the countdown and the video offer in its two wordings.
    screen->spinAgainButtonHolder = Holder(content, n + "_SpinAgainGroup");
    screen->timerSpinAgainTXT = Countdown(screen->spinAgainButtonHolder, n + "_SpinAgain");
    GameObject* again = K::Button(screen->spinAgainButtonHolder, n + "_SpinAgainButton", "", "",
                                  K::ButtonStyle::Secondary, {760.0f, 150.0f},
                                  [screen] { screen->SpinAgain_ButtonClick(); });
    K::Place(again, kTop, {760.0f, 150.0f}, {0.0f, -1400.0f});
    const std::array<InterfaceTextId, 2> wordings{InterfaceTextId::SpinAgainFirst,
                                                  InterfaceTextId::SpinAgain};
    for (size_t i = 0; i < wordings.size(); ++i) {
        GameObject* w = K::Label(again, n + "_SpinAgainWording" + std::to_string(i), wordings[i],
                                 42.0f, K::kPrimary, "semibold");
        K::Place(w, {0.5f, 0.5f}, {620.0f, 130.0f}, {40.0f, 0.0f});
        w->text->bestFit = true;
        K::Theme(w, ThemeColorType::SecundaryButtonText);
        w->SetActive(false);
        screen->spinAgainButtonTexts[i] = w;
    }
    GameObject* play = K::Icon(again, n + "_SpinAgainIcon", "play_circle", 60.0f, K::kPrimary);
    K::Place(play, {0.0f, 0.5f}, {80.0f, 80.0f}, {80.0f, 0.0f});
    K::Theme(play, ThemeColorType::SecundaryButtonText);

    // Locked, offline: the countdown and why there is no video offer.
    screen->noAdsButtonHolder = Holder(content, n + "_NoInternetGroup");
    screen->timerNoInternetTXT = Countdown(screen->noAdsButtonHolder, n + "_NoInternet");
    GameObject* offline = K::Label(screen->noAdsButtonHolder, n + "_NoInternetText",
                                   InterfaceTextId::SpinNoInternet, 38.0f, K::kMuted);
    K::Place(offline, kTop, {860.0f, 130.0f}, {0.0f, -1400.0f});
    K::Theme(offline, ThemeColorType::TermsAndConditionsText);

    if (footerTab != nullptr) {
        GameObject* badge = K::Box(footerTab, footerTab->name + "_SpinBadge", {0.5f, 0.5f},
                                   {30.0f, 30.0f}, {40.0f, 55.0f}, K::kDanger, 15.0f);
        badge->image->sprite = "circle";
        badge->image->raycastTarget = false;
        footerTab->AddComponent<SpinnerNotif>()->spinnerNotif = badge;
        screen->spinnerNotif = badge;
    }
    return screen;
}
