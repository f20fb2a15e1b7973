#pragma once
// Camera: looks along its transform's forward axis (+z, left-handed), perspective or orthographic.
// Screen points are pixels of its target (the screen, or targetTexture) with the origin bottom
// left; their z is the distance in front of the camera in world units.
#include <glm/glm.hpp>
#include <memory>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/render/CameraFrame.h"
#include "platform/render/Texture.h"

namespace platform {

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  int cullingMask = ~0;  // a bit per layer
  float depth = 0;       // cameras draw in ascending depth
  // Render target (isRenderTarget): drawn before the screen's cameras every frame.
  std::shared_ptr<Texture> targetTexture;

  // The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  bool Sees(int layer) const { return (cullingMask >> layer) & 1; }

  Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
  Ray ScreenPointToRay(const glm::vec2& screenPoint) const { return ScreenPointToRay(glm::vec3(screenPoint, 0)); }
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;  // 0..1 across the target
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;

  // Draws this camera now, into its target; read the pixels back with RenderModule::ReadPixels.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 ViewportToWorldOnPlane(const glm::vec2& viewport, float distance) const;
};

}  // namespace platform
