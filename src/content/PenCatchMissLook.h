#pragma once
// The look of a missed pen on the pen-catch screen: a dim over the game and a
// "Miss!" stamp, both under the result panel, played by PenCatchMissBeat.
namespace eng {
class GameObject;
}

namespace content {

void BuildMissBeat(eng::GameObject& screenRoot, eng::GameObject& resultRoot);

}  // namespace content
