#include "platform/game_object.h"

#include <algorithm>

#include "platform/scene.h"

namespace platform {
namespace {
std::uint64_t NextObjectId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

GameObject::GameObject(Scene* scene, GameObject* parent, std::string objectName)
    : name(std::move(objectName)), scene_(scene), parent_(parent), id_(NextObjectId()) {}

GameObject::~GameObject() {
    // Children first, then our own components, so no component outlives what it points at.
    children_.clear();
    for (auto& c : components_) {
        if (scene_ != nullptr) {
            scene_->ForgetComponent(c.get());
        }
    }
    components_.clear();
}

Image& GameObject::AddImage() {
    if (!image)
        image = std::make_unique<Image>();
    return *image;
}
Text& GameObject::AddText() {
    if (!text)
        text = std::make_unique<Text>();
    return *text;
}
CanvasGroup& GameObject::AddCanvasGroup() {
    if (!canvasGroup)
        canvasGroup = std::make_unique<CanvasGroup>();
    return *canvasGroup;
}
LayoutGroup& GameObject::AddLayoutGroup() {
    if (!layoutGroup)
        layoutGroup = std::make_unique<LayoutGroup>();
    return *layoutGroup;
}
ContentSizeFitter& GameObject::AddSizeFitter() {
    if (!sizeFitter)
        sizeFitter = std::make_unique<ContentSizeFitter>();
    return *sizeFitter;
}
ScrollRect& GameObject::AddScrollRect() {
    if (!scrollRect)
        scrollRect = std::make_unique<ScrollRect>();
    clipChildren = true;
    return *scrollRect;
}
PointerHandlers& GameObject::AddPointerHandlers() {
    if (!pointer)
        pointer = std::make_unique<PointerHandlers>();
    return *pointer;
}
Animator& GameObject::AddAnimator() {
    if (!animator)
        animator = std::make_unique<Animator>();
    return *animator;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::AddChild(std::string childName) {
    children_.push_back(std::make_unique<GameObject>(scene_, this, std::move(childName)));
    return children_.back().get();
}

bool GameObject::SetParent(GameObject* newParent, int index) {
    if (newParent == nullptr || parent_ == nullptr || newParent == this ||
        newParent->IsDescendantOf(this)) {
        return false;
    }
    bool wasActive = activeInHierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = newParent;
    auto& target = newParent->children_;
    if (index < 0 || index > static_cast<int>(target.size())) {
        target.push_back(std::move(self));
    } else {
        target.insert(target.begin() + index, std::move(self));
    }
    bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) {
        HierarchyDeactivated();
    } else if (!wasActive && nowActive) {
        HierarchyActivated();
    }
    return true;
}

int GameObject::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    int last = static_cast<int>(s.size()) - 1;
    int to = index < 0 || index > last ? last : index;
    if (from == to) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(s[static_cast<size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void GameObject::MoveToEnd() {
    SetSiblingIndex(-1);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) {
            return c.get();
        }
    }
    for (const auto& c : children_) {
        if (GameObject* found = c->FindDeep(childName)) {
            return found;
        }
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* other) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == other) {
            return true;
        }
    }
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_ || o->pendingDestroy_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
    active_ = active;
    if (!parentActive || pendingDestroy_) {
        return;
    }
    if (active) {
        HierarchyActivated();
    } else {
        HierarchyDeactivated();
    }
}

void GameObject::AttachComponent(Component* component) {
    component->gameObject_ = this;
    if (activeInHierarchy()) {
        component->awoken_ = true;
        component->Awake();
        if (component->enabled_ && !component->enableCalled_ && activeInHierarchy()) {
            component->enableCalled_ = true;
            component->OnEnable();
        }
    }
}

void GameObject::HierarchyActivated() {
    // Index loops: a handler may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy()) {
            return;  // a handler switched us off again
        }
        if (c->enabled_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->active_ && !child->pendingDestroy_ && activeInHierarchy()) {
            child->HierarchyActivated();
        }
    }
}

void GameObject::HierarchyDeactivated() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (scene_ != nullptr) {
            scene_->StopCoroutines(c);
        }
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->active_) {
            child->HierarchyDeactivated();
        }
    }
}

void GameObject::CollectInChildren(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& c : components_) {
        out.push_back(c.get());
    }
    for (const auto& child : children_) {
        if (includeInactive || child->active_) {
            child->CollectInChildren(out, includeInactive);
        }
    }
}

Vec2 GameObject::ParentSize() const {
    if (parent_ == nullptr) {
        return scene_ != nullptr ? scene_->canvasSize() : Vec2{1080, 1920};
    }
    return parent_->Size();
}

Vec2 GameObject::ParentMin() const {
    if (parent_ == nullptr) {
        return {0, 0};
    }
    Vec2 ps = parent_->Size();
    return {-parent_->rect.pivot.x * ps.x, -parent_->rect.pivot.y * ps.y};
}

Vec2 GameObject::Size() const {
    Vec2 ps = ParentSize();
    return {ps.x * (rect.anchorMax.x - rect.anchorMin.x) + rect.sizeDelta.x,
            ps.y * (rect.anchorMax.y - rect.anchorMin.y) + rect.sizeDelta.y};
}

RectF GameObject::LocalRect() const {
    Vec2 s = Size();
    return {-rect.pivot.x * s.x, -rect.pivot.y * s.y, s.x, s.y};
}

Vec2 GameObject::localPosition() const {
    Vec2 ps = ParentSize();
    Vec2 ref{rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x,
             rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y};
    return ParentMin() + ps * ref + rect.anchoredPosition;
}

void GameObject::SetLocalPosition(Vec2 p) {
    Vec2 current = localPosition();
    rect.anchoredPosition += p - current;
}

Affine2D GameObject::LocalToParent() const {
    if (parent_ == nullptr) {
        // The root sits on the canvas with its lower-left corner at the canvas origin.
        Vec2 s = Size();
        return Affine2D::Translation({rect.pivot.x * s.x, rect.pivot.y * s.y}) *
               Affine2D::Scale({rect.localScale.x, rect.localScale.y});
    }
    return Affine2D::Translation(localPosition()) * Affine2D::Rotation(rect.rotation) *
           Affine2D::Scale({rect.localScale.x, rect.localScale.y});
}

Affine2D GameObject::LocalToWorld() const {
    Affine2D m = LocalToParent();
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        m = p->LocalToParent() * m;
    }
    return m;
}

RectF GameObject::WorldBounds() const {
    Affine2D m = LocalToWorld();
    RectF r = LocalRect();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                       m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 GameObject::WorldCenter() const {
    RectF r = LocalRect();
    return LocalToWorld().Apply(r.Center());
}

Vec2 GameObject::position() const {
    return LocalToWorld().Apply({0, 0});
}

void GameObject::SetPosition(Vec2 world) {
    Affine2D parentToWorld = parent_ != nullptr ? parent_->LocalToWorld() : Affine2D{};
    SetLocalPosition(parentToWorld.Inverse().Apply(world));
}

bool GameObject::ContainsWorldPoint(Vec2 world) const {
    Vec2 local = LocalToWorld().Inverse().Apply(world);
    return LocalRect().Contains(local);
}

float GameObject::EffectiveAlpha() const {
    float alpha = 1.0f;
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o->canvasGroup) {
            alpha *= o->canvasGroup->alpha;
        }
    }
    return alpha;
}

}  // namespace platform
