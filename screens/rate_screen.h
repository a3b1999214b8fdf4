#pragma once

#include <string>

#include "platform/component.h"

// A rate dialog: it only reports to analytics that it was shown and what the player picked;
// the rating itself goes to the host through the screen flow.
class RateScreen : public platform::Component {
public:
    std::string rateLogOnEnable;

    void OnEnable() override;
    void LogRate(const std::string& log);
};
