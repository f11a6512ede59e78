/*
 * Builds the dim and the stamp as children of one node, switches both off, and leaves their
 * playing to the PenCatchMissBeat on that node, which gets references to the objects, their
 * colours and the result root.
 */
#include "content/PenCatchMissLook.h"

#include "content/UiBuilder.h"
#include "pencatch/PenCatchMissBeat.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/render/TextMesh.h"

namespace content {

void BuildMissBeat(eng::GameObject& screenRoot, eng::GameObject& resultRoot) {
  // Drawn before every other picture of the screen, so the panels and the
  // count stay bright over it.
  constexpr int kBeatOrder = -20;
  auto& beatObj = ui::Node("MissBeat", &screenRoot);
  auto& beat = beatObj.AddComponent<PenCatchMissBeat>();
  auto& dim = ui::Panel("MissDim", &beatObj, "white", {0.0f, 0.0f}, {2400.0f, 3200.0f}, kBeatOrder);
  dim.SetColor({0.10f, 0.04f, 0.10f, 0.0f});
  auto& stamp = ui::Japanese(ui::Label("MissStamp", &beatObj, "Miss!", {0.0f, 250.0f}, 140, ui::kCoral, kBeatOrder + 1),
                             "ミス！");
  beat.dimObj = dim.gameObject().SelfRef();
  beat.dim = dim.InterfaceRef<eng::ColorTarget>();
  beat.stampObj = stamp.gameObject().SelfRef();
  beat.stamp = stamp.InterfaceRef<eng::ColorTarget>();
  beat.resultRoot = resultRoot.SelfRef();
  // Switched off last, once the beat holds its references; the dim also starts with alpha 0.
  dim.gameObject().SetActive(false);
  stamp.gameObject().SetActive(false);
}

}  // namespace content
