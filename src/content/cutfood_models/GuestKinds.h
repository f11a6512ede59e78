#pragma once
// The builders of the 24 guest kinds, one function each, in kind order
// (GuestModels.cpp picks them by number): people in the first file, costumes
// in the second, animals and creatures in the third.
#include "content/cutfood_models/GuestFigure.h"

namespace content::cutfood_models {

// GuestModels.cpp: the first six.
Figure Chef(Builders& b);
Figure Kid(Builders& b);
Figure Grandma(Builders& b);
Figure Robot(Builders& b);
Figure Cat(Builders& b);
Figure Bear(Builders& b);
// GuestCostumes.cpp
Figure Wizard(Builders& b);
Figure Pirate(Builders& b);
Figure Astronaut(Builders& b);
Figure Cowboy(Builders& b);
Figure Princess(Builders& b);
Figure Builder(Builders& b);
Figure Graduate(Builders& b);
Figure Viking(Builders& b);
Figure Clown(Builders& b);
Figure Snowman(Builders& b);
// GuestCreatures.cpp
Figure Penguin(Builders& b);
Figure Frog(Builders& b);
Figure Rabbit(Builders& b);
Figure Pig(Builders& b);
Figure Fox(Builders& b);
Figure Panda(Builders& b);
Figure Mouse(Builders& b);
Figure Alien(Builders& b);

}  // namespace content::cutfood_models
