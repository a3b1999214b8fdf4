#include "platform/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {
namespace {

Scene* g_current = nullptr;
constexpr float kDragThreshold = 20.0f;  // canvas units before a press becomes a drag

GameObject* FindActive(GameObject* object, std::string_view name) {
    if (!object->activeSelf() || object->pendingDestroy()) {
        return nullptr;
    }
    if (object->name == name) {
        return object;
    }
    for (const auto& c : object->children()) {
        if (GameObject* found = FindActive(c.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* FindObject(std::string_view name) {
    Scene* s = Scene::Current();
    return s != nullptr ? s->Find(name) : nullptr;
}

Scene* Scene::Current() {
    return g_current;
}

Scene::Scene(Vec2 canvasSize)
    : canvasSize_(canvasSize),
      timedCalls_([] { return Time::time(); }),
      steps_([] { return Time::time(); }, [] { return Time::frameCount(); }) {
    root_ = std::make_unique<GameObject>(this, nullptr, "Canvas");
    root_->rect.anchorMin = {0, 0};
    root_->rect.anchorMax = {1, 1};
    root_->rect.sizeDelta = {0, 0};
    previous_ = g_current;
    g_current = this;
    Time::Reset();
    Input::Reset();
}

Scene::~Scene() {
    // Sequences first: their frames may refer to components that are about to go.
    steps_.Clear();
    if (root_) {
        root_->HierarchyDeactivated();
        std::vector<Component*> all;
        root_->CollectInChildren(all, true);
        for (Component* c : all) {
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
        steps_.Clear();
        timedCalls_.Clear();
        root_.reset();
    }
    if (g_current == this) {
        g_current = previous_;
    }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return (parent != nullptr ? parent : root_.get())->AddChild(std::move(name));
}

GameObject* Scene::Find(std::string_view name) const {
    return FindActive(root_.get(), name);
}

void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object == root_.get() || object->pendingDestroy_) {
        return;
    }
    bool wasActive = object->activeInHierarchy();
    object->pendingDestroy_ = true;
    if (wasActive) {
        object->HierarchyDeactivated();
    }
    pendingDestroy_.push_back(object);
}

void Scene::Load(const std::function<void(Scene&)>& build) {
    for (const auto& child : root_->children()) {
        if (!child->dontDestroyOnLoad) {
            Destroy(child.get());
        }
    }
    // Old objects are out of the tree's activity at once; the new ones are built now.
    if (build) {
        build(*this);
    }
}

void Scene::BeginFrame(float deltaSeconds) {
    frameWanted_ = false;
    Time::Advance(deltaSeconds);
}

void Scene::BeginFrame(float deltaSeconds, double idleSeconds) {
    frameWanted_ = false;
    Time::Advance(deltaSeconds, idleSeconds);
}

std::optional<double> Scene::SecondsUntilWake() const {
    if (frameWanted_) {
        return 0.0;
    }
    std::optional<double> calls = timedCalls_.SecondsUntilNext();
    std::optional<double> steps = steps_.SecondsUntilWake();
    if (calls && steps) {
        return std::min(*calls, *steps);
    }
    return calls ? calls : steps;
}
void Scene::Reload(const std::function<void(Scene&)>& build) {
    // As the destructor does: sequences first, then every OnDestroy while all objects still
    // exist (a handler may touch another object), then the objects themselves.
    steps_.StopEvery();
    Sweep();
    std::vector<GameObject*> old;
    for (const auto& child : root_->children()) {
        old.push_back(child.get());
    }
    for (GameObject* child : old) {
        if (child->activeInHierarchy() && !child->pendingDestroy_) {
            child->HierarchyDeactivated();
        }
        child->pendingDestroy_ = true;
    }
    std::vector<Component*> all;
    for (GameObject* child : old) {
        child->CollectInChildren(all, true);
    }
    for (Component* c : all) {
        StopCoroutines(c);
        CancelTimedCalls(c, nullptr);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    Sweep();
    presses_.clear();
    std::erase_if(pendingDestroy_, [&old](GameObject* o) {
        return std::any_of(old.begin(), old.end(),
                           [o](GameObject* top) { return o == top || o->IsDescendantOf(top); });
    });
    auto& children = root_->children_;
    std::erase_if(children, [&old](const std::unique_ptr<GameObject>& child) {
        return std::find(old.begin(), old.end(), child.get()) != old.end();
    });
    if (build) {
        build(*this);
    }
}

void Scene::Update() {
    StartPending(root_.get());
    UpdateTree(root_.get(), false);
    timedCalls_.Run();
    steps_.Run(false);
    UpdateTree(root_.get(), true);
    StepAnimators(root_.get());
    FitSizes(root_.get());
    ApplyLayout(root_.get());
    Sweep();
}

void Scene::EndFrame() {
    steps_.Run(true);
    Sweep();
    // Destroying may queue more (OnDestroy handlers destroying others); go until quiet.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        std::vector<GameObject*> tops;
        for (GameObject* o : batch) {
            bool underPending = false;
            for (GameObject* p = o->parent_; p != nullptr; p = p->parent_) {
                if (p->pendingDestroy_) {
                    underPending = true;
                    break;
                }
            }
            if (!underPending && std::find(tops.begin(), tops.end(), o) == tops.end()) {
                tops.push_back(o);
            }
        }
        for (GameObject* o : tops) {
            DestroyNow(o);
        }
    }
    Sweep();
    Input::EndFrame();
}

void Scene::RunFrame(float deltaSeconds) {
    BeginFrame(deltaSeconds);
    Update();
    EndFrame();
}

void Scene::DestroyNow(GameObject* object) {
    std::vector<Component*> all;
    object->CollectInChildren(all, true);
    for (Component* c : all) {
        StopCoroutines(c);
        CancelTimedCalls(c, nullptr);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    for (Press& p : presses_) {
        if (p.target == object || (p.target != nullptr && p.target->IsDescendantOf(object))) {
            p.target = nullptr;
        }
        if (p.scrollView == object ||
            (p.scrollView != nullptr && p.scrollView->IsDescendantOf(object))) {
            p.scrollView = nullptr;
        }
    }
    GameObject* parent = object->parent_;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it != siblings.end()) {
        siblings.erase(it);  // frees the subtree
    }
}

void Scene::ForgetComponent(Component* component) {
    steps_.Forget(component);
    timedCalls_.Forget(component);
}

void Scene::StartPending(GameObject* object) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enabled_ && c->enableCalled_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        StartPending(object->children_[i].get());
    }
}

void Scene::UpdateTree(GameObject* object, bool late) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enabled_ && c->enableCalled_ && c->started_ && !c->destroyed_) {
            if (late) {
                c->LateUpdate();
            } else {
                c->Update();
            }
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        UpdateTree(object->children_[i].get(), late);
    }
}

void Scene::StepAnimators(GameObject* object) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    if (object->animator) {
        object->animator->Step(*object, Time::deltaTime());
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        StepAnimators(object->children_[i].get());
    }
}

void Scene::Broadcast(GameObject* object, const std::function<void(Component&)>& call) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->awoken_ && !c->destroyed_) {
            call(*c);
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        Broadcast(object->children_[i].get(), call);
    }
}

void Scene::SetApplicationPause(bool paused) {
    Broadcast(root_.get(), [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SetApplicationFocus(bool focused) {
    Broadcast(root_.get(), [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::ApplicationQuit() {
    if (quitReported_) {
        return;
    }
    quitReported_ = true;
    Broadcast(root_.get(), [](Component& c) { c.OnApplicationQuit(); });
}

// ---- timed calls and step sequences ----

void Scene::AddTimedCall(Component* owner, const std::string& name, float delay, float rate,
                         std::function<void()> call) {
    timedCalls_.Add(owner, name, delay, rate, std::move(call));
}

void Scene::CancelTimedCalls(Component* owner, const std::string* name) {
    timedCalls_.Cancel(owner, name);
}

bool Scene::HasTimedCall(const Component* owner, const std::string* name) const {
    return timedCalls_.Has(owner, name);
}

Coroutine Scene::StartCoroutine(Component* owner, Task task) {
    return steps_.Start(owner, std::move(task));
}

void Scene::StopCoroutine(Component* owner, int id) {
    steps_.Stop(owner, id);
}

void Scene::StopCoroutines(Component* owner) {
    steps_.StopAll(owner);
}

bool Scene::IsCoroutineRunning(int id) const {
    return steps_.IsRunning(id);
}

void Scene::Sweep() {
    steps_.Sweep();
}

// ---- pointer input ----

GameObject* Scene::RaycastIn(GameObject* object, Vec2 position) const {
    if (!object->active_ || object->pendingDestroy_) {
        return nullptr;
    }
    if (object->canvasGroup && !object->canvasGroup->blocksRaycasts) {
        return nullptr;
    }
    bool inside = object->ContainsWorldPoint(position);
    if (!object->clipChildren || inside) {
        for (int i = object->childCount() - 1; i >= 0; --i) {
            if (GameObject* hit =
                    RaycastIn(object->children_[static_cast<size_t>(i)].get(), position)) {
                return hit;
            }
        }
    }
    bool target = (object->image && object->image->enabled && object->image->raycastTarget) ||
                  (object->text && object->text->enabled && object->text->raycastTarget);
    return inside && target ? object : nullptr;
}

GameObject* Scene::Raycast(Vec2 position) const {
    return RaycastIn(root_.get(), position);
}

GameObject* Scene::PointerTarget(Vec2 position) const {
    GameObject* hit = Raycast(position);
    for (GameObject* o = hit; o != nullptr; o = o->parent_) {
        if (o->pointer) {
            if (!o->pointer->interactable) {
                return nullptr;
            }
            for (GameObject* g = o; g != nullptr; g = g->parent_) {
                if (g->canvasGroup && !g->canvasGroup->interactable) {
                    return nullptr;
                }
            }
            return o;
        }
    }
    return nullptr;
}

GameObject* Scene::PointerDown(Vec2 position, int pointerId) {
    std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    GameObject* target = PointerTarget(position);
    GameObject* scroll = nullptr;
    for (GameObject* o = Raycast(position); o != nullptr; o = o->parent_) {
        if (o->scrollRect && o->scrollRect->enabled && o->scrollRect->content != nullptr) {
            scroll = o;
            break;
        }
    }
    presses_.push_back({pointerId, target, scroll, position, position, false});
    if (target != nullptr) {
        PointerEventData data{position, pointerId, target};
        target->pointer->onDown.Invoke(data);
    }
    return target;
}

void Scene::PointerMove(Vec2 position, int pointerId) {
    for (Press& p : presses_) {
        if (p.pointerId != pointerId) {
            continue;
        }
        if (p.scrollView != nullptr &&
            (p.dragging || (position - p.start).Length() > kDragThreshold)) {
            p.dragging = true;
            ScrollBy(*p.scrollView, position - p.last);
        }
        p.last = position;
    }
}

void Scene::ScrollBy(GameObject& view, Vec2 delta) {
    ScrollRect& sr = *view.scrollRect;
    GameObject* content = sr.content;
    if (sr.enabled && content != nullptr && content->parent() != nullptr) {
        Vec2 local = content->parent()->LocalToWorld().Inverse().ApplyVector(delta);
        if (!sr.horizontal)
            local.x = 0;
        if (!sr.vertical)
            local.y = 0;
        content->rect.anchoredPosition += local;
        // Keep the content over the viewport: no gap at either edge.
        RectF viewBox = view.WorldBounds();
        RectF box = content->WorldBounds();
        Vec2 fix{0, 0};
        if (box.width > viewBox.width) {
            if (box.x > viewBox.x)
                fix.x = viewBox.x - box.x;
            if (box.x + box.width < viewBox.x + viewBox.width)
                fix.x = viewBox.x + viewBox.width - box.x - box.width;
        } else if (sr.horizontal) {
            fix.x = viewBox.x - box.x;
        }
        if (box.height > viewBox.height) {
            if (box.y > viewBox.y)
                fix.y = viewBox.y - box.y;
            if (box.y + box.height < viewBox.y + viewBox.height)
                fix.y = viewBox.y + viewBox.height - box.y - box.height;
        } else if (sr.vertical) {
            fix.y = viewBox.y + viewBox.height - box.y - box.height;
        }
        content->rect.anchoredPosition +=
            content->parent()->LocalToWorld().Inverse().ApplyVector(fix);
    }
}

GameObject* Scene::Scroll(Vec2 position, Vec2 wheel) {
    for (GameObject* o = Raycast(position); o != nullptr; o = o->parent_) {
        if (o->scrollRect && o->scrollRect->enabled && o->scrollRect->content != nullptr) {
            // A notch up shows what is above: the content moves down.
            ScrollBy(*o, {-wheel.x * kWheelStep, -wheel.y * kWheelStep});
            return o;
        }
    }
    return nullptr;
}

GameObject* Scene::PointerUp(Vec2 position, int pointerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses_.end()) {
        return nullptr;
    }
    Press press = *it;
    presses_.erase(it);
    GameObject* target = press.target;
    if (target == nullptr || !target->activeInHierarchy() || !target->pointer) {
        return nullptr;
    }
    PointerEventData data{position, pointerId, target};
    target->pointer->onUp.Invoke(data);
    if (!press.dragging && target->activeInHierarchy() && target->pointer &&
        PointerTarget(position) == target) {
        target->pointer->onClick.Invoke(data);
    }
    return target;
}

// ---- layout ----

void Scene::FitSizes(GameObject* object) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        FitSizes(object->children_[i].get());
    }
    if (!object->sizeFitter || !object->sizeFitter->enabled || !object->layoutGroup ||
        !object->layoutGroup->enabled) {
        return;
    }
    const LayoutGroup& g = *object->layoutGroup;
    float w = 0, h = 0;
    int n = 0;
    for (const auto& c : object->children_) {
        if (!c->active_ || c->pendingDestroy_)
            continue;
        Vec2 s = c->Size();
        if (g.kind == LayoutKind::Vertical) {
            w = std::max(w, s.x);
            h += s.y;
        } else if (g.kind == LayoutKind::Horizontal) {
            w += s.x;
            h = std::max(h, s.y);
        }
        ++n;
    }
    if (g.kind == LayoutKind::Grid) {
        int cols = g.constraintCount > 0 ? g.constraintCount : std::max(1, n);
        int rows = n > 0 ? (n + cols - 1) / cols : 0;
        int usedCols = std::min(cols, n);
        w = usedCols * g.cellSize.x + std::max(0, usedCols - 1) * g.gridSpacing.x;
        h = rows * g.cellSize.y + std::max(0, rows - 1) * g.gridSpacing.y;
    } else if (n > 1) {
        (g.kind == LayoutKind::Vertical ? h : w) += g.spacing * static_cast<float>(n - 1);
    }
    w += g.padding.left + g.padding.right;
    h += g.padding.top + g.padding.bottom;
    Vec2 parentSize = object->ParentSize();
    RectTransform& r = object->rect;
    if (object->sizeFitter->horizontal) {
        r.sizeDelta.x = w - parentSize.x * (r.anchorMax.x - r.anchorMin.x);
    }
    if (object->sizeFitter->vertical) {
        r.sizeDelta.y = h - parentSize.y * (r.anchorMax.y - r.anchorMin.y);
    }
}

void Scene::ApplyLayout(GameObject* object) {
    if (!object->active_ || object->pendingDestroy_) {
        return;
    }
    if (object->layoutGroup && object->layoutGroup->enabled) {
        const LayoutGroup& g = *object->layoutGroup;
        std::vector<GameObject*> kids;
        for (const auto& c : object->children_) {
            if (c->active_ && !c->pendingDestroy_)
                kids.push_back(c.get());
        }
        if (g.reverse)
            std::reverse(kids.begin(), kids.end());
        RectF area = object->LocalRect();
        float left = area.x + g.padding.left;
        float top = area.y + area.height - g.padding.top;
        float availW = area.width - g.padding.left - g.padding.right;
        float availH = area.height - g.padding.top - g.padding.bottom;
        const int n = static_cast<int>(kids.size());
        auto place = [](GameObject* c, float x0, float y0, float w, float h) {
            c->rect.anchorMin = {0.5f, 0.5f};
            c->rect.anchorMax = {0.5f, 0.5f};
            c->rect.sizeDelta = {w, h};
            c->SetLocalPosition({x0 + w * c->rect.pivot.x, y0 + h * c->rect.pivot.y});
        };
        if (g.kind == LayoutKind::Grid) {
            float cw = g.cellSize.x, ch = g.cellSize.y;
            int cols = g.constraintCount > 0
                           ? g.constraintCount
                           : std::max(1, static_cast<int>((availW + g.gridSpacing.x) /
                                                          (cw + g.gridSpacing.x)));
            int rows = n > 0 ? (n + cols - 1) / cols : 0;
            int usedCols = std::min(cols, n);
            float blockW = usedCols * cw + std::max(0, usedCols - 1) * g.gridSpacing.x;
            float blockH = rows * ch + std::max(0, rows - 1) * g.gridSpacing.y;
            float x0 = left + (availW - blockW) * g.childAlignment.x;
            float y0 = top - (availH - blockH) * (1.0f - g.childAlignment.y);
            for (int i = 0; i < n; ++i) {
                int col = i % cols, row = i / cols;
                place(kids[static_cast<size_t>(i)], x0 + col * (cw + g.gridSpacing.x),
                      y0 - row * (ch + g.gridSpacing.y) - ch, cw, ch);
            }
        } else {
            bool vertical = g.kind == LayoutKind::Vertical;
            std::vector<Vec2> sizes;
            float total = 0;
            for (GameObject* c : kids) {
                Vec2 s = c->Size();
                if (vertical) {
                    if (g.controlChildWidth)
                        s.x = availW;
                    if (g.controlChildHeight && n > 0)
                        s.y = (availH - g.spacing * (n - 1)) / n;
                    total += s.y;
                } else {
                    if (g.controlChildHeight)
                        s.y = availH;
                    if (g.controlChildWidth && n > 0)
                        s.x = (availW - g.spacing * (n - 1)) / n;
                    total += s.x;
                }
                sizes.push_back(s);
            }
            if (n > 1)
                total += g.spacing * (n - 1);
            float cursor = vertical ? top - (availH - total) * (1.0f - g.childAlignment.y)
                                    : left + (availW - total) * g.childAlignment.x;
            for (int i = 0; i < n; ++i) {
                Vec2 s = sizes[static_cast<size_t>(i)];
                if (vertical) {
                    float x0 = left + (availW - s.x) * g.childAlignment.x;
                    place(kids[static_cast<size_t>(i)], x0, cursor - s.y, s.x, s.y);
                    cursor -= s.y + g.spacing;
                } else {
                    float y0 = top - availH + (availH - s.y) * g.childAlignment.y;
                    place(kids[static_cast<size_t>(i)], cursor, y0, s.x, s.y);
                    cursor += s.x + g.spacing;
                }
            }
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        ApplyLayout(object->children_[i].get());
    }
}

}  // namespace platform
