#include "records/constants.h"

#include "platform/services.h"

bool Constants::CheckInternetConnection() {
    return platform::Services::network().IsReachable();
}

void Constants::ResetToDefaults() {
    shared_ = constants_detail::Shared{};
}
