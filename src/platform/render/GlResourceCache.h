#pragma once
// GPU copies of CPU meshes and textures, keyed by the asset's instance id (never reused) and
// renewed when its version changes. A copy is freed at the end of the frame its asset is
// deleted in, and when nobody drew it for a few seconds.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// Render targets are drawn into by a camera: multisampled when possible, resolved into `texture`.
struct GlRenderTarget {
  GLuint texture = 0;
  GLuint resolveFramebuffer = 0;
  GLuint drawFramebuffer = 0;  // the resolve framebuffer itself when not multisampled
  GLuint colorBuffer = 0;
  GLuint depthBuffer = 0;
  int width = 0, height = 0;
  bool drawn = false;
};

class GlResourceCache {
 public:
  explicit GlResourceCache(int samples) : samples_(samples) {}
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  // Binds the instance attributes (locations 3 to 8) to `instanceBuffer` when it makes a new array.
  const GlMesh& MeshFor(const Mesh& mesh, GLuint instanceBuffer);
  // The GL texture to sample: the white texture for nullptr, a render target's resolved colour.
  GLuint TextureFor(const Texture* texture);
  GlRenderTarget& TargetFor(const Texture& texture);
  GlRenderTarget* FindTarget(const Texture& texture);
  // A multisampled buffer the size of the screen that resolves into the window (framebuffer 0);
  // nullptr when multisampling is off.
  GlRenderTarget* ScreenBuffer(int width, int height);

  // Call once a frame: frees the copies of deleted assets and of those unused for a while.
  void EndFrame();

  size_t textureCount() const { return textures_.size(); }
  size_t meshCount() const { return meshes_.size(); }

 private:
  template <class T>
  struct Entry {
    T resource;
    unsigned version = 0;
    uint64_t lastUsed = 0;
    std::weak_ptr<Lifetime> owner;  // the asset's; expired or dead once it is deleted
  };
  struct TextureCopy {
    GLuint id = 0;
    int width = 0, height = 0;
  };
  static void Free(GlMesh& mesh);
  static void Free(TextureCopy& texture);
  static void Free(GlRenderTarget& target);
  void Upload(const Mesh& mesh, GlMesh& gl, GLuint instanceBuffer);
  void Upload(const Texture& texture, TextureCopy& gl);
  void Build(GlRenderTarget& target, int width, int height, bool withTexture);

  int samples_;
  uint64_t frame_ = 0;
  GLuint white_ = 0;
  std::unordered_map<int, Entry<GlMesh>> meshes_;
  std::unordered_map<int, Entry<TextureCopy>> textures_;
  std::unordered_map<int, Entry<GlRenderTarget>> targets_;
  GlRenderTarget screen_;
};

}  // namespace platform
