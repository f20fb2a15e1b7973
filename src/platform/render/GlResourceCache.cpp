/*
 * Keeps GL copies of meshes, textures and render targets, keyed by instance ID and made when first
 * asked for. A mesh or texture is uploaded again when its version differs from the one stored, a
 * target is rebuilt when its size changes. Each request that makes or refreshes an entry stamps it
 * with the current frame; EndFrame advances that counter and frees what is stale or whose owner is
 * gone. GL calls run throughout, the destructor included, so the context must be current.
 */
#include "platform/render/GlResourceCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/GlInstance.h"

namespace platform {

namespace {

// An entry last used in frame 100 is kept while the counter is at most 400 and freed at 401.
constexpr uint64_t kFramesKeptUnused = 300;

template <class Map, class FreeFunction>
void FreeAll(Map& map, FreeFunction free) {
  for (auto& [id, entry] : map) free(entry.resource);
  map.clear();
}

template <class Map, class FreeFunction>
void FreeUnused(Map& map, uint64_t frame, FreeFunction free) {
  for (auto it = map.begin(); it != map.end();) {
    const std::shared_ptr<Lifetime> owner = it->second.owner.lock();
    // The lifetime object can outlast its owner if something else holds it, so the alive flag is
    // checked as well.
    const bool deleted = !owner || !owner->alive;
    if (!deleted && frame - it->second.lastUsed <= kFramesKeptUnused) {
      ++it;
      continue;
    }
    free(it->second.resource);
    // erase returns the next entry, which is why only the branch that keeps an entry advances the
    // iterator.
    it = map.erase(it);
  }
}

// Acts on the texture bound at the moment. The filters avoid mipmap modes because only level 0 is
// uploaded; GL's default minifying filter would leave such a texture incomplete.
void SetSampling(bool linear) {
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlResourceCache::~GlResourceCache() {
  FreeAll(meshes_, [](GlMesh& m) { Free(m); });
  FreeAll(textures_, [](TextureCopy& t) { Free(t); });
  FreeAll(targets_, [](GlRenderTarget& t) { Free(t); });
  // The screen buffer and the white texture live outside the maps, so they need their own release.
  if (screen_.drawFramebuffer) Free(screen_);
  if (white_) glDeleteTextures(1, &white_);
}

void GlResourceCache::Free(GlMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

void GlResourceCache::Free(TextureCopy& texture) { glDeleteTextures(1, &texture.id); }

void GlResourceCache::Free(GlRenderTarget& target) {
  // Zero names (the window's framebuffer, a missing texture) are ignored by the delete calls.
  glDeleteTextures(1, &target.texture);
  glDeleteFramebuffers(1, &target.resolveFramebuffer);
  // Without multisampling both names are the same framebuffer, already deleted above.
  if (target.drawFramebuffer != target.resolveFramebuffer) glDeleteFramebuffers(1, &target.drawFramebuffer);
  if (target.colorBuffer) glDeleteRenderbuffers(1, &target.colorBuffer);
  glDeleteRenderbuffers(1, &target.depthBuffer);
}

// The instance buffer matters only when the vertex array is first made, as the array records it
// then; passing another one later changes nothing.
const GlMesh& GlResourceCache::MeshFor(const Mesh& mesh, GLuint instanceBuffer) {
  auto [it, created] = meshes_.try_emplace(mesh.GetInstanceID());
  Entry<GlMesh>& entry = it->second;
  if (created) entry.owner = mesh.lifetime();
  if (created || entry.version != mesh.version) {
    Upload(mesh, entry.resource, instanceBuffer);
    entry.version = mesh.version;
  }
  entry.lastUsed = frame_;
  return entry.resource;
}

void GlResourceCache::Upload(const Mesh& mesh, GlMesh& gl, GLuint instanceBuffer) {
  // The layout is recorded once in the vertex array. Later uploads refill the same buffers, so the
  // recorded pointers stay valid.
  if (!gl.vertexArray) {
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    // Eight floats a vertex: position at byte 0, normal at 12, uv at 24, with the next vertex at
    // 32.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // The index buffer binding belongs to the vertex array, so it must be made while that array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    // Attribute pointers capture whichever array buffer is bound when they are set, so the
    // instance buffer has to replace the vertex buffer before this call.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    EnableInstanceAttributes();
  }
  glBindVertexArray(gl.vertexArray);
  std::vector<float> interleaved;
  interleaved.reserve(mesh.vertices.size() * 8);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Short or absent normal and uv lists are filled up with an upward normal and a zero uv, which
    // keeps the stride intact.
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.0f);
    interleaved.insert(interleaved.end(),
                       {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // Reaches this mesh's index buffer through the vertex array bound above; without that bind it
  // would write to whatever index buffer was current.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(unsigned)),
               mesh.triangles.data(), GL_STATIC_DRAW);
  gl.indexCount = static_cast<GLsizei>(mesh.triangles.size());
  // Unbinding keeps later index buffer bindings from altering this mesh's vertex array.
  glBindVertexArray(0);
}

// A null texture yields a shared 1 by 1 white one, made on first need and kept until the cache is
// destroyed.
GLuint GlResourceCache::TextureFor(const Texture* texture) {
  if (!texture) {
    if (!white_) {
      const unsigned char white[4] = {255, 255, 255, 255};
      glGenTextures(1, &white_);
      glBindTexture(GL_TEXTURE_2D, white_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      SetSampling(false);
    }
    return white_;
  }
  // A render target has no pixels to upload; its texture comes from the target, which is built
  // here if it does not exist yet.
  if (texture->isRenderTarget) return TargetFor(*texture).texture;
  auto [it, created] = textures_.try_emplace(texture->GetInstanceID());
  Entry<TextureCopy>& entry = it->second;
  if (created) entry.owner = texture->lifetime();
  if (created || entry.version != texture->version) {
    Upload(*texture, entry.resource);
    entry.version = texture->version;
  }
  entry.lastUsed = frame_;
  return entry.resource.id;
}

void GlResourceCache::Upload(const Texture& texture, TextureCopy& gl) {
  if (!gl.id) glGenTextures(1, &gl.id);
  glBindTexture(GL_TEXTURE_2D, gl.id);
  // Four bytes per pixel are required, so 64 by 32 needs 8192; a shorter array would make GL read
  // past its end. Widening before the product avoids int overflow.
  const bool complete = texture.width > 0 && texture.height > 0 &&
                        texture.pixels.size() >= static_cast<size_t>(texture.width) * texture.height * 4;
  const unsigned char fallback[4] = {255, 0, 255, 255};  // a texture without pixels shows plainly wrong
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An unchanged size overwrites the existing storage instead of allocating it again.
  if (complete && texture.width == gl.width && texture.height == gl.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels.data());
  } else if (complete) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    gl.width = texture.width;
    gl.height = texture.height;
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, fallback);
    // Recording the fallback's real size makes a larger image allocate new storage later.
    gl.width = gl.height = 1;
  }
  // The filter is applied only during an upload, so a change to filterLinear shows once the
  // version changes too.
  SetSampling(texture.filterLinear);
}

// Neither creates a target nor stamps it as used, so looking one up does not keep it from being
// freed.
GlRenderTarget* GlResourceCache::FindTarget(const Texture& texture) {
  auto found = targets_.find(texture.GetInstanceID());
  return found == targets_.end() ? nullptr : &found->second.resource;
}

GlRenderTarget& GlResourceCache::TargetFor(const Texture& texture) {
  auto [it, created] = targets_.try_emplace(texture.GetInstanceID());
  Entry<GlRenderTarget>& entry = it->second;
  if (created) entry.owner = texture.lifetime();
  entry.lastUsed = frame_;
  GlRenderTarget& target = entry.resource;
  // GL cannot complete a framebuffer with an empty attachment, so each side is at least 1.
  const int width = std::max(texture.width, 1), height = std::max(texture.height, 1);
  if (created || target.width != width || target.height != height) Build(target, width, height, true);
  return target;
}

// Returns null when multisampling is off or the size is empty. There is a single buffer, rebuilt
// whenever the size differs, and having no texture it keeps resolveFramebuffer at 0, the window's
// own.
GlRenderTarget* GlResourceCache::ScreenBuffer(int width, int height) {
  if (samples_ <= 1 || width <= 0 || height <= 0) return nullptr;
  if (screen_.width != width || screen_.height != height) Build(screen_, width, height, false);
  return &screen_;
}

void GlResourceCache::Build(GlRenderTarget& target, int width, int height, bool withTexture) {
  // The old GL objects must go before the names are reset below, or they would leak. Whatever was
  // drawn in them is lost.
  if (target.drawFramebuffer) Free(target);
  target = GlRenderTarget{};
  target.width = width;
  target.height = height;
  if (withTexture) {
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(true);
    glGenFramebuffers(1, &target.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  }
  // Without multisampling a target draws straight into its texture.
  target.drawFramebuffer = target.resolveFramebuffer;
  if (samples_ > 1) {
    // With multisampling, drawing goes to a framebuffer of its own, and its samples must be
    // resolved into resolveFramebuffer before the texture shows them.
    glGenFramebuffers(1, &target.drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
    glGenRenderbuffers(1, &target.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colorBuffer);
  }
  glGenRenderbuffers(1, &target.depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
  // The sample count has to match the colour attachment, or the framebuffer is incomplete; 0 asks
  // for plain single-sampled storage. It is attached to whichever framebuffer was bound last
  // above, which is the one drawn into.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);
  // Leaves framebuffer 0 bound, so callers must bind their target after asking for it, not before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlResourceCache::EndFrame() {
  // Entries used in the frame just ended are now one frame old and survive the sweep unless their
  // owner is gone.
  ++frame_;
  FreeUnused(meshes_, frame_, [](GlMesh& m) { Free(m); });
  FreeUnused(textures_, frame_, [](TextureCopy& t) { Free(t); });
  FreeUnused(targets_, frame_, [](GlRenderTarget& t) { Free(t); });
}

}  // namespace platform
