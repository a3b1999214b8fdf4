#include "scene/rewards_shop_panel.h"

#include <array>
#include <span>
#include <string>

#include "economy/in_game_shop_screen.h"
#include "economy/shop_controller.h"
#include "economy/shop_screen.h"
#include "platform/game_object.h"
#include "records/constants.h"
#include "scene/ui_kit.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr float kRowHeight = 170.0f;
constexpr float kRowGap = 24.0f;

struct Good {
    BuyingType section;
    const char* icon;
    Color color;
    InterfaceTextId name;
};
constexpr Good kHints{BuyingType::Hints, "lightbulb", K::kGold, InterfaceTextId::Hints};
constexpr Good kSolutions{BuyingType::Solutions, "auto_fix_high", K::kPrimary,
                          InterfaceTextId::Solutions};

GameObject* Card(GameObject* parent, const std::string& name, Vec2 size, float y) {
    return K::At(K::Card(parent, name, size, 36.0f), kTop, {0.0f, y});
}

// A round badge with the good's icon.
void Badge(GameObject* parent, const std::string& name, const char* icon, Color color, float x) {
    GameObject* badge = K::Box(parent, name, {0.0f, 0.5f}, {120.0f, 120.0f}, {x, 0.0f},
                               color.WithAlpha(0.15f), 60.0f);
    badge->image->sprite = "circle";
    badge->image->raycastTarget = false;
    K::Icon(badge, name + "_Icon", icon, 70.0f, color);
}

// One pack: the amount of the good and a button with its price in diamonds.
void PackRow(GameObject* parent, const std::string& name, const Good& good, int index, int amount,
             int price, float y, float width, ShopController& shop) {
    GameObject* row = Card(parent, name, {width, kRowHeight}, y);
    Badge(row, name + "_Badge", good.icon, good.color, 100.0f);
    GameObject* count = K::Label(row, name + "_Amount", "x" + std::to_string(amount), 58.0f,
                                 K::kText, "bold", platform::TextAlign::MiddleLeft);
    K::Place(count, {0.0f, 0.5f}, {260.0f, 80.0f}, {320.0f, 22.0f});
    K::Theme(count, ThemeColorType::TermsAndConditionsTitle);
    GameObject* what = K::Label(row, name + "_Good", good.name, 36.0f, K::kMuted, "semibold",
                                platform::TextAlign::MiddleLeft);
    K::Place(what, {0.0f, 0.5f}, {260.0f, 56.0f}, {320.0f, -40.0f});
    K::Theme(what, ThemeColorType::TermsAndConditionsText);
    const BuyingType section = good.section;
    GameObject* buy =
        K::Button(row, name + "_Buy", std::to_string(price), "diamond", K::ButtonStyle::Primary,
                  {300.0f, 110.0f}, [&shop, section, index] { shop.BuyPack(section, index); });
    K::Place(buy, {1.0f, 0.5f}, {300.0f, 110.0f}, {-180.0f, 0.0f});
    buy->AddCanvasGroup();
    shop.packButtons.push_back({section, index, buy});
}

float Packs(GameObject* parent, const std::string& name, const Good& good,
            std::span<const int> values, std::span<const int> prices, size_t count, float top,
            float width, ShopController& shop) {
    float y = top - kRowHeight * 0.5f;
    for (size_t i = 0; i < count && i < values.size(); ++i) {
        PackRow(parent, name + std::to_string(i), good, static_cast<int>(i), values[i], prices[i],
                y, width, shop);
        y -= kRowHeight + kRowGap;
    }
    return y + kRowHeight * 0.5f;
}

// "Free hints 3" beside "Free solutions 1".
void Stock(GameObject* parent, const std::string& name, float y, ShopController& shop) {
    GameObject* strip = K::Object(parent, name);
    K::Place(strip, kTop, {980.0f, 90.0f}, {0.0f, y});
    const struct {
        const Good& good;
        InterfaceTextId label;
        float x;
    } items[] = {{kHints, InterfaceTextId::FreeHintsLeft, -245.0f},
                 {kSolutions, InterfaceTextId::FreeSolutionsLeft, 245.0f}};
    for (const auto& item : items) {
        const std::string n =
            name + (item.good.section == BuyingType::Hints ? "_Hints" : "_Solutions");
        GameObject* pill =
            K::Box(strip, n, {0.5f, 0.5f}, {470.0f, 90.0f}, {item.x, 0.0f}, K::kPrimarySoft, 45.0f);
        pill->image->raycastTarget = false;
        K::Theme(pill, ThemeColorType::DiamondHeaderBar);
        GameObject* icon = K::Icon(pill, n + "_Icon", item.good.icon, 52.0f, item.good.color);
        K::Place(icon, {0.0f, 0.5f}, {60.0f, 60.0f}, {50.0f, 0.0f});
        GameObject* label = K::Label(pill, n + "_Label", item.label, 34.0f, K::kMuted, "semibold",
                                     platform::TextAlign::MiddleLeft);
        K::Place(label, {0.0f, 0.5f}, {290.0f, 70.0f}, {235.0f, 0.0f});
        label->text->bestFit = true;
        K::Theme(label, ThemeColorType::TermsAndConditionsText);
        GameObject* count = K::Label(pill, n + "_Count", "0", 44.0f, K::kText, "bold",
                                     platform::TextAlign::MiddleRight);
        K::Place(count, {1.0f, 0.5f}, {100.0f, 70.0f}, {-60.0f, 0.0f});
        K::Theme(count, ThemeColorType::TermsAndConditionsTitle);
        (item.good.section == BuyingType::Hints ? shop.hintsCountTXT : shop.solutionsCountTXT)
            .push_back(count);
    }
}

GameObject* Tab(GameObject* parent, const std::string& name, InterfaceTextId label, bool active,
                int section, ShopController& shop) {
    GameObject* look =
        K::Box(parent, name + (active ? "_Active" : "_Pasive"), {0.5f, 0.5f}, {320.0f, 110.0f},
               {0.0f, 0.0f}, active ? K::kPrimary : K::kPrimarySoft, 55.0f);
    K::Theme(look,
             active ? ThemeColorType::ShopActiveTabColor : ThemeColorType::ShopPasiveTabColor);
    GameObject* text = K::Label(look, name + (active ? "_ActiveLabel" : "_PasiveLabel"), label,
                                40.0f, active ? Color::White() : K::kPrimary, "semibold");
    K::Place(text, {0.5f, 0.5f}, {290.0f, 90.0f});
    text->text->bestFit = true;
    K::Theme(text, active ? ThemeColorType::ShopActiveTabText : ThemeColorType::ShopPasiveTabText);
    if (!active) {
        look->image->raycastTarget = true;
        look->AddPointerHandlers().onClick.Subscribe(
            [&shop, section](const platform::PointerEventData&) { shop.SetBuyingType(section); });
    }
    return look;
}

}  // namespace

void RewardsShopPanel::BuildScreen(GameObject* content, ShopController& shop) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<ShopScreen>();

    const std::array<InterfaceTextId, 3> tabLabels{
        InterfaceTextId::Hints, InterfaceTextId::Solutions, InterfaceTextId::ShopDiamonds};
    const std::array<ShopFinal::ShopType::BuyingType, 3> kinds{
        ShopFinal::ShopType::BuyingType::HINTS, ShopFinal::ShopType::BuyingType::SOLUTIONS,
        ShopFinal::ShopType::BuyingType::DIAMONDS};
    for (int s = 0; s < 3; ++s) {
        const std::string tn = n + "_Tab" + std::to_string(s);
        GameObject* tab = K::Object(content, tn);
        K::Place(tab, kTop, {320.0f, 110.0f}, {(static_cast<float>(s) - 1.0f) * 335.0f, -85.0f});
        ShopFinal::Shop section;
        section.shopType.buyingType = kinds[static_cast<size_t>(s)];
        section.tabPasive = Tab(tab, tn, tabLabels[static_cast<size_t>(s)], false, s, shop);
        section.tabActive = Tab(tab, tn, tabLabels[static_cast<size_t>(s)], true, s, shop);
        section.shopHolder = K::Object(content, n + "_Section" + std::to_string(s), true);
        shop.shop.shop.push_back(section);
    }
    Stock(content, n + "_Stock", -220.0f, shop);

    GameObject* hints = shop.shop.shop[0].shopHolder;
    Packs(hints, n + "_HintPack", kHints, Constants::hintShopValues, Constants::hintShopPrices,
          Constants::hintShopValues.size(), -300.0f, 980.0f, shop);
    GameObject* solutions = shop.shop.shop[1].shopHolder;
    Packs(solutions, n + "_SolutionPack", kSolutions, Constants::solutionShopValues,
          Constants::solutionShopPrices, Constants::solutionShopValues.size(), -300.0f, 980.0f,
          shop);
    for (GameObject* section : {hints, solutions}) {
        GameObject* note =
            K::Label(section, section->name + "_Text", InterfaceTextId::ShopText, 36.0f, K::kMuted);
        K::Place(note, {0.5f, 0.0f}, {940.0f, 110.0f}, {0.0f, 90.0f});
        K::Theme(note, ThemeColorType::TermsAndConditionsText);
    }

    // Diamonds: a video for 100, and plainly no store on this computer.
    GameObject* diamonds = shop.shop.shop[2].shopHolder;
    GameObject* video =
        Card(diamonds, n + "_DiamondVideo", {980.0f, kRowHeight}, -300.0f - kRowHeight * 0.5f);
    Badge(video, n + "_DiamondVideo_Badge", "diamond", K::kDiamond, 100.0f);
    GameObject* reward = K::Label(video, n + "_DiamondVideo_Amount",
                                  "+" + std::to_string(Constants::shop_videoReward[2]), 58.0f,
                                  K::kText, "bold", platform::TextAlign::MiddleLeft);
    K::Place(reward, {0.0f, 0.5f}, {260.0f, 80.0f}, {320.0f, 0.0f});
    K::Theme(reward, ThemeColorType::TermsAndConditionsTitle);
    GameObject* watch = K::Button(video, n + "_DiamondVideo_Watch", InterfaceTextId::WatchVideo,
                                  "play_circle", K::ButtonStyle::Secondary, {420.0f, 110.0f},
                                  [screen] { screen->WatchVideo_ButtonClick(); });
    K::Place(watch, {1.0f, 0.5f}, {420.0f, 110.0f}, {-240.0f, 0.0f});
    GameObject* store =
        Card(diamonds, n + "_NoStore", {980.0f, 330.0f}, -300.0f - kRowHeight - kRowGap - 165.0f);
    GameObject* storeIcon = K::Icon(store, n + "_NoStoreIcon", "store", 80.0f, K::kMuted);
    K::Place(storeIcon, {0.5f, 1.0f}, {100.0f, 100.0f}, {0.0f, -70.0f});
    GameObject* storeText =
        K::Label(store, n + "_NoStoreText", InterfaceTextId::NoStoreHere, 36.0f, K::kText);
    K::Place(storeText, {0.5f, 0.0f}, {900.0f, 190.0f}, {0.0f, 110.0f});
    storeText->text->bestFit = true;
    K::Theme(storeText, ThemeColorType::DialogInnerText);
    GameObject* earn =
        K::Label(diamonds, n + "_EarnText", InterfaceTextId::EarnDiamonds, 36.0f, K::kMuted);
    K::Place(earn, {0.5f, 0.0f}, {940.0f, 110.0f}, {0.0f, 90.0f});
    K::Theme(earn, ThemeColorType::TermsAndConditionsText);
}

void RewardsShopPanel::BuildDialog(GameObject* content, ShopController& shop) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<InGameShopScreen>();
    Stock(content, n + "_Stock", -60.0f, shop);
    // The two smaller packs of each good fit the dialog; the shop screen has them all.
    float y = Packs(content, n + "_HintPack", kHints, Constants::hintShopValues,
                    Constants::hintShopPrices, 2, -140.0f, 900.0f, shop);
    y = Packs(content, n + "_SolutionPack", kSolutions, Constants::solutionShopValues,
              Constants::solutionShopPrices, 2, y - kRowGap, 900.0f, shop);
    GameObject* watch = K::Button(content, n + "_Watch", InterfaceTextId::WatchVideo, "play_circle",
                                  K::ButtonStyle::Secondary, {600.0f, 120.0f},
                                  [screen] { screen->WatchVideo_ButtonClick(); });
    K::Place(watch, kTop, {600.0f, 120.0f}, {0.0f, y - kRowGap - 60.0f});
}
