#include "economy/shop_screen.h"

#include "economy/shop_controller.h"

void ShopScreen::OnEnable() {
    ShopController::ShopShown();
}

void ShopScreen::WatchVideo_ButtonClick() {
    ShopController::WatchVideo("shop_video");
}
