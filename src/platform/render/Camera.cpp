/*
 * Converts points between world, viewport and screen space for one camera and keeps it registered
 * with the render module while enabled. World to screen goes through the view and projection
 * matrices, while the way back is worked out directly from the field of view or orthographic size.
 * Both ways must therefore change together, or a round trip no longer returns the same point.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/RenderModule.h"

namespace platform {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  const RenderModule* module = Engine::Current().FindModule<RenderModule>();
  if (!module || module->cameras().empty()) return nullptr;
  for (Camera* camera : module->cameras())
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  return module->cameras().front();
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width; }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height; }

float Camera::aspect() const {
  const int height = pixelHeight();
  // Casting the width first avoids integer division, so 1920 by 1080 gives about 1.78; a target
  // without height counts as square.
  return height > 0 ? static_cast<float>(pixelWidth()) / height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  // The left-handed view has +z ahead of the eye, which lets WorldToViewportPoint return view.z as
  // the distance in front.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix() const {
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
  const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // In perspective clip.w is the depth, which is 0 in the plane of the eye; such a point lands on
  // the centre (0.5, 0.5) instead of dividing by zero. Behind the camera w is negative, so x and y
  // come out mirrored and only the negative z tells.
  const glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
  return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
  const glm::vec3 viewport = WorldToViewportPoint(worldPoint);
  return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

glm::vec3 Camera::ViewportToWorldOnPlane(const glm::vec2& viewport, float distance) const {
  // The point of the view plane `distance` ahead of the camera that projects onto `viewport`.
  const glm::vec2 ndc = viewport * 2.0f - 1.0f;
  glm::vec3 view;
  if (orthographic) {
    view = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, distance};
  } else {
    // With a 60 degree view at distance 10 this is tan(30) * 10, about 5.77, the height above the
    // axis that viewport y = 1 maps to.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * distance;
    view = {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, distance};
  }
  // Scale does not reach the view (worldToCameraMatrix ignores it), so only rotate and move.
  return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
  return ViewportToWorldOnPlane(glm::vec2(viewportPoint), viewportPoint.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
  const glm::vec2 viewport(screenPoint.x / pixelWidth(), screenPoint.y / pixelHeight());
  return ViewportToWorldOnPlane(viewport, screenPoint.z);
}

// The z of screenPoint is ignored: the ray starts on the near plane.
Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
  const glm::vec2 viewport(screenPoint.x / pixelWidth(), screenPoint.y / pixelHeight());
  const glm::vec3 onNear = ViewportToWorldOnPlane(viewport, nearClipPlane);
  if (orthographic) return Ray(onNear, transform().forward());
  // The direction runs from the eye through the near plane point, so nearClipPlane must not be 0.
  return Ray(onNear, onNear - transform().position());
}

void Camera::Render() { Engine::Current().Module<RenderModule>().RenderCameraNow(*this); }

void Camera::OnEnable() { Engine::Current().Module<RenderModule>().Register(*this); }

void Camera::OnDisable() { Engine::Current().Module<RenderModule>().Unregister(*this); }

}  // namespace platform
