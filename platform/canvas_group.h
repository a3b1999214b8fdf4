#pragma once

namespace platform {

// Opacity group: multiplies the alpha of everything under its object and can switch off
// pointer input for the whole subtree.
struct CanvasGroup {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
