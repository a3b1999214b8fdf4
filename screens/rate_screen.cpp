#include "screens/rate_screen.h"

#include "host/android_communication.h"

void RateScreen::OnEnable() {
    AndroidCommunication::LogSimpleFirebaseEvent(rateLogOnEnable);
}

void RateScreen::LogRate(const std::string& log) {
    AndroidCommunication::LogSimpleFirebaseEvent(log);
}
