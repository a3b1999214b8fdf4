#include "economy/in_game_shop_screen.h"

#include "economy/shop_controller.h"

void InGameShopScreen::OnEnable() {
    ShopController::ShopShown();
}

void InGameShopScreen::WatchVideo_ButtonClick() {
    ShopController::WatchVideo("in_game_shop");
}
