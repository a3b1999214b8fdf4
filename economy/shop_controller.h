#pragma once

#include <string_view>
#include <vector>

#include "economy/buying_type.h"
#include "economy/shop_final.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

// The shop's buying: hint and solution packs for diamonds, and the rewards the host reports
// (a finished video, a completed gift offer) for the section the player is in. Every operation
// ends by storing the free hint and solution counts. It also keeps the shop's look up to date:
// the counts shown and which packs the balance can pay for.
class ShopController : public platform::Component {
public:
    static inline ShopController* _instance = nullptr;

    BuyingType type = BuyingType::Hints;
    platform::GameObject* board = nullptr;  // badges are refreshed only while it is active
    ShopFinal shop;

    // A pack's buy control, on the shop screen or the in-game dialog.
    struct PackButton {
        BuyingType section;
        int selectedItem;
        platform::GameObject* button;
    };
    std::vector<PackButton> packButtons;
    std::vector<platform::GameObject*> hintsCountTXT;
    std::vector<platform::GameObject*> solutionsCountTXT;

    // 0, 1 or 2 makes that section current; any other value keeps it.
    void SetBuyingType(int screen);
    // Buys pack `selectedItem` of the current section when the balance pays for it; a pack
    // the balance cannot pay for says so with a short notice.
    void BoughtForDiamonds(int selectedItem);
    void VideoWatched_RewardUser();
    void DoneSomething_GiveGift(int value);

    // A pack's control: that section, then that pack.
    void BuyPack(BuyingType section, int selectedItem);
    // The price of a pack, or -1 when the section has no pack with that index.
    static int PackPrice(BuyingType section, int selectedItem);
    static std::string_view SectionName(BuyingType section);

    // Counts and pack looks as the balance and the stock are now.
    void RefreshShop();
    // A shop screen opened: its looks are brought up to date.
    static void ShopShown();
    // A shop's video button: asks the advertising front, which has no video on this computer,
    // so the player is told it is not available here.
    static void WatchVideo(std::string_view rewardedEvent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Give(int amount, const char* event);
    void RefreshBadges(bool hints, bool solutions) const;

    int subscription_ = 0;
};
