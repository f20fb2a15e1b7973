#pragma once
// UiParts: the UI components of one object, found in one pass over its components and kept by
// its RectTransform until the object's component list changes. The UI walks its trees several
// times a frame, and looking each kind up on its own costs a type check per component.
#include <vector>

#include "platform/Ref.h"

namespace platform {

class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class Image;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Text;

struct UiParts {
  std::vector<Ref<Graphic>> graphics;
  std::vector<Ref<CanvasGroup>> groups;
  Ref<RectMask> mask;
  Ref<LayoutGroup> layout;
  Ref<ContentSizeFitter> fitter;
  Ref<LayoutElement> element;
  Ref<Text> text;
  Ref<Image> image;

  static UiParts Find(const GameObject& object);
};

// The parts of an object: cached when it has a RectTransform, found afresh otherwise.
const UiParts& PartsOf(const GameObject& object);

}  // namespace platform
