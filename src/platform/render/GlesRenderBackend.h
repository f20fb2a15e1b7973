#pragma once
// GlesRenderBackend: draws prepared frames with OpenGL ES 3.0 into the current context (the
// window's). Per camera: the shadow map, clear or sky, opaque balls as impostors instanced by
// material, opaque meshes instanced by mesh and material, then the transparent pass back to
// front; then the UI in screen pixels.
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlInstance.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlResourceCache.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class GlesRenderBackend : public RenderBackend {
 public:
  // Needs a current GLES 3 context; null with `error` set when the shaders do not build.
  static std::unique_ptr<GlesRenderBackend> Create(std::string& error);
  ~GlesRenderBackend() override;

  bool draws() const override { return true; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawCamera(const CameraFrame& frame) override;
  void DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) override;
  void EndFrame() override;
  bool ReadRenderTarget(Texture& target) override;
  bool ReadScreen(Texture& out) override;

  const GlResourceCache& cache() const { return *cache_; }
  // Draw calls since BeginFrame, shadow maps and the UI included.
  int drawCalls() const { return drawCalls_; }

 private:
  GlesRenderBackend();
  bool Build(std::string& error);
  void BindTarget(const CameraFrame& frame);
  void ResolveTarget(const CameraFrame& frame);
  void ResolveScreen();
  void Clear(const CameraFrame& frame);
  void SetSceneUniforms(GlProgram& program, const CameraFrame& frame);
  GlProgram& ProgramFor(const Material& material);
  void SortOpaque(const CameraFrame& frame, const std::vector<MeshDraw>& draws, std::vector<MeshDraw>& sorted);
  void DrawOpaque(const CameraFrame& frame);
  void DrawSpheres(const CameraFrame& frame);
  void DrawSphereCasters();
  void DrawMeshRun(const CameraFrame& frame, const std::vector<MeshDraw>& draws, size_t first, size_t count);
  void UploadInstances(const std::vector<MeshDraw>& draws, const std::vector<size_t>& order);
  void DrawTransparent(const CameraFrame& frame);
  void DrawBatch(const CameraFrame& frame, const DynamicBatch& batch, unsigned firstIndex, unsigned indexCount);
  bool BuildShadowMap();
  void DrawShadowMap(const CameraFrame& frame);
  void SetShadowUniforms(GlProgram& program, const CameraFrame& frame);

  // A mesh of the transparent pass, or batches drawn with the first one's state.
  struct TransparentRun {
    unsigned mesh = 0;  // into transparentMeshes, when there is no batch
    const DynamicBatch* batch = nullptr;
    unsigned firstIndex = 0, indexCount = 0;  // into sortedIndices_
  };

  int samples_ = 0;
  int drawCalls_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  GlRenderTarget* screenBuffer_ = nullptr;  // this frame's multisampled screen, until the UI
  std::unique_ptr<GlResourceCache> cache_;
  GlProgram lit_, unlit_, dynamic_, sky_, ui_, shadowCaster_;
  GlProgram impostorLit_, impostorUnlit_, impostorShadow_;
  GLuint shadowTexture_ = 0, shadowFramebuffer_ = 0;
  bool shadowDrawn_ = false;      // this camera's opaque meshes and balls are in the shadow map
  glm::mat4 shadowMatrix_{1.0f};  // world to shadow map coordinates
  float shadowTexel_ = 0;         // one texel in metres
  GLuint instanceBuffer_ = 0;
  GLuint dynamicArray_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
  GLuint uiArray_ = 0, uiVertices_ = 0, uiIndices_ = 0;
  GLuint emptyArray_ = 0;                           // the sky grid needs no attributes
  GLuint impostorArray_ = 0, impostorCorners_ = 0;  // a quad's corners, then the instances
  std::vector<GlInstance> instances_;
  std::vector<size_t> order_;
  std::vector<float> depths_;
  std::vector<char> litFlags_;
  std::vector<MeshDraw> sortedOpaque_;
  std::vector<unsigned> sortedIndices_;
  std::vector<TransparentRun> transparentRuns_;
  std::vector<MeshDraw> sortedSpheres_;  // their instances follow the meshes' in the buffer
  size_t sphereBase_ = 0;
};

}  // namespace platform
