#pragma once

#include <string>
#include <string_view>

// Diamonds the player has earned but not yet collected: a won game's reward, a gift. The
// collect control grants them with its flight; if the game closes first they are granted
// then, without the flight, so closing the window never loses them. Either way they are
// granted once: a second collect, or a quit after the collect, adds nothing.
//
// The owner offers the amount when it is earned, calls Collect() from its collect control
// and GrantOnQuit() from its OnApplicationQuit().
class PendingReward {
public:
    // Earned and waiting; replaces an offer not yet granted. `what` names it in the log.
    void Offer(int amount, std::string_view what);
    // Grants a waiting reward to the balance. False (nothing added) when none is waiting.
    bool Collect();
    // The game is closing: a waiting reward is granted without its flight, and logged.
    void GrantOnQuit();
    // Forgets a waiting reward without granting it.
    void Withdraw();

    bool waiting() const { return waiting_; }
    int amount() const { return amount_; }

private:
    bool Grant();

    int amount_ = 0;
    bool waiting_ = false;
    std::string what_;
};
