/*
 * Sorts an object's live components into UI kinds in a single pass. PartsOf returns the set held
 * by the RectTransform, or runs Find itself when the object has none.
 */
#include "platform/ui/UiParts.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

UiParts UiParts::Find(const GameObject& object) {
  UiParts parts;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (!c->IsAlive()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c)) {
      parts.graphics.emplace_back(graphic);
      // A text or image is a graphic too: it joins the list above, and the first of its kind is
      // also kept here.
      if (auto* text = dynamic_cast<Text*>(graphic); text && !parts.text) parts.text = text;
      if (auto* image = dynamic_cast<Image*>(graphic); image && !parts.image) parts.image = image;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      parts.groups.emplace_back(group);
    } else if (auto* mask = dynamic_cast<RectMask*>(c); mask && !parts.mask) {
      // The first live mask wins; a later one matches no branch and is left out.
      parts.mask = mask;
    } else if (auto* layout = dynamic_cast<LayoutGroup*>(c); layout && !parts.layout) {
      parts.layout = layout;
    } else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c); fitter && !parts.fitter) {
      parts.fitter = fitter;
    } else if (auto* element = dynamic_cast<LayoutElement*>(c); element && !parts.element) {
      parts.element = element;
    }
  }
  return parts;
}

const UiParts& PartsOf(const GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return rect->parts();
  // One slot per thread: the next call for an object without a RectTransform overwrites it, so
  // copy what must outlast that call.
  thread_local UiParts loose;
  loose = UiParts::Find(object);
  return loose;
}

}  // namespace platform
