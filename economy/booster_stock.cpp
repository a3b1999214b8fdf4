#include "economy/booster_stock.h"

#include <algorithm>
#include <limits>
#include <string>

#include "persistence/simple_save_class.h"
#include "platform/log.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

namespace {

void Add(int& count, int amount, const char* what) {
    if (amount < 0) {
        platform::Log::Error(std::string("Refused to add ") + std::to_string(amount) + " " + what);
        return;
    }
    count = std::max(count, 0);
    count = amount > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                             : count + amount;
}

}  // namespace

void BoosterStock::AddHints(int amount) {
    Add(Constants::hintsAvailable, amount, "hints");
    Store();
}

void BoosterStock::AddSolutions(int amount) {
    Add(Constants::solutionsAvailable, amount, "solutions");
    Store();
}

void BoosterStock::Store() {
    PlayerPrefs::SetInt(SimpleSaveClass::kHintsLeftKey, std::max(Constants::hintsAvailable, 0));
    PlayerPrefs::SetInt(SimpleSaveClass::kSolutionsLeftKey,
                        std::max(Constants::solutionsAvailable, 0));
}
