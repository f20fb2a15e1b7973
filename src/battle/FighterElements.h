#pragma once
// The elements of a fighter as the fight sees them.
#include <vector>

namespace vendaloo {

class PlaneComponent;
class PlaneElementComponent;

// The element set: the elements among the children of the fighter's blueprint object if it has
// one, else among the children of the fighter's own object; in child order.
std::vector<PlaneElementComponent*> ElementSet(PlaneComponent& plane);

// Every element of the fighter: the element set, then its balls, character, parts and rotors that
// are not in it, each once. The player's drawn balls and character sit beside the blueprint, so
// the element set alone misses them.
std::vector<PlaneElementComponent*> AllElements(PlaneComponent& plane);

}  // namespace vendaloo
