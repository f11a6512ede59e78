/*
 * Drives one frame at a time over a shared object tree, calling the services, the component
 * lifecycle, the sequences and the scheduled calls in a set order. New objects enter the tree at
 * once, while Destroy calls and scene changes asked for during a frame are held until near its
 * end. Searches walk the tree or ask the index, then use InSceneOrder where matches must be
 * ranked. Code without an engine at hand reaches one through Current(), which RunningScope sets
 * around stepping, suspending and teardown.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/detail/ComponentLifecycle.h"

namespace eng {

namespace {
// Engines alive, oldest first; and the one inside a Step (or tearing down).
std::vector<Engine*>& LiveEngines() {
  // Built on first use, so an engine made during static initialisation still finds the list ready.
  static std::vector<Engine*> live;
  return live;
}
Engine* gRunning = nullptr;

// Makes an engine the running one for a scope.
class RunningScope {
 public:
  // Scopes nest: SetSuspended called inside a Step puts back the engine that was running before
  // it.
  explicit RunningScope(Engine* e) : before_(gRunning) { gRunning = e; }
  ~RunningScope() { gRunning = before_; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  Engine* before_;
};
}  // namespace

// Members are built in the order the header declares them, so lifecycle_ must stay declared after
// sequences_, scheduled_ and index_, which it is given here.
Engine::Engine(std::uint32_t seed)
    : random_(seed),
      scene_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("Persistent")),
      index_([this](const std::function<void(Component&)>& visit) {
        ForEachObject([&visit](GameObject& o) {
          for (const auto& c : o.components_)
            if (!c->destroyed_) visit(*c);
        });
      }),
      lifecycle_(std::make_unique<ComponentLifecycle>(sequences_, scheduled_, index_)) {
  Log::CollectShapeProblems();
  SetCurrentSequenceFrame(0);
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  {
    RunningScope running(this);
    // Everything goes through the usual OnDisable / OnDestroy calls.
    for (Scene* s : {scene_.get(), persistent_.get()}) {
      while (!s->roots_.empty()) lifecycle_->DestroyObjectNow(*s->roots_.back());
    }
    // Services go after the objects, because each object's end is still reported to them.
    // serviceBySlot_ holds plain pointers to them and has to be emptied too.
    services_.clear();
    serviceBySlot_.clear();
  }
  auto& live = LiveEngines();
  // Engines may die in any order; erasing by value keeps the rest oldest first, so back() is still
  // the newest.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Engine::BeginConstruction() { lifecycle_->BeginBatch(); }
void Engine::EndConstruction() { lifecycle_->EndBatch(); }

// Needs at least one engine alive, since back() of an empty list is undefined; HasCurrent() tells
// beforehand.
Engine& Engine::Current() { return gRunning ? *gRunning : *LiveEngines().back(); }
bool Engine::HasCurrent() { return gRunning || !LiveEngines().empty(); }

// The parent and scene are set before ObjectCreated, so the lifecycle sees an object already in
// its place. A child takes its parent's scene, which may be the persistent one.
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
  lifecycle_->ObjectCreated(ref);
  return ref;
}

void Engine::Step(float unscaledSeconds) {
  // While it steps, this is the running engine, even when another one was made
  // after it (two games in one process).
  RunningScope running(this);
  inFrame_ = true;
  if (suspended_) {
    StepSuspended(unscaledSeconds);
    inFrame_ = false;
    return;
  }
  const int physicsSteps = clock_.BeginFrame(unscaledSeconds);
  const std::int64_t frame = clock_.frameCount();
  SetCurrentSequenceFrame(frame);

  // Services are looped over by index here and below: one that adds another service may make the
  // vector reallocate, which would break an iterator.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->BeginFrame(*this);

  // Often zero or one step, more after a slow frame. Merging inside the loop lets components added
  // in one step be taken in before the next.
  for (int s = 0; s < physicsSteps; ++s) {
    lifecycle_->MergeAdded();
    lifecycle_->RunFixedUpdates();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->PhysicsStep(*this, clock_.fixedDeltaTime());
  }

  lifecycle_->MergeAdded();
  lifecycle_->RunStarts();
  // Merged again because a Start call can itself add components.
  lifecycle_->MergeAdded();
  lifecycle_->RunUpdates();

  // Sequences get scaled and unscaled time, scheduled calls only scaled time: at time scale 0
  // those are handed 0 seconds.
  sequences_.Advance(frame, clock_.deltaTime(), clock_.unscaledDeltaTime());
  scheduled_.Advance(clock_.deltaTime());
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->AfterSequences(*this);

  lifecycle_->MergeAdded();
  lifecycle_->RunLateUpdates();

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Render(*this);
  sequences_.AdvanceEndOfFrame(frame);

  // inFrame_ is still true here, so a LoadScene call from an OnDestroy only stores its name, and
  // LoadPendingScenes picks it up next.
  lifecycle_->DestroyQueued();
  LoadPendingScenes();
  lifecycle_->Compact();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->EndFrame(*this);
  inFrame_ = false;
}

// Pending scenes are not loaded here: a LoadScene made during a suspended frame stays stored while
// the suspension lasts, unless a load outside a frame comes first.
void Engine::StepSuspended(float unscaledSeconds) {
  clock_.BeginSuspendedFrame(unscaledSeconds);
  SetCurrentSequenceFrame(clock_.frameCount());
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->BeginFrame(*this);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Render(*this);
  // Objects made or destroyed by the services (the pause's own screen) settle as in any frame.
  lifecycle_->DestroyQueued();
  lifecycle_->Compact();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->EndFrame(*this);
}

void Engine::SetSuspended(bool suspended) {
  // Repeating the current state is ignored, so services hear of real changes only. A change made
  // inside a Step leaves that frame running, since Step tests the flag once, at its start.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  RunningScope running(this);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnSuspended(*this, suspended);
}

void Engine::TellObjectDestroyed(GameObject& object) {
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnObjectDestroyed(*this, object);
}

void Engine::Destroy(GameObject* object) {
  if (object) lifecycle_->QueueDestroy(*object);
}

void Engine::Destroy(Component* component) {
  if (component) lifecycle_->QueueDestroy(*component);
}

void Engine::DontDestroyOnLoad(GameObject* root) {
  if (!root) return;
  if (root->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name());
    return;
  }
  if (root->scene_ == persistent_.get()) return;
  // Detaching must come before the scene changes, as it picks the list to leave by scene_. The
  // local pointer keeps the object alive between the two lists.
  std::shared_ptr<GameObject> self = root->DetachFromOwner();
  index_.TreeChanged();
  persistent_->roots_.push_back(self);
  root->SetSceneRecursive(persistent_.get());
}

GameObject* Engine::Find(const std::string& name) const {
  GameObject* found = nullptr;
  // ForEachObject cannot stop early, so the walk visits every object even after a match; the test
  // on found keeps the first.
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

int Engine::SceneRank(const GameObject& root) const {
  if (root.scene_ == scene_.get()) return 0;
  if (root.scene_ == persistent_.get()) return 1;
  return 2;
}

// Lifts the deeper object to the other's depth, then both together until they share a parent, and
// compares those siblings. With root R holding A and B, and A holding A1, comparing A1 to B lifts
// A1 to A, and A comes before B. Equal objects give false, as std::sort requires.
bool Engine::InSceneOrder(const GameObject& a, const GameObject& b) const {
  if (&a == &b) return false;
  auto depth = [](const GameObject* o) {
    int d = 0;
    for (; o->parent_; o = o->parent_) ++d;
    return d;
  };
  int da = depth(&a), db = depth(&b);
  const GameObject* x = &a;
  const GameObject* y = &b;
  for (; da > db; --da) x = x->parent_;
  for (; db > da; --db) y = y->parent_;
  // Only the deeper one was lifted, so x is still a exactly when a is the ancestor.
  if (x == y) return x == &a;  // one holds the other: the parent is visited first
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  // Siblings now: under one parent, or roots of their scenes.
  if (!x->parent_ && x->scene_ != y->scene_) return SceneRank(*x) < SceneRank(*y);
  const auto& siblings = x->parent_ ? x->parent_->children_ : x->scene_->roots_;
  for (const auto& s : siblings) {
    if (s.get() == x) return true;
    if (s.get() == y) return false;
  }
  return x < y;  // not placed in a scene: any fixed order will do
}

bool Engine::InSceneOrder(const Component& a, const Component& b) const {
  if (a.owner_ != b.owner_) return InSceneOrder(*a.owner_, *b.owner_);
  for (const auto& c : a.owner_->components_) {
    // Whichever of the two is met first in the owner's list decides; comparing a component with
    // itself must give false.
    if (c.get() == &a) return &a != &b;
    if (c.get() == &b) return false;
  }
  return false;
}

void Engine::SortInSceneOrder(std::vector<Component*>& list) const {
  if (list.size() < 2) return;
  std::sort(list.begin(), list.end(), [this](const Component* a, const Component* b) { return InSceneOrder(*a, *b); });
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : index_.WithTag(tag))
    if (!o->destroyQueued_) out.push_back(o);
  std::sort(out.begin(), out.end(), [this](const GameObject* a, const GameObject* b) { return InSceneOrder(*a, *b); });
  return out;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  // Only the first match is wanted, so one pass keeping the earliest replaces a full sort.
  for (GameObject* o : index_.WithTag(tag))
    if (o->activeInHierarchy() && !o->destroyQueued_ && (!found || InSceneOrder(*o, *found))) found = o;
  return found;
}

// True means the scene is known and the request was taken, not that it is loaded. One name is
// held, so a second request in the same frame replaces the first.
bool Engine::LoadScene(const std::string& name) {
  if (!resources_.FindScene(name)) {
    Log::Error("scene not found: " + name);
    return false;
  }
  // Never replace a scene from inside one of its own calls: a boot scene that
  // loads the next one from its Awake would destroy itself while running.
  pendingScene_ = name;
  // Busy covers lifecycle work that runs outside a Step, where inFrame_ is false.
  if (!inFrame_ && !lifecycle_->Busy()) LoadPendingScenes();
  return true;
}

void Engine::LoadPendingScenes() {
  // A scene whose building asks for another scene is followed by that one.
  for (int hops = 0; !pendingScene_.empty(); ++hops) {
    // Sixteen loads may follow one another (hops 0 to 15); the next request is dropped and the
    // last scene built stays.
    if (hops == 16) {
      Log::Error("scene loading goes round in circles; stopped at " + pendingScene_);
      pendingScene_.clear();
      break;
    }
    std::string name;
    // Emptied before loading, so a name found afterwards is a new request from that load.
    name.swap(pendingScene_);
    DoLoadScene(name);
  }
}

void Engine::DoLoadScene(const std::string& name) {
  const Resources::SceneBuilder* build = resources_.FindScene(name);
  if (!build) return;
  while (!scene_->roots_.empty()) lifecycle_->DestroyObjectNow(*scene_->roots_.back());
  // Settles queued destruction while the old Scene still exists. Roots of the persistent scene are
  // not emptied by the loop above.
  lifecycle_->DestroyQueued();
  // Replaced before building, because CreateObject puts parentless objects into scene_.
  scene_ = std::make_unique<Scene>(name);
  BeginConstruction();
  (*build)();
  EndConstruction();
}

GameObject* Engine::Instantiate(const std::string& templateName, GameObject* parent) {
  auto tmpl = resources_.LoadTemplate(templateName);
  return tmpl ? Instantiate(*tmpl, parent) : nullptr;
}

// Inside an outer batch the new object's Awake has not run yet on return, since only the outermost
// EndConstruction releases it.
GameObject* Engine::Instantiate(const Template& tmpl, GameObject* parent) {
  BeginConstruction();
  GameObject& root = CreateObject(tmpl.name, parent);
  if (tmpl.build) tmpl.build(root);
  EndConstruction();
  return root.destroyed_ ? nullptr : &root;
}


}  // namespace eng
