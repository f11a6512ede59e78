#include "content/PenCatchLooks.h"

// Looks come with the models; until then the objects are bare.
namespace content {

void AddHandLook(eng::GameObject& /*skinObject*/, int /*skin*/, bool /*closed*/) {}
void AddPenLook(eng::GameObject& /*penRoot*/, int /*kind*/) {}
void AddParticleLook(eng::GameObject& /*effectObject*/) {}

}  // namespace content
