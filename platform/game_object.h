#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator.h"
#include "platform/canvas_group.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/pointer_handlers.h"
#include "platform/rect_transform.h"
#include "platform/scroll_rect.h"
#include "platform/text.h"

namespace platform {

class Component;
class Scene;

// One node of the scene tree. It owns its children and components; optional parts (image,
// text, opacity group, layout, scroll view, pointer handlers, animator) are added on demand.
// Draw order is tree order: a later sibling draws over an earlier one.
class GameObject {
public:
    GameObject(Scene* scene, GameObject* parent, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    RectTransform rect;
    bool clipChildren = false;  // children are drawn (and hit) only inside this rectangle
    // Nothing in the subtree moves against the rest of it (the lucky wheel, its rim): a
    // renderer may draw it once upright and keep that picture, turned as the object turns.
    bool drawnAsOnePicture = false;
    bool dontDestroyOnLoad = false;

    std::unique_ptr<Image> image;
    std::unique_ptr<Text> text;
    std::unique_ptr<CanvasGroup> canvasGroup;
    std::unique_ptr<LayoutGroup> layoutGroup;
    std::unique_ptr<ContentSizeFitter> sizeFitter;
    std::unique_ptr<ScrollRect> scrollRect;
    std::unique_ptr<PointerHandlers> pointer;
    std::unique_ptr<Animator> animator;

    Image& AddImage();
    Text& AddText();
    CanvasGroup& AddCanvasGroup();
    LayoutGroup& AddLayoutGroup();
    ContentSizeFitter& AddSizeFitter();
    ScrollRect& AddScrollRect();
    PointerHandlers& AddPointerHandlers();
    Animator& AddAnimator();

    // Identity and hierarchy.
    std::uint64_t id() const { return id_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* AddChild(std::string childName);
    // Moves this object under `newParent` at `index` (-1: last). Refuses to move under itself.
    bool SetParent(GameObject* newParent, int index = -1);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { MoveToEnd(); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A descendant by name or "a/b/c" path, inactive ones included (like a transform lookup).
    GameObject* FindChild(std::string_view path) const;
    // The first descendant with this name at any depth, inactive ones included.
    GameObject* FindDeep(std::string_view childName) const;
    bool IsDescendantOf(const GameObject* other) const;

    // Activity.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Geometry, in reference-canvas units (y up).
    Vec2 Size() const;
    RectF LocalRect() const;  // relative to this object's pivot
    Affine2D LocalToParent() const;
    Affine2D LocalToWorld() const;
    RectF WorldBounds() const;  // axis-aligned bounds of the transformed rectangle
    Vec2 WorldCenter() const;
    Vec2 localPosition() const;  // the pivot relative to the parent's pivot
    void SetLocalPosition(Vec2 p);
    Vec2 position() const;  // the pivot in canvas units
    void SetPosition(Vec2 world);
    bool ContainsWorldPoint(Vec2 world) const;
    // Opacity from this object's and its ancestors' opacity groups.
    float EffectiveAlpha() const;

private:
    friend class Scene;
    friend class Component;
    void MoveToEnd();
    void AttachComponent(Component* component);
    void HierarchyActivated();
    void HierarchyDeactivated();
    Vec2 ParentSize() const;
    Vec2 ParentMin() const;  // parent's lower-left corner relative to the parent's pivot
    void CollectInChildren(std::vector<Component*>& out, bool includeInactive) const;

    Scene* scene_;
    GameObject* parent_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t id_;
    bool active_ = true;
    bool pendingDestroy_ = false;
};

}  // namespace platform

#include "platform/component.h"

namespace platform {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectInChildren(all, includeInactive);
    for (Component* c : all) {
        if (auto* t = dynamic_cast<T*>(c)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectInChildren(all, includeInactive);
    std::vector<T*> out;
    for (Component* c : all) {
        if (auto* t = dynamic_cast<T*>(c)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace platform
