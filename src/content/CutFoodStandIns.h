#pragma once
// The looks of the cut-food screen's props, one function each: guests,
// plates, the cutting board, the two knives, the decorations, the grade
// effects and the confetti. Plain rounded shapes for now; the finished models
// take the place of these bodies one function at a time.
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "cutfood/CutResultList.h"
#include "cutfood/PresentationType.h"

namespace eng {
class GameObject;
namespace render {
class Material;
}
}  // namespace eng

namespace eng::fx {
class Animator;
}

namespace content::cutfood_props {

inline constexpr int kGuestKinds = 24;

// A plain coloured material, shared by every prop that asks for the colour.
std::shared_ptr<eng::render::Material> Paint(const glm::vec4& color);

// The figure of guest kind `kind` under `root` (facing +z), about 0.9 tall,
// showing the animator's four flags; returns the part that moves.
eng::GameObject& BuildGuestFigure(eng::GameObject& root, int kind, eng::fx::Animator& animator);
// A plate of the kind under `root`, its top at local y 0.03.
void BuildPlate(eng::GameObject& root, PresentationType kind);
// The looks each plate kind is served in.
std::vector<std::shared_ptr<eng::render::Material>> PlateLooks(PresentationType kind);
// The cutting board, its top at local y 0.
void BuildCuttingBoard(eng::GameObject& root);
// A knife under `root` with the blade along +z, its edge at local y 0.
void BuildKnife(eng::GameObject& root, bool big);
// Decoration `index` of the ten bought with upgrades.
void BuildDecoration(eng::GameObject& root, int index);
// The HUD's grade effect and the confetti of a result (a child per grade).
void BuildGradeEffect(eng::GameObject& root, CutResultList grade);
void BuildConfetti(eng::GameObject& root);

}  // namespace content::cutfood_props
