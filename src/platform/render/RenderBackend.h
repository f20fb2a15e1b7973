#pragma once
// RenderBackend: what draws a prepared frame. The null backend (headless) draws nothing and
// makes no GL call; the GLES 3 backend draws into the window or a render target.
#include "platform/render/CameraFrame.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"

namespace platform {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // False: nothing is drawn, so the frame's draw lists are not even built.
  virtual bool draws() const = 0;

  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  virtual void DrawCamera(const CameraFrame& frame) = 0;
  virtual void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) = 0;
  virtual void EndFrame() = 0;

  // Copies a render target's pixels to its CPU side; false if nothing was rendered.
  virtual bool ReadRenderTarget(Texture& target) = 0;
  // Copies the frame just drawn (before it is shown) into `out`, resized to the screen.
  virtual bool ReadScreen(Texture& out) = 0;
};

class NullRenderBackend : public RenderBackend {
 public:
  bool draws() const override { return false; }
  void BeginFrame(int, int) override {}
  void DrawCamera(const CameraFrame&) override {}
  void DrawUi(const UiDrawList&, int, int) override {}
  void EndFrame() override {}
  bool ReadRenderTarget(Texture&) override { return false; }
  bool ReadScreen(Texture&) override { return false; }
};

}  // namespace platform
