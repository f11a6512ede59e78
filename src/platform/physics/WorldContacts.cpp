// Which colliders touch after a step, and the enter / exit / collision
// notices that follow from comparing that with the step before.
#include <algorithm>
#include <memory>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldCore.h"

namespace eng::physics_detail {

namespace {

// Solid shapes that the solver keeps resting on each other hover around
// distance 0; once touching they count as touching up to this gap, so a
// resting box does not report a fresh collision every few steps.
constexpr float kKeepTouchingGap = 0.01f;

struct Candidate {
  TouchingPair pair;
  float distance;
  ContactPoint contact;  // its normal points towards pair.a
};

enum class NoticeKind { TriggerEnter, TriggerExit, CollisionEnter };

struct Notice {
  NoticeKind kind;
  Ref<Collider> a, b;
  std::vector<ContactPoint> contacts;  // normals towards a
  glm::vec3 velocityA{0.0f}, velocityB{0.0f};  // before the step; zero for a side without a dynamic body
};

// Calls every running component on the collider's object, and on the object of
// the body it belongs to when that is another one.
template <class F>
void Deliver(Collider& self, F&& call) {
  GameObject* own = &self.gameObject();
  Rigidbody* body = self.attachedRigidbody();
  GameObject* bodyObject = body && &body->gameObject() != own ? &body->gameObject() : nullptr;
  for (GameObject* o : {own, bodyObject}) {
    if (!o) continue;
    // A copy: a notice may add components to the object.
    const std::vector<std::shared_ptr<Component>> components = o->components();
    for (const auto& c : components)
      if (c->isActiveAndEnabled()) call(*c);
  }
}

Collision Describe(Collider& other, const std::vector<ContactPoint>& contacts, float sign, const glm::vec3& relative) {
  Collision out;
  out.collider = &other;
  out.rigidbody = other.attachedRigidbody();
  out.gameObject = &other.gameObject();
  out.relativeVelocity = relative;
  out.contacts = contacts;
  for (ContactPoint& p : out.contacts) p.normal *= sign;
  return out;
}

}  // namespace

bool WorldCore::IsDynamicBody(const Rigidbody* b) const { return b && !b->isKinematic_; }

void WorldCore::UpdateContacts() {
  auto key = [](const TouchingPair& p) { return std::make_tuple(p.a->serial_, p.b->serial_, p.trigger); };
  auto before = [&](const TouchingPair& x, const TouchingPair& y) { return key(x) < key(y); };
  auto startVelocity = [&](const Collider& c) {
    return IsDynamicBody(c.body_) ? c.body_->stepStartVelocity_ : glm::vec3(0.0f);
  };

  const int manifolds = dispatcher_.getNumManifolds();
  // Nothing touches now nor did before: no news (most steps of a quiet scene).
  if (manifolds == 0 && touching_.empty()) return;
  // Kept from step to step, so a step with contacts allocates nothing. The
  // notices go out after these are done with; worlds step one at a time.
  static std::vector<Candidate> candidates;
  static std::vector<TouchingPair> now;
  static std::vector<ContactPoint> contacts;
  candidates.clear();
  now.clear();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      Collider* c0 = Resolve(m->getBody0(), point.m_index0);
      Collider* c1 = Resolve(m->getBody1(), point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bullet's normal points from body 1 towards body 0.
      glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      if (c1->serial_ < c0->serial_) {
        std::swap(c0, c1);
        normal = -normal;
      }
      candidates.push_back({{c0, c1, c0->isTrigger_ || c1->isTrigger_},
                            point.getDistance(),
                            {ToGlm(point.getPositionWorldOnB()), normal, point.getDistance()}});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& x, const Candidate& y) { return before(x.pair, y.pair); });

  std::vector<Notice> notices;
  for (std::size_t i = 0; i < candidates.size();) {
    const TouchingPair pair = candidates[i].pair;
    float nearest = candidates[i].distance;
    contacts.clear();
    std::size_t j = i;
    for (; j < candidates.size() && key(candidates[j].pair) == key(pair); ++j) {
      nearest = std::min(nearest, candidates[j].distance);
      if (candidates[j].distance <= kKeepTouchingGap) contacts.push_back(candidates[j].contact);
    }
    i = j;
    // Collisions are news only where something is pushed: a dynamic body.
    if (!pair.trigger && !IsDynamicBody(pair.a->body_) && !IsDynamicBody(pair.b->body_)) continue;
    const bool was = std::binary_search(touching_.begin(), touching_.end(), pair, before);
    const bool touches = nearest <= 0.0f || (!pair.trigger && was && nearest <= kKeepTouchingGap);
    if (!touches) continue;
    now.push_back(pair);
    if (!was)
      notices.push_back({pair.trigger ? NoticeKind::TriggerEnter : NoticeKind::CollisionEnter,
                         pair.a->SelfRef<Collider>(), pair.b->SelfRef<Collider>(), contacts,
                         startVelocity(*pair.a), startVelocity(*pair.b)});
  }
  std::vector<Notice> exits;
  for (const TouchingPair& p : touching_)
    if (p.trigger && !std::binary_search(now.begin(), now.end(), p, before))
      exits.push_back({NoticeKind::TriggerExit, p.a->SelfRef<Collider>(), p.b->SelfRef<Collider>(), {}});
  touching_.swap(now);

  // Leaving first, then arriving, each in the fixed order of the pairs. A
  // notice may disable or destroy colliders: later notices about them are dropped.
  exits.insert(exits.end(), std::make_move_iterator(notices.begin()), std::make_move_iterator(notices.end()));
  for (Notice& n : exits) {
    Collider* a = n.a.Get();
    Collider* b = n.b.Get();
    auto live = [&] { return a && b && a->world_ == &owner_ && b->world_ == &owner_; };
    if (!live()) continue;
    switch (n.kind) {
      case NoticeKind::TriggerEnter:
        Deliver(*a, [&](Component& r) { r.OnTriggerEnter(*b); });
        if (live()) Deliver(*b, [&](Component& r) { r.OnTriggerEnter(*a); });
        break;
      case NoticeKind::TriggerExit:
        Deliver(*a, [&](Component& r) { r.OnTriggerExit(*b); });
        if (live()) Deliver(*b, [&](Component& r) { r.OnTriggerExit(*a); });
        break;
      case NoticeKind::CollisionEnter: {
        const Collision toA = Describe(*b, n.contacts, 1.0f, n.velocityA - n.velocityB);
        const Collision toB = Describe(*a, n.contacts, -1.0f, n.velocityB - n.velocityA);
        Deliver(*a, [&](Component& r) { r.OnCollisionEnter(toA); });
        if (live()) Deliver(*b, [&](Component& r) { r.OnCollisionEnter(toB); });
        break;
      }
    }
    stale_ = true;  // the notice may have moved things
  }
}

}  // namespace eng::physics_detail
