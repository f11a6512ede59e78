#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace eng {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::uint32_t seed)
    : random_(seed), scene_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("Persistent")) {
  SetCurrentSequenceFrame(0);
  previous_ = gCurrent;
  gCurrent = this;
}

Engine::~Engine() {
  // Everything goes through the usual OnDisable / OnDestroy calls.
  for (Scene* s : {scene_.get(), persistent_.get()}) {
    while (!s->roots_.empty()) DestroyObjectNow(s->roots_.back().get());
  }
  services_.clear();
  if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::Current() { return *gCurrent; }
bool Engine::HasCurrent() { return gCurrent != nullptr; }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& ref = *obj;
  if (parent) {
    obj->parent_ = parent;
    obj->scene_ = parent->scene_;
    parent->children_.push_back(std::move(obj));
  } else {
    obj->scene_ = scene_.get();
    scene_->roots_.push_back(std::move(obj));
  }
  if (constructionDepth_ > 0)
    constructed_.push_back(ref.SelfRef());
  else
    ref.UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  return ref;
}

void Engine::EndConstruction() {
  if (constructionDepth_ == 0) return;
  if (--constructionDepth_ > 0) return;
  auto objects = std::move(constructed_);
  auto components = std::move(constructedComponents_);
  constructed_.clear();
  constructedComponents_.clear();
  ++activating_;  // a scene load asked for by these Awake calls waits until they are done
  for (auto& ref : objects) {
    GameObject* o = ref.Get();
    if (!o || o->destroyed_) continue;
    o->UpdateActiveInHierarchy(o->parent_ ? o->parent_->activeInHierarchy_ : true);
  }
  // Components added during the batch to objects that were already active.
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (c && !c->awake_ && c->owner_->activeInHierarchy_) ActivateComponent(c);
  }
  --activating_;
}

void Engine::Register(Component* c) {
  c->order_ = c->ExecutionOrder();
  added_.push_back(c);
  pendingStart_.push_back(c);
}

void Engine::InsertByOrder(std::vector<Component*>& list, Component* c) {
  // Emptied places (nullptr) keep their spot until the list is compacted.
  auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                             [](int o, const Component* b) { return b && o < b->order_; });
  list.insert(at, c);
}

template <void (Component::*Call)()>
void Engine::RunPass(const std::vector<Component*>& list) {
  // Components added during the pass wait for the next one (MergeAdded).
  // Those asked to be destroyed sit out the rest of their last frame, so a
  // screen being replaced never runs against managers that are already going.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c && c->running_ && c->started_ && !c->destroyQueued_) (c->*Call)();
  }
}

void Engine::MergeAdded() {
  if (added_.empty()) return;
  for (Component* c : added_) {
    if (c->destroyed_) continue;
    if (c->passes_ & kPassFixed) InsertByOrder(fixedList_, c);
    if (c->passes_ & kPassUpdate) InsertByOrder(updateList_, c);
    if (c->passes_ & kPassLate) InsertByOrder(lateList_, c);
  }
  added_.clear();
}

void Engine::ActivateComponent(Component* c) {
  if (c->destroyed_ || !c->owner_->activeInHierarchy_) return;
  if (!c->awake_) {
    c->awake_ = true;
    c->Awake();
    if (c->destroyed_ || !c->owner_->activeInHierarchy_) return;
  }
  if (c->enabled_ && !c->running_) {
    c->running_ = true;
    c->OnEnable();
  }
}

void Engine::DeactivateComponent(Component* c) {
  if (!c->running_) return;
  c->running_ = false;
  c->OnDisable();
}

void Engine::RunStarts() {
  std::stable_sort(pendingStart_.begin(), pendingStart_.end(), [](const Component* a, const Component* b) {
    return a && (!b || a->order_ < b->order_);
  });
  // Components created by a Start also start in this pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->destroyed_ || c->started_ || !c->running_) continue;
    c->started_ = true;
    pendingStart_[i] = nullptr;
    c->Start();
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return !c || c->destroyed_ || c->started_; }),
                      pendingStart_.end());
}

void Engine::Step(float unscaledSeconds) {
  // While it steps, this is the running engine, even when another one was made
  // after it (two games in one process).
  struct CurrentForTheFrame {
    Engine* before;
    explicit CurrentForTheFrame(Engine* e) : before(gCurrent) { gCurrent = e; }
    ~CurrentForTheFrame() { gCurrent = before; }
  } current(this);
  inFrame_ = true;
  const int physicsSteps = clock_.BeginFrame(unscaledSeconds);
  const std::int64_t frame = clock_.frameCount();
  SetCurrentSequenceFrame(frame);

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->BeginFrame(*this);

  for (int s = 0; s < physicsSteps; ++s) {
    MergeAdded();
    RunPass<&Component::FixedUpdate>(fixedList_);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->PhysicsStep(*this, clock_.fixedDeltaTime());
  }

  MergeAdded();
  RunStarts();
  MergeAdded();
  RunPass<&Component::Update>(updateList_);

  sequences_.Advance(frame, clock_.deltaTime(), clock_.unscaledDeltaTime());
  scheduled_.Advance(clock_.deltaTime());
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->AfterSequences(*this);

  MergeAdded();
  RunPass<&Component::LateUpdate>(lateList_);

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Render(*this);
  sequences_.AdvanceEndOfFrame(frame);

  DestroyQueued();
  LoadPendingScenes();
  if (compact_) {
    for (auto* list : {&fixedList_, &updateList_, &lateList_})
      list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    compact_ = false;
  }
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->EndFrame(*this);
  inFrame_ = false;
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyQueued_) return;
  // The whole subtree counts as going: finds and singletons look past it at once.
  struct Mark {
    static void Down(GameObject& o) {
      o.destroyQueued_ = true;
      for (auto& c : o.components_) c->destroyQueued_ = true;
      for (auto& child : o.children_) Down(*child);
    }
  };
  Mark::Down(*object);
  destroyObjects_.push_back(object->SelfRef());
}

void Engine::Destroy(Component* component) {
  if (!component) return;
  if (component->destroyQueued_) {
    // Already going with its object, or asked before.
    return;
  }
  component->destroyQueued_ = true;
  destroyComponents_.push_back(component->SelfRef());
}

void Engine::DestroyQueued() {
  // OnDestroy may ask for more destruction: keep going until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get(); c && !c->destroyed_) DestroyComponentNow(c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get(); o && !o->destroyed_) DestroyObjectNow(o);
  }
}

void Engine::Unregister(Component* c) {
  for (auto* list : {&fixedList_, &updateList_, &lateList_})
    for (auto& b : *list)
      if (b == c) {
        b = nullptr;
        compact_ = true;
      }
  added_.erase(std::remove(added_.begin(), added_.end(), c), added_.end());
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  sequences_.StopAll(c);
  scheduled_.CancelAll(c);
}

void Engine::DestroyComponentNow(Component* c) {
  DeactivateComponent(c);
  c->destroyed_ = true;
  c->destroyQueued_ = true;
  if (c->awake_) c->OnDestroy();
  Unregister(c);
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::shared_ptr<Component> keep = *it;  // released when this function returns
    list.erase(it);
  }
}

void Engine::DestroyObjectNow(GameObject* o) {
  std::shared_ptr<GameObject> keep = o->shared_from_this();
  o->destroyQueued_ = true;
  o->UpdateActiveInHierarchy(false);  // OnDisable for the whole subtree
  // Children first, so a parent's OnDestroy never sees half-dead children alive.
  while (!o->children_.empty()) DestroyObjectNow(o->children_.back().get());
  o->destroyed_ = true;
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    c->destroyed_ = true;
    c->destroyQueued_ = true;
    if (c->awake_) c->OnDestroy();
    Unregister(c);
  }
  keep = o->DetachFromOwner();
  // The last shared owner goes here: components and object are freed.
}

void Engine::DontDestroyOnLoad(GameObject* root) {
  if (!root) return;
  if (root->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name());
    return;
  }
  if (root->scene_ == persistent_.get()) return;
  std::shared_ptr<GameObject> self = root->DetachFromOwner();
  persistent_->roots_.push_back(self);
  root->SetSceneRecursive(persistent_.get());
}

GameObject* Engine::Find(const std::string& name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && !o.destroyQueued_ && o.name() == name) found = &o;
  });
  return found;
}

GameObject* Engine::FindIncludingInactive(const std::string& name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && !o.destroyQueued_ && o.name() == name) found = &o;
  });
  return found;
}

bool Engine::LoadScene(const std::string& name) {
  if (!resources_.FindScene(name)) {
    Log::Error("scene not found: " + name);
    return false;
  }
  // Never replace a scene from inside one of its own calls: a boot scene that
  // loads the next one from its Awake would destroy itself while running.
  pendingScene_ = name;
  if (!inFrame_ && constructionDepth_ == 0 && activating_ == 0) LoadPendingScenes();
  return true;
}

void Engine::LoadPendingScenes() {
  // A scene whose building asks for another scene is followed by that one.
  for (int hops = 0; !pendingScene_.empty(); ++hops) {
    if (hops == 16) {
      Log::Error("scene loading goes round in circles; stopped at " + pendingScene_);
      pendingScene_.clear();
      break;
    }
    std::string name;
    name.swap(pendingScene_);
    DoLoadScene(name);
  }
}

void Engine::DoLoadScene(const std::string& name) {
  const Resources::SceneBuilder* build = resources_.FindScene(name);
  if (!build) return;
  while (!scene_->roots_.empty()) DestroyObjectNow(scene_->roots_.back().get());
  DestroyQueued();
  scene_ = std::make_unique<Scene>(name);
  BeginConstruction();
  (*build)();
  EndConstruction();
}

GameObject* Engine::Instantiate(const std::string& templateName, GameObject* parent) {
  auto tmpl = resources_.LoadTemplate(templateName);
  return tmpl ? Instantiate(*tmpl, parent) : nullptr;
}

GameObject* Engine::Instantiate(const Template& tmpl, GameObject* parent) {
  BeginConstruction();
  GameObject& root = CreateObject(tmpl.name, parent);
  if (tmpl.build) tmpl.build(root);
  EndConstruction();
  return root.destroyed_ ? nullptr : &root;
}


}  // namespace eng
