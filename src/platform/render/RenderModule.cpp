/*
 * Keeps lists of renderers, cameras and lights and turns them into frames for a backend. Render
 * first advances the renderers and lets the painters refill the UI list, then builds and draws one
 * CameraFrame per camera and lays the UI on top. The lists hold plain pointers, so whatever
 * registers must unregister before it is destroyed. Registration order counts: it breaks ties
 * between cameras and makes the first light the sun.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

SkyColors SceneSky() {
  const Material* sky = RenderSettings::skybox.get();
  if (!sky) return {RenderSettings::skyTopColor, RenderSettings::skyHorizonColor, RenderSettings::skyBottomColor};
  if (sky->shader != Shaders::kSkyGradient) return {sky->color(), sky->color(), sky->color()};
  return {sky->GetColor("_TopColor"), sky->GetColor("_HorizonColor"), sky->GetColor("_BottomColor")};
}

FogLook SceneFog() {
  return {RenderSettings::fog,        RenderSettings::fogMode,          RenderSettings::fogColor,
          RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
}

}  // namespace

// Render settings changed before the module is constructed are lost here.
RenderModule::RenderModule() : backend_(std::make_unique<NullRenderBackend>()) { RenderSettings::Reset(); }

RenderModule::~RenderModule() = default;

void RenderModule::UseBackend(std::unique_ptr<RenderBackend> backend) {
  // A null argument falls back to the null backend, so backend_ is never null and the calls
  // through it need no check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderModule::AddUiPainter(std::function<void(UiDrawList&)> painter) { painters_.push_back(std::move(painter)); }

void RenderModule::Register(Renderer& renderer) {
  // A second entry would advance and draw the renderer twice a frame.
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}

void RenderModule::Unregister(Renderer& renderer) { Remove(renderers_, &renderer); }

void RenderModule::Register(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderModule::Unregister(Camera& camera) { Remove(cameras_, &camera); }

void RenderModule::Register(Light& light) {
  if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}

void RenderModule::Unregister(Light& light) { Remove(lights_, &light); }

std::vector<Camera*> RenderModule::CamerasInDrawOrder() const {
  // Render targets first, so that the screen's cameras and the UI can show what they drew.
  std::vector<Camera*> order = cameras_;
  // A camera with a target and depth 5 still draws before a screen camera with depth -1. The sort
  // is stable, so equal depths keep their registration order.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    const bool aTarget = a->targetTexture != nullptr, bTarget = b->targetTexture != nullptr;
    if (aTarget != bTarget) return aTarget;
    return a->depth < b->depth;
  });
  return order;
}

void RenderModule::Render() {
  // Loops over a copy because an Advance that registers or unregisters a renderer would upset an
  // iteration over renderers_ itself; a newcomer first advances in the next frame.
  for (Renderer* renderer : std::vector<Renderer*>(renderers_)) renderer->Advance(Time::deltaTime);
  uiList_.Clear();
  for (const auto& painter : painters_) painter(uiList_);
  // Returns only after the updates above, so without drawing the particles still move and the UI
  // list is still filled.
  if (!backend_->draws()) return;
  backend_->BeginFrame(Screen::width, Screen::height);
  for (const Camera* camera : CamerasInDrawOrder()) {
    BuildFrame(*camera, frame_);
    backend_->DrawCamera(frame_);
  }
  backend_->DrawUi(uiList_, Screen::width, Screen::height);
  backend_->EndFrame();
}

void RenderModule::RenderCameraNow(const Camera& camera) {
  if (!backend_->draws()) return;
  // Overwrites the shared frame_ and neither advances renderers nor begins a backend frame: the
  // scene is drawn as it stands.
  BuildFrame(camera, frame_);
  backend_->DrawCamera(frame_);
}

bool RenderModule::ReadPixels(Texture& renderTarget) { return backend_->ReadRenderTarget(renderTarget); }

bool RenderModule::CaptureScreen(Texture& out) { return backend_->ReadScreen(out); }

void RenderModule::BuildFrame(const Camera& camera, CameraFrame& frame) const {
  // A reused frame still holds the previous camera's draws.
  frame.ClearDraws();
  frame.target = camera.targetTexture.get();
  frame.width = camera.pixelWidth();
  frame.height = camera.pixelHeight();
  frame.view = camera.worldToCameraMatrix();
  frame.projection = camera.projectionMatrix();
  frame.cameraPosition = camera.transform().position();
  frame.orthographic = camera.orthographic;
  frame.clearFlags = camera.clearFlags;
  frame.background = camera.backgroundColor;
  frame.sky = SceneSky();
  frame.fog = SceneFog();
  frame.ambientIntensity = RenderSettings::ambientIntensity;
  frame.shadows = {RenderSettings::shadows, RenderSettings::shadowDistance, RenderSettings::shadowStrength};
  frame.sun = SunLight();
  if (!lights_.empty()) {
    // Only the first registered light counts; with none, the SunLight() default above stands.
    const Light& light = *lights_.front();
    frame.sun = {light.transform().forward(), light.color, light.intensity};
  }
  frame.sun.direction = glm::normalize(frame.sun.direction);
  FrameBuilder builder(frame, glm::inverse(frame.view), camera.orthographic);
  for (const Renderer* renderer : renderers_)
    if (camera.Sees(renderer->gameObject().layer())) renderer->AddToFrame(builder);
  // Must follow the loop, so that the transparent draws of all renderers are ordered together.
  builder.SortTransparent();
}

}  // namespace platform
