// Every dialog of the built game opened in turn: what it shows stays on its card, so no row or
// button hangs below the card's edge, and its lowest part stands near the card's bottom edge,
// so no card ends in an empty band under its buttons. A list that scrolls inside a clipping
// frame is measured by its frame, not by its rows.
#include <gtest/gtest.h>

#include "support/scene_fixture.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "records/constants.h"
#include "scene/game_scene_builder.h"

using platform::GameObject;
using platform::RectF;

namespace {

GameObject* CardOf(const GameObject& node, const std::string& prefix) {
    if (node.name.rfind(prefix, 0) == 0 && node.name.size() > 5 &&
        node.name.compare(node.name.size() - 5, 5, "_Card") == 0) {
        return const_cast<GameObject*>(&node);
    }
    for (const auto& child : node.children()) {
        if (GameObject* found = CardOf(*child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

bool Inside(const RectF& inner, const RectF& outer) {
    constexpr float kSlack = 1.0f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The shown parts under `node` that stick out of `card`; a clipping frame stands for its rows.
void Overhangs(const GameObject& node, const RectF& card, std::vector<std::string>& out) {
    for (const auto& child : node.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const bool shows = child->image != nullptr || child->text != nullptr;
        if (shows && !Inside(child->WorldBounds(), card)) {
            out.push_back(child->name);
        }
        if (!child->clipChildren) {
            Overhangs(*child, card, out);
        }
    }
}

// The lowest edge of the shown parts under `node`, in canvas units (y grows upwards).
float LowestEdge(const GameObject& node) {
    float lowest = std::numeric_limits<float>::max();
    for (const auto& child : node.children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (child->image != nullptr || child->text != nullptr) {
            lowest = std::min(lowest, child->WorldBounds().y);
        }
        if (!child->clipChildren) {
            lowest = std::min(lowest, LowestEdge(*child));
        }
    }
    return lowest;
}

class DialogFit : public SceneFixture {};

TEST_F(DialogFit, EveryDialogKeepsWhatItShowsOnItsCard) {
    Constants::ResetToDefaults();
    scene = std::make_unique<platform::Scene>();
    GameSceneBuilder::Build(*scene);
    driver = std::make_unique<platform::SceneDriver>(*scene);
    driver->Seconds(7.5f);
    UIScreenFlow* flow = UIScreenFlow::Find();
    ASSERT_NE(flow, nullptr);
    for (int d = 0; d < DialogNumber::Count; ++d) {
        SCOPED_TRACE("dialog " + std::to_string(d));
        flow->ActivateDialog(d);
        driver->Seconds(1.0f);
        GameObject* card = CardOf(*scene->root(), "Dialog_" + std::to_string(d) + "_");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->activeInHierarchy()) << card->name << " did not open";
        std::vector<std::string> out;
        Overhangs(*card, card->WorldBounds(), out);
        EXPECT_TRUE(out.empty()) << card->name << ": " << out.size()
                                 << " parts off the card, first "
                                 << (out.empty() ? "" : out.front());
        // The dialogs leave 34 to 72 under their lowest part; past 100 the card ends in an
        // empty band.
        constexpr float kMostSpaceBelow = 100.0f;
        const float below = LowestEdge(*card) - card->WorldBounds().y;
        EXPECT_LE(below, kMostSpaceBelow)
            << card->name << ": its lowest part stands " << below << " above the card's bottom";
        flow->DeactivateDialog();
        driver->Seconds(1.0f);
    }
}

}  // namespace
