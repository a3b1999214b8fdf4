#pragma once

#include <string>

#include "platform/text_shaper.h"

namespace frontend {

// Arabic for a left-to-right renderer, with FriBidi: diacritics (tashkeel) are dropped, digits
// become Arabic-Indic digits, letters take their joined presentation forms and each line is
// reordered into display order (right-to-left base direction).
class FribidiTextShaper final : public platform::TextShaper {
public:
    std::string ShapeRightToLeft(const std::string& logical) const override;
};

}  // namespace frontend
