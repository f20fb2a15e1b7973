/*
 * Gathers a fighter's elements into one flat list. AllElements starts with the element set in
 * child order and appends what the fighter's own lists hold beyond it, so an element found in both
 * keeps its first place.
 */
#include "battle/FighterElements.h"

#include <unordered_set>

#include "battle/FighterParts.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"

namespace vendaloo {

std::vector<PlaneElementComponent*> ElementSet(PlaneComponent& plane) { return ElementsUnder(PartsRoot(plane)); }

std::vector<PlaneElementComponent*> AllElements(PlaneComponent& plane) {
  std::vector<PlaneElementComponent*> elements = ElementSet(plane);
  std::unordered_set<const PlaneElementComponent*> seen(elements.begin(), elements.end());
  auto add = [&](PlaneElementComponent* element) {
    // insert reports true only for a pointer not seen before; null entries are dropped here.
    if (element && seen.insert(element).second) elements.push_back(element);
  };
  for (const auto& ball : plane.ballsComponents) add(ball.Get());
  add(plane.characterComponent.Get());
  for (const auto& part : plane.spawningObjectComponents) add(part.Get());
  for (const auto& rotor : plane.propellerComponents) add(rotor.Get());
  return elements;
}

}  // namespace vendaloo
