#include "economy/shop_controller.h"

#include <string>

#include "audio/sound_number.h"
#include "economy/ballance_controller.h"
#include "economy/booster_stock.h"
#include "gameplay/hint_listener.h"
#include "gameplay/solution_listener.h"
#include "host/ad_controller.h"
#include "navigation/flow_calls.h"
#include "navigation/notice_toast.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "records/constants.h"

namespace {

// The dimmed look of a pack the balance cannot pay for.
constexpr float kUnavailableAlpha = 0.45f;

void Analytics(const char* event) {
    platform::Log::Debug(std::string("Shop event: ") + event);
}

void PlaySound(SoundNumber sound) {
    FlowCalls::PlaySound(static_cast<int>(sound));
}

void SetText(platform::GameObject* object, const std::string& value) {
    if (object != nullptr && object->text) {
        object->text->text = value;
    }
}

}  // namespace

void ShopController::Awake() {
    platform::PublishInstance(_instance, this);
}

void ShopController::Start() {
    if (BallanceController* balance = BallanceController::_instance) {
        subscription_ = balance->ballanceChanged.Subscribe([this] { RefreshShop(); });
    }
    SetBuyingType(static_cast<int>(type));
}

void ShopController::OnDestroy() {
    if (subscription_ != 0 && BallanceController::_instance != nullptr) {
        BallanceController::_instance->ballanceChanged.Unsubscribe(subscription_);
    }
    platform::WithdrawInstance(_instance, this);
}

std::string_view ShopController::SectionName(BuyingType section) {
    switch (section) {
        case BuyingType::Hints:
            return "Hints";
        case BuyingType::Solutions:
            return "Solutions";
        case BuyingType::Diamonds:
            return "Diamonds";
    }
    return "?";
}

int ShopController::PackPrice(BuyingType section, int selectedItem) {
    if (selectedItem < 0) {
        return -1;
    }
    const auto i = static_cast<size_t>(selectedItem);
    switch (section) {
        case BuyingType::Hints:
            return i < Constants::hintShopPrices.size() ? Constants::hintShopPrices[i] : -1;
        case BuyingType::Solutions:
            return i < Constants::solutionShopPrices.size() ? Constants::solutionShopPrices[i] : -1;
        case BuyingType::Diamonds:
            return -1;
    }
    return -1;
}

void ShopController::SetBuyingType(int screen) {
    if (screen >= 0 && screen <= static_cast<int>(BuyingType::Diamonds)) {
        type = static_cast<BuyingType>(screen);
    } else {
        platform::Log::Warning("SetBuyingType: no shop section " + std::to_string(screen) +
                               "; the section stays");
    }
    platform::Log::Debug("Buying Type --> " + std::string(SectionName(type)));
    for (const ShopFinal::Shop& section : shop.shop) {
        const bool current =
            static_cast<int>(section.shopType.buyingType) == static_cast<int>(type);
        for (platform::GameObject* o : {section.shopHolder, section.tabActive}) {
            if (o != nullptr) {
                o->SetActive(current);
            }
        }
        if (section.tabPasive != nullptr) {
            section.tabPasive->SetActive(!current);
        }
    }
    RefreshShop();
}

void ShopController::BuyPack(BuyingType section, int selectedItem) {
    SetBuyingType(static_cast<int>(section));
    BoughtForDiamonds(selectedItem);
}

void ShopController::BoughtForDiamonds(int selectedItem) {
    if (type != BuyingType::Diamonds && PackPrice(type, selectedItem) < 0) {
        platform::Log::Error("BoughtForDiamonds: no pack " + std::to_string(selectedItem) +
                             " in the " + std::string(SectionName(type)) + " section");
        return;
    }
    BallanceController* balance = BallanceController::_instance;
    const auto i = static_cast<size_t>(selectedItem);
    if (type == BuyingType::Solutions || type == BuyingType::Hints) {
        const int price = PackPrice(type, selectedItem);
        if (balance != nullptr && balance->HasEnoughBallance(price)) {
            const bool hints = type == BuyingType::Hints;
            if (hints) {
                BoosterStock::AddHints(Constants::hintShopValues[i]);
            } else {
                BoosterStock::AddSolutions(Constants::solutionShopValues[i]);
            }
            balance->DecreaseBallance(price);
            RefreshBadges(hints, !hints);
            PlaySound(hints ? SoundNumber::HintsReceived : SoundNumber::SolutionsReceived);
            Analytics(hints ? "hints_bought" : "solutions_bought");
        } else {
            if (balance == nullptr) {
                platform::Log::Error("No balance in the scene: nothing can be bought");
            }
            NoticeToast::Show(InterfaceTextId::NotEnoughDiamonds);
        }
    }
    BoosterStock::Store();
    RefreshShop();
}

void ShopController::Give(int amount, const char* event) {
    if (amount < 0) {
        platform::Log::Error("Shop: refused a negative reward of " + std::to_string(amount));
        return;
    }
    switch (type) {
        case BuyingType::Diamonds:
            if (BallanceController::_instance != nullptr) {
                BallanceController::_instance->IncreaseBallance(amount);
            } else {
                platform::Log::Error("No balance in the scene: the shop's diamonds were not added");
            }
            PlaySound(SoundNumber::DiamondsReceived);
            break;
        case BuyingType::Solutions:
            BoosterStock::AddSolutions(amount);
            RefreshBadges(false, true);
            PlaySound(SoundNumber::SolutionsReceived);
            break;
        case BuyingType::Hints:
            BoosterStock::AddHints(amount);
            RefreshBadges(true, false);
            PlaySound(SoundNumber::HintsReceived);
            break;
    }
    Analytics(event);
    BoosterStock::Store();
    RefreshShop();
}

void ShopController::VideoWatched_RewardUser() {
    Give(Constants::shop_videoReward[static_cast<size_t>(type)], "shop_video_reward");
}

void ShopController::DoneSomething_GiveGift(int value) {
    Give(value, "shop_gift");
}

void ShopController::RefreshBadges(bool hints, bool solutions) const {
    if (board == nullptr || !board->activeInHierarchy()) {
        return;
    }
    if (hints && HintListener::_instance != nullptr) {
        HintListener::_instance->Refresh();
    }
    if (solutions && SolutionListener::_instance != nullptr) {
        SolutionListener::_instance->Refresh();
    }
}

void ShopController::ShopShown() {
    if (_instance != nullptr) {
        _instance->RefreshShop();
    }
}

void ShopController::WatchVideo(std::string_view rewardedEvent) {
    AdController::ShowRewardedVideo(RewaredVideoLocation::Shop, rewardedEvent);
    if (!AdController::IsRewardedVideoAvailable()) {
        NoticeToast::ShowNotAvailableHere();
    }
}

void ShopController::RefreshShop() {
    for (platform::GameObject* label : hintsCountTXT) {
        SetText(label, std::to_string(std::max(Constants::hintsAvailable, 0)));
    }
    for (platform::GameObject* label : solutionsCountTXT) {
        SetText(label, std::to_string(std::max(Constants::solutionsAvailable, 0)));
    }
    const BallanceController* balance = BallanceController::_instance;
    for (const PackButton& pack : packButtons) {
        if (pack.button == nullptr) {
            continue;
        }
        const int price = PackPrice(pack.section, pack.selectedItem);
        const bool affordable =
            balance != nullptr && price >= 0 && balance->HasEnoughBallance(price);
        platform::CanvasGroup& group =
            pack.button->canvasGroup ? *pack.button->canvasGroup : pack.button->AddCanvasGroup();
        group.alpha = affordable ? 1.0f : kUnavailableAlpha;
    }
}
