#pragma once
// RenderModule: the engine module that draws each frame in its Render hook. It knows the enabled
// renderers, cameras and lights, prepares a CameraFrame per camera and hands it to a backend:
// the null backend (headless, no GL call) unless the window installs the GLES 3 one.
//
// UI hand-off: the UI adds painters once; every frame the draw list is cleared, each painter
// fills it in the order they were added, and the list is drawn over the 3D scene in screen pixels.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/CameraFrame.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/UiDrawList.h"

namespace platform {

class Camera;
class Light;
class Renderer;

class RenderModule : public EngineModule {
 public:
  RenderModule();
  ~RenderModule() override;

  void UseBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() const { return *backend_; }

  void AddUiPainter(std::function<void(UiDrawList&)> painter);
  const UiDrawList& uiDrawList() const { return uiList_; }

  void Register(Renderer& renderer);
  void Unregister(Renderer& renderer);
  void Register(Camera& camera);
  void Unregister(Camera& camera);
  void Register(Light& light);
  void Unregister(Light& light);
  const std::vector<Camera*>& cameras() const { return cameras_; }  // in the order they were enabled

  void Render() override;
  // Draws one camera at once, outside the frame (Camera::Render).
  void RenderCameraNow(const Camera& camera);
  // Fills a render target's CPU pixels from what its camera drew; false when nothing was drawn
  // (always so headless).
  bool ReadPixels(Texture& renderTarget);
  // The frame just drawn on the screen, before it is shown; false headless.
  bool CaptureScreen(Texture& out);

  // What `camera` draws now: its view, the scene's sky, fog and sun, and every renderer it sees.
  void BuildFrame(const Camera& camera, CameraFrame& frame) const;

 private:
  std::vector<Camera*> CamerasInDrawOrder() const;

  std::unique_ptr<RenderBackend> backend_;
  UiDrawList uiList_;
  std::vector<std::function<void(UiDrawList&)>> painters_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  CameraFrame frame_;  // reused each camera, so its arrays keep their capacity
};

}  // namespace platform
