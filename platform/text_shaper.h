#pragma once

#include <string>

namespace platform {

// Turns logical-order text of right-to-left scripts into the presentation forms drawn left to
// right. The default leaves text as it is.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual std::string ShapeRightToLeft(const std::string& logical) const { return logical; }
};

}  // namespace platform
