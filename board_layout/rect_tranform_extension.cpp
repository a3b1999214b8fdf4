#include "board_layout/rect_tranform_extension.h"

#include "platform/game_object.h"

void RectTranformExtension::SetPivot(platform::GameObject& rectTransform, platform::Vec2 pivot) {
    platform::RectTransform& rt = rectTransform.rect;
    const platform::Vec2 size = rectTransform.Size();
    const platform::Vec2 old = rt.pivot;
    const platform::Vec2 scaled{rt.localScale.x * (old.x - pivot.x) * size.x,
                                rt.localScale.y * (old.y - pivot.y) * size.y};
    const platform::Vec2 offset = platform::Affine2D::Rotation(rt.rotation).ApplyVector(scaled);
    const platform::Vec2 position = rectTransform.localPosition();
    rt.pivot = pivot;
    rectTransform.SetLocalPosition(position - offset);
}
