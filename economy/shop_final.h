#pragma once

#include <vector>

namespace platform {
class GameObject;
}

// The configured sections of the shop: which good each sells and the objects that show it.
struct ShopFinal {
    struct ShopType {
        enum class BuyingType { HINTS = 0, SOLUTIONS = 1, DIAMONDS = 2 };
        BuyingType buyingType = BuyingType::HINTS;
    };
    struct Shop {
        ShopType shopType;
        platform::GameObject* shopHolder = nullptr;  // the section's packs and texts
        // The section's tab in its two looks.
        platform::GameObject* tabActive = nullptr;
        platform::GameObject* tabPasive = nullptr;
    };
    std::vector<Shop> shop;
};
