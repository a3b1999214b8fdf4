#pragma once

class ShopController;

namespace platform {
class GameObject;
}

// The shop screen's content (screen 9): a tab per section (hints, solutions, diamonds), every
// pack with its price, the free hints and solutions in stock; and the in-game shop dialog
// (dialog 14) with the smaller packs. Their controls call `shop`.
class RewardsShopPanel {
public:
    // `content` is "FullScreen_9_Shop_Content".
    static void BuildScreen(platform::GameObject* content, ShopController& shop);
    // `content` is "Dialog_14_InGameShop_Content".
    static void BuildDialog(platform::GameObject* content, ShopController& shop);

    RewardsShopPanel() = delete;
};
