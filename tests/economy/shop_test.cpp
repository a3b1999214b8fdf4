#include <climits>
#include <string>

#include "audio/sound_controller.h"
#include "economy/level_lost_screen.h"
#include "economy/shop_controller.h"
#include "economy/shop_controller_ver2.h"
#include "navigation/notice_toast.h"
#include "persistence/simple_save_class.h"
#include "platform/log.h"
#include "rewards_scene.h"

namespace {

class ShopTest : public RewardLoopScene {
protected:
    void OpenShop() {
        BuildRewards();
        flow().ActivateScreen(ScreenNumber::Shop);
        driver->Seconds(1.0f);
        ASSERT_EQ(Shown(), ScreenNumber::Shop);
    }
    ShopController& shop() { return *rewards.shop; }
    static int StoredHints() { return PlayerPrefs::GetInt(SimpleSaveClass::kHintsLeftKey, -1); }
    static int StoredSolutions() {
        return PlayerPrefs::GetInt(SimpleSaveClass::kSolutionsLeftKey, -1);
    }
    float Alpha(const char* name) const {
        platform::GameObject* o = Find(name);
        return o != nullptr && o->canvasGroup ? o->canvasGroup->alpha : 1.0f;
    }
};

TEST_F(ShopTest, TooFewDiamondsBuyNothingAndSaySo) {
    OpenShop();
    Constants::ballance = 800;
    driver->Frames(1);
    EXPECT_LT(Alpha("FullScreen_9_Shop_Content_HintPack1_Buy"), 1.0f) << "looks unavailable";
    EXPECT_EQ(Alpha("FullScreen_9_Shop_Content_HintPack0_Buy"), 1.0f);
    ASSERT_NE(driver->Tap("FullScreen_9_Shop_Content_HintPack1_Buy"), nullptr);
    EXPECT_EQ(Constants::ballance, 800);
    EXPECT_EQ(Constants::hintsAvailable, 1);
    EXPECT_TRUE(NoticeToast::Showing(InterfaceTextId::NotEnoughDiamonds));
    // The counts are stored, unchanged.
    EXPECT_EQ(StoredHints(), 1);
    EXPECT_EQ(StoredSolutions(), 1);
}

TEST_F(ShopTest, ASolutionPackTakesItsPriceAndAddsItsSolutions) {
    OpenShop();
    Constants::ballance = 1000;
    ASSERT_NE(driver->Tap("FullScreen_9_Shop_Content_Tab1_Pasive"), nullptr);
    EXPECT_EQ(shop().type, BuyingType::Solutions);
    EXPECT_TRUE(Active("FullScreen_9_Shop_Content_Section1"));
    EXPECT_FALSE(Active("FullScreen_9_Shop_Content_Section0"));
    ASSERT_NE(driver->Tap("FullScreen_9_Shop_Content_SolutionPack1_Buy"), nullptr);
    EXPECT_EQ(Constants::ballance, 730);
    EXPECT_EQ(Constants::solutionsAvailable, 4);
    EXPECT_EQ(TimesPlayed(SoundNumber::SolutionsReceived), 1);
    EXPECT_EQ(StoredSolutions(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance", -1), 730);
    driver->Seconds(3.0f);
    EXPECT_EQ(TextOf("FullScreen_9_Shop_Content_Stock_Solutions_Count"), "4");
    EXPECT_FALSE(platform::Log::Contains("Not enough"));
}

TEST_F(ShopTest, SectionsByNumberAndBadInputChangesNothing) {
    OpenShop();
    shop().SetBuyingType(2);
    EXPECT_EQ(shop().type, BuyingType::Diamonds);
    EXPECT_TRUE(Active("FullScreen_9_Shop_Content_NoStoreText"));
    shop().SetBuyingType(5);
    EXPECT_EQ(shop().type, BuyingType::Diamonds) << "an unknown section keeps the current one";
    shop().SetBuyingType(-1);
    EXPECT_EQ(shop().type, BuyingType::Diamonds);
    EXPECT_TRUE(platform::Log::Contains("Buying Type --> Diamonds"));

    Constants::ballance = 5000;
    shop().BoughtForDiamonds(0);
    EXPECT_EQ(Constants::ballance, 5000) << "diamonds are not sold for diamonds";
    shop().SetBuyingType(0);
    shop().BoughtForDiamonds(3);
    shop().BoughtForDiamonds(-1);
    shop().SetBuyingType(1);
    shop().BoughtForDiamonds(4);
    EXPECT_EQ(Constants::ballance, 5000);
    EXPECT_EQ(Constants::hintsAvailable, 1);
    EXPECT_EQ(Constants::solutionsAvailable, 1);
    EXPECT_TRUE(platform::Log::Contains("no pack 3"));
    shop().BoughtForDiamonds(3);
    EXPECT_EQ(Constants::ballance, 1000);
    EXPECT_EQ(Constants::solutionsAvailable, 51);
}

TEST_F(ShopTest, VideosAndGiftsRewardTheCurrentSection) {
    OpenShop();
    Constants::ballance = 0;
    shop().SetBuyingType(2);
    shop().VideoWatched_RewardUser();
    EXPECT_EQ(Constants::ballance, 100);
    EXPECT_EQ(TimesPlayed(SoundNumber::DiamondsReceived), 1);
    shop().SetBuyingType(1);
    shop().VideoWatched_RewardUser();
    EXPECT_EQ(Constants::solutionsAvailable, 2);
    shop().SetBuyingType(0);
    shop().DoneSomething_GiveGift(5);
    EXPECT_EQ(Constants::hintsAvailable, 6);
    EXPECT_EQ(TimesPlayed(SoundNumber::HintsReceived), 1);
    EXPECT_EQ(StoredHints(), 6);
    shop().DoneSomething_GiveGift(-5);
    EXPECT_EQ(Constants::hintsAvailable, 6) << "a negative gift is refused";
    // Counts stop at the largest int instead of wrapping.
    Constants::hintsAvailable = INT_MAX - 1;
    shop().DoneSomething_GiveGift(10);
    EXPECT_EQ(Constants::hintsAvailable, INT_MAX);
    rewards.shopVer2->VideoWatched_RewardUser();
    EXPECT_EQ(Constants::ballance, 200);
}

TEST_F(ShopTest, TheDiamondsSectionSaysThereIsNoStoreAndItsVideoIsNotAvailableHere) {
    OpenShop();
    ASSERT_NE(driver->Tap("FullScreen_9_Shop_Content_Tab2_Pasive"), nullptr);
    EXPECT_TRUE(Active("FullScreen_9_Shop_Content_NoStoreText"));
    EXPECT_NE(TextOf("FullScreen_9_Shop_Content_NoStoreText").find("no store"), std::string::npos);
    const int before = Constants::ballance;
    ASSERT_NE(driver->Tap("FullScreen_9_Shop_Content_DiamondVideo_Watch"), nullptr);
    EXPECT_TRUE(NoticeToast::Showing(InterfaceTextId::NotAvailableHere));
    EXPECT_EQ(Constants::ballance, before);
}

// The lost game's diamond continue with too few diamonds opens the shop on its diamonds,
// whichever section the player left it on.
TEST_F(ShopTest, TooFewDiamondsToContinueALostGameOpenTheDiamondsSection) {
    BuildRewards();
    shop().SetBuyingType(1);
    Constants::ballance = 150;
    auto* lost = screens.screens[ScreenNumber::LevelLost]->GetComponent<LevelLostScreen>();
    ASSERT_NE(lost, nullptr);
    lost->PayWithDiamondsToContinue();
    driver->Seconds(1.0f);
    EXPECT_EQ(Shown(), ScreenNumber::Shop);
    EXPECT_EQ(Constants::ballance, 150);
    EXPECT_EQ(shop().type, BuyingType::Diamonds);
    EXPECT_TRUE(Active("FullScreen_9_Shop_Content_Section2"));
    EXPECT_TRUE(Active("FullScreen_9_Shop_Content_NoStoreText"));
    EXPECT_FALSE(Active("FullScreen_9_Shop_Content_Section1"));
}

TEST_F(ShopTest, TheInGameDialogSellsTheSmallPacksThroughTheSameController) {
    BuildRewards();
    Constants::ballance = 300;
    flow().ActivateDialog(DialogNumber::InGameShop);
    driver->Seconds(1.0f);
    ASSERT_NE(driver->Tap("Dialog_14_InGameShop_Content_SolutionPack1_Buy"), nullptr);
    EXPECT_EQ(Constants::ballance, 30);
    EXPECT_EQ(Constants::solutionsAvailable, 4);
    EXPECT_EQ(TextOf("Dialog_14_InGameShop_Content_Stock_Solutions_Count"), "4");
    EXPECT_LT(Alpha("Dialog_14_InGameShop_Content_HintPack0_Buy"), 1.0f);
}

}  // namespace
