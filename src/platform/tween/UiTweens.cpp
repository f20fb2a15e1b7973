// The widget shortcuts of Tween.
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Ties a ValueTweener to one field of a widget: get and set receive the widget as an argument, so
// a shortcut only says which field it reads and writes.
template <class T, class Widget, class Get, class Set>
Tween OnWidget(Widget& widget, T to, float duration, Get get, Set set) {
  // The tween outlives this call, so its closures hold a Ref and not the caller's reference.
  Ref<Widget> ref(widget);
  auto core = std::make_shared<ValueTweener<T>>([ref, get] { return get(*ref); },
                                                [ref, set](const T& value) { set(*ref, value); }, to, duration);
  core->SetTarget(widget);
  return Tween::Start(std::move(core));
}

}  // namespace

// Drives all four channels, so it competes over alpha with a Fade running on the same graphic.
Tween Tween::ToColor(Graphic& target, Color to, float duration) {
  return OnWidget<Color>(
      target, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, const Color& c) { g.color = c; });
}

Tween Tween::Fade(Graphic& target, float alpha, float duration) {
  return OnWidget<float>(
      target, alpha, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
}

Tween Tween::Fade(CanvasGroup& target, float alpha, float duration) {
  return OnWidget<float>(
      target, alpha, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
}

// Mix does not clamp: going from 0 to 1, an eased value of 1.1 writes 1.1 here.
Tween Tween::Fill(Image& target, float amount, float duration) {
  return OnWidget<float>(
      target, amount, duration, [](Image& i) { return i.fillAmount; }, [](Image& i, float f) { i.fillAmount = f; });
}

}  // namespace platform
