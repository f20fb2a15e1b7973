/*
 * Draws camera views and the UI with OpenGL ES 3. A frame runs BeginFrame, DrawCamera for each
 * view, DrawUi, then EndFrame; DrawUi is also the step that moves a multisampled picture into the
 * window. DrawCamera sorts the draws, writes their instance data into one shared buffer, then runs
 * the shadow, sphere, opaque and transparent passes, which find their data again by position in
 * that buffer. The sorted lists, the buffer and the shadow state are rebuilt for each camera, so
 * the passes depend on running in that order.
 */
#include "platform/render/GlesRenderBackend.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/render/GlShaderSources.h"

namespace platform {

namespace {

// Texels along each side of the square map. Texel size, snapping and filter offsets derive from
// it: a shadow distance of 40 covers 40 m, so one texel is 40 / 1024, about 0.039 m.
constexpr int kShadowMapSize = 1024;

// Gamma 2, as the shaders use.
glm::vec3 Linear(const Color& color) {
  const glm::vec3 c(color.r, color.g, color.b);
  return c * c;
}

// Replaces the first occurrence of each marker word with its chunk and returns a source without
// markers unchanged. The word must not appear earlier in a source, not even in a comment. COMMON
// has to stand above LIGHTING there, because Shade calls FogAmount and GLSL needs a function
// declared before its use.
std::string WithCommon(const char* source) {
  std::string text(source);
  for (const auto& [name, chunk] : {std::pair<std::string, const char*>{"COMMON", GlShaderSources::kCommon},
                                    std::pair<std::string, const char*>{"LIGHTING", GlShaderSources::kLighting}}) {
    const size_t at = text.find(name);
    if (at != std::string::npos) text.replace(at, name.size(), chunk);
  }
  return text;
}

bool BuildProgram(GlProgram& program, const char* vertex, const char* fragment, const std::string& defines,
                  std::string& error) {
  const std::string vertexText = WithCommon(vertex), fragmentText = WithCommon(fragment);
  if (program.Build(vertexText.c_str(), fragmentText.c_str(), defines, error)) return true;
  error = "shader build failed: " + error;
  return false;
}

// Anything not listed counts as lit, so a new unlit shader has to be added here. The answer picks
// both the program and the place in the sort order.
bool IsLit(const Material& material) {
  return material.shader != Shaders::kUnlit && material.shader != Shaders::kSprite &&
         material.shader != Shaders::kParticles && material.shader != Shaders::kParticlesAdditive;
}

// Colour and alpha blend separately so that the target's alpha stays meaningful. Additive leaves
// it untouched. Alpha mode accumulates coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
// where using the source alpha as factor for both would give 0.5.
void SetBlend(BlendMode mode) {
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Returns with the new array and its vertex buffer still bound, which the caller relies on:
// glVertexAttribPointer records whichever buffer is bound at that moment. The index buffer binding
// is stored in the array itself.
GLuint MakeStreamArray(GLuint& vertices, GLuint& indices) {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  return array;
}

// Replaces the buffer's whole storage instead of writing into it, so the driver need not wait for
// earlier draws that still read the old contents. The buffer keeps its name, so vertex arrays that
// refer to it stay valid.
template <class T>
void Stream(GLenum target, const std::vector<T>& data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

GlesRenderBackend::GlesRenderBackend() = default;

// Needs a current GL context, since Build queries the driver at once. On failure the result is
// nullptr and `error` says which stage failed.
std::unique_ptr<GlesRenderBackend> GlesRenderBackend::Create(std::string& error) {
  std::unique_ptr<GlesRenderBackend> backend(new GlesRenderBackend());
  if (!backend->Build(error)) return nullptr;
  return backend;
}

bool GlesRenderBackend::Build(std::string& error) {
  // Multisampling is nearly free on a GPU; a software renderer pays for every sample (with Mesa's
  // llvmpipe, clearing and resolving 4x buffers alone took about 20 ms a frame at 540 x 960).
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer.find("llvmpipe") != std::string::npos ||
                        renderer.find("softpipe") != std::string::npos ||
                        renderer.find("SwiftShader") != std::string::npos;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // With 0 the cache hands out no screen buffer, and cameras without a target draw straight into
  // the window.
  samples_ = software ? 0 : std::min(4, static_cast<int>(maxSamples));
  using namespace GlShaderSources;
  // One filtered shadow tap instead of four where the CPU shades every pixel: sharper shadow
  // edges for a twentieth of the 600-ball frame.
  const std::string lit = software ? "#define LIT 1\n#define ONE_SHADOW_TAP 1\n" : "#define LIT 1\n";
  // Variants come from the same sources through defines: LIT selects shading, SHADOW turns the
  // impostor into a depth writer. The mesh shadow caster reuses the mesh vertex shader, so it
  // reads the same instance attributes. The first failure ends the build.
  if (!BuildProgram(lit_, kMeshVertex, kMeshFragment, lit, error)) return false;
  if (!BuildProgram(unlit_, kMeshVertex, kMeshFragment, "", error)) return false;
  if (!BuildProgram(dynamic_, kDynamicVertex, kDynamicFragment, "", error)) return false;
  if (!BuildProgram(sky_, kSkyVertex, kSkyFragment, "", error)) return false;
  if (!BuildProgram(ui_, kUiVertex, kUiFragment, "", error)) return false;
  if (!BuildProgram(shadowCaster_, kMeshVertex, kShadowFragment, "", error)) return false;
  if (!BuildProgram(impostorLit_, kImpostorVertex, kImpostorFragment, lit, error)) return false;
  if (!BuildProgram(impostorUnlit_, kImpostorVertex, kImpostorFragment, "", error)) return false;
  if (!BuildProgram(impostorShadow_, kImpostorVertex, kImpostorFragment, "#define SHADOW 1\n", error)) return false;
  if (!BuildShadowMap()) {
    error = "cannot make the shadow map";
    return false;
  }

  cache_ = std::make_unique<GlResourceCache>(samples_);
  glGenBuffers(1, &instanceBuffer_);

  dynamicArray_ = MakeStreamArray(dynamicVertices_, dynamicIndices_);
  // Locations 0 to 2 must match kDynamicVertex, and the offsets follow the struct, so its fields
  // may be reordered but not change type without a change here.
  constexpr GLsizei dynamicStride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, dynamicStride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, dynamicStride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, dynamicStride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, color)));

  uiArray_ = MakeStreamArray(uiVertices_, uiIndices_);
  constexpr GLsizei uiStride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, color)));

  // The sky has no vertex attributes, since kSkyVertex derives everything from gl_VertexID; an
  // array with nothing enabled keeps other arrays' attributes out of that draw.
  glGenVertexArrays(1, &emptyArray_);

  glGenVertexArrays(1, &impostorArray_);
  glBindVertexArray(impostorArray_);
  glGenBuffers(1, &impostorCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, impostorCorners_);
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};  // a triangle strip
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Location 0 has already recorded the corner buffer, so rebinding here does not affect it; the
  // per-instance attributes come from the shared instance buffer instead.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  EnableInstanceAttributes();
  glBindVertexArray(0);
  // Set once for the backend's lifetime. Culling depends on it, and so does gl_FrontFacing in the
  // mesh shader, which flips the normals of back faces.
  glFrontFace(GL_CW);  // front faces wind clockwise in the left-handed world
  return true;
}

// Makes a framebuffer with a depth texture and no colour. Returns false when the driver reports it
// incomplete, and leaves the window framebuffer bound either way.
bool GlesRenderBackend::BuildShadowMap() {
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a comparing sampler gives each tap a 2 x 2 blend of tests: soft edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The shaders read this map through sampler2DShadow, which needs comparison switched on; GLES
  // 3.0 also treats a linearly filtered depth texture without it as incomplete. With LEQUAL a tap
  // counts as lit when the point is no farther from the sun than the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

// The GL context must still be current here, for the cache's own objects as well as those deleted
// below.
GlesRenderBackend::~GlesRenderBackend() {
  cache_.reset();
  glDeleteTextures(1, &shadowTexture_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
  for (GLuint array : {dynamicArray_, uiArray_, emptyArray_, impostorArray_}) glDeleteVertexArrays(1, &array);
  for (GLuint buffer : {dynamicVertices_, dynamicIndices_, uiVertices_, uiIndices_, impostorCorners_})
    glDeleteBuffers(1, &buffer);
}

// The screen buffer chosen here stays in use for the frame's cameras until DrawUi resolves it and
// lets go of it.
void GlesRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  drawCalls_ = 0;
  screenBuffer_ = cache_->ScreenBuffer(screenWidth, screenHeight);
  // The screen starts black, so that a frame without a camera shows nothing stale.
  glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer_ ? screenBuffer_->drawFramebuffer : 0);
  glViewport(0, 0, screenWidth, screenHeight);
  // glClear obeys both the scissor box and the depth mask, so both are reset before clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlesRenderBackend::ResolveScreen() {
  if (!screenBuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenBuffer_->drawFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // GLES 3.0 resolves a multisampled buffer only between identical rectangles, so this cannot
  // scale: buffer and window must have the same size.
  glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, 0, 0, screenWidth_, screenHeight_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlesRenderBackend::BindTarget(const CameraFrame& frame) {
  if (!frame.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenBuffer_ ? screenBuffer_->drawFramebuffer : 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
    return;
  }
  GlRenderTarget& target = cache_->TargetFor(*frame.target);
  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glViewport(0, 0, target.width, target.height);
}

// Marks the target as drawn, which ReadRenderTarget checks, and resolves its samples into the
// texture that others can sample.
void GlesRenderBackend::ResolveTarget(const CameraFrame& frame) {
  if (!frame.target) return;
  GlRenderTarget& target = cache_->TargetFor(*frame.target);
  target.drawn = true;
  // Without multisampling the camera drew into the texture directly, and blitting a framebuffer
  // onto itself is a GL error.
  if (target.drawFramebuffer == target.resolveFramebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolveFramebuffer);
  glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves the program in use, so callers can set their own uniforms right after. The same list goes
// to each scene program, though some declare only part of it; the dynamic one, for example, has no
// sky colours.
void GlesRenderBackend::SetSceneUniforms(GlProgram& program, const CameraFrame& frame) {
  program.Use();
  program.Set("uViewProjection", frame.projection * frame.view);
  program.Set("uCameraPosition", frame.cameraPosition);
  program.Set("uSunDirection", frame.sun.direction);
  // Squaring comes before the intensity: a channel of 0.5 at intensity 2 becomes 0.25 * 2 = 0.5 in
  // linear light.
  program.Set("uSunColor", Linear(frame.sun.color) * frame.sun.intensity);
  program.Set("uSkyTop", Linear(frame.sky.top));
  program.Set("uSkyHorizon", Linear(frame.sky.horizon));
  program.Set("uSkyBottom", Linear(frame.sky.bottom));
  program.Set("uAmbient", frame.ambientIntensity);
  int fogMode = 0;
  // The shader keeps 0 for no fog, so the enum has to run linear, exponential, exponential squared
  // from 0: value 2 becomes the shader's mode 3.
  if (frame.fog.enabled) fogMode = 1 + static_cast<int>(frame.fog.mode);
  program.Set("uFogMode", fogMode);
  program.Set("uFogColor", Linear(frame.fog.color));
  program.Set("uFogParams", glm::vec3(frame.fog.density, frame.fog.start, frame.fog.end));
  program.Set("uTexture", 0);
  if (&program == &lit_ || &program == &impostorLit_) SetShadowUniforms(program, frame);
}

// Uses the matrix, texel size and flag left by DrawShadowMap, which therefore has to run earlier
// for the same camera.
void GlesRenderBackend::SetShadowUniforms(GlProgram& program, const CameraFrame& frame) {
  program.Set("uShadowMap", 1);
  program.Set("uShadowOn", shadowDrawn_ ? 1 : 0);
  program.Set("uShadowMatrix", shadowMatrix_);
  program.Set("uShadowStrength", frame.shadows.strength);
  // The second value pushes the looked-up point 1.5 texels along its normal, so a surface does not
  // shadow itself. At a shadow distance of 40 that is about 0.059 m.
  program.Set("uShadowOffsets", glm::vec2(1.0f / kShadowMapSize, shadowTexel_ * 1.5f));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Back to unit 0, so that later texture bindings do not displace the shadow map from unit 1.
  glActiveTexture(GL_TEXTURE0);
}

// Renders the casters' depth as the sun sees them and stores the matrix the lit shaders use for
// lookups. Needs the sorted lists and the uploaded instance buffer. When it has nothing to do,
// shadowDrawn_ stays false and the shaders treat every point as unshadowed. Transparent meshes
// cast nothing.
void GlesRenderBackend::DrawShadowMap(const CameraFrame& frame) {
  shadowDrawn_ = frame.shadows.enabled && frame.shadows.distance > 0 &&
                 !(sortedOpaque_.empty() && sortedSpheres_.empty()) && frame.sun.intensity > 0;
  if (!shadowDrawn_) return;
  // A square around the part of the view within the shadow distance, seen along the sunlight.
  const glm::mat4 cameraToWorld = glm::inverse(frame.view);
  const glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld[2]));
  // Half the distance is both the square's half width and how far ahead its centre lies: a
  // distance of 40 centres it 20 m in front of the camera and reaches 20 m each way.
  const float radius = frame.shadows.distance * 0.5f;
  const glm::vec3 center = frame.cameraPosition + forward * radius;
  const glm::vec3 light = frame.sun.direction;
  // lookAt needs an up vector that is not parallel to the light, so a nearly vertical sun uses the
  // z axis.
  const glm::vec3 up = std::abs(light.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye sits three radii towards the sun and the depth range spans about six, which puts the
  // centre halfway and leaves room for casters outside the square. This counts on a unit-length
  // sun direction.
  const glm::mat4 view = glm::lookAtLH(center - light * radius * 3.0f, center, up);
  glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.05f, radius * 6.0f);
  // Whole-texel steps keep shadow edges from crawling while the camera moves.
  const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1);
  // Clip space runs from -1 to 1 over 1024 texels, hence 512 texels per unit. If the world origin
  // lands at 0.3, that is texel 153.6; it rounds to 154, and the projection shifts by 0.4 / 512.
  const glm::vec2 texels = glm::vec2(origin) * (kShadowMapSize * 0.5f);
  const glm::vec2 snap = (glm::round(texels) - texels) / (kShadowMapSize * 0.5f);
  projection[3][0] += snap.x;
  projection[3][1] += snap.y;
  // Maps -1..1 to the 0..1 of texture coordinates and depth: the scale applies first, then the
  // shift, so -1 becomes -0.5 + 0.5 = 0.
  const glm::mat4 toMap =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  shadowMatrix_ = toMap * projection * view;
  shadowTexel_ = 2 * radius / kShadowMapSize;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // open meshes (planes, quads) cast from either side
  glEnable(GL_POLYGON_OFFSET_FILL);
  // kImpostorFragment repeats these two numbers for balls, because polygon offset does not affect
  // a depth written by the shader. Change both together, or balls and meshes get different shadow
  // bias.
  glPolygonOffset(1.5f, 2.0f);
  shadowCaster_.Use();
  shadowCaster_.Set("uViewProjection", projection * view);
  size_t first = 0;
  while (first < sortedOpaque_.size()) {
    // Runs here ignore the material, since only depth is written. Opaque instances start the
    // shared buffer, so an index into the sorted list is also the instance index.
    size_t end = first + 1;
    while (end < sortedOpaque_.size() && sortedOpaque_[end].mesh == sortedOpaque_[first].mesh &&
           sortedOpaque_[end].castsShadow == sortedOpaque_[first].castsShadow)
      ++end;
    if (!sortedOpaque_[first].castsShadow) {
      first = end;
      continue;
    }
    const GlMesh& mesh = cache_->MeshFor(*sortedOpaque_[first].mesh, instanceBuffer_);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Instanced draws in GLES 3.0 take no first instance, so the attributes are moved to the start
    // of each run. The instance buffer is bound again beforehand because MeshFor may have built a
    // new array with other bindings.
    PointInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
    ++drawCalls_;
    first = end;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  impostorShadow_.Use();
  impostorShadow_.Set("uViewProjection", projection * view);
  impostorShadow_.Set("uRayForward", light);
  // Sunlight is parallel, so every ray shares one direction and starts on the quad; the shader
  // then has no use for uRayOrigin.
  impostorShadow_.Set("uOrthographic", 1);
  DrawSphereCasters();
}

// Expects the shadow framebuffer and the impostor shadow program to be active. Draws each stretch
// of neighbouring casters and steps over the rest: caster, caster, non-caster, caster gives two
// calls, of two balls and of one.
void GlesRenderBackend::DrawSphereCasters() {
  // Every caster in one call: the shadow pass needs no colours, so materials do not split it.
  size_t first = 0;
  glBindVertexArray(impostorArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  while (first < sortedSpheres_.size()) {
    size_t end = first + 1;
    while (end < sortedSpheres_.size() && sortedSpheres_[end].castsShadow == sortedSpheres_[first].castsShadow) ++end;
    if (sortedSpheres_[first].castsShadow) {
      PointInstanceAttributes(sphereBase_ + first);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - first));
      ++drawCalls_;
    }
    first = end;
  }
}

void GlesRenderBackend::Clear(const CameraFrame& frame) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  switch (frame.clearFlags) {
    case CameraClearFlags::Nothing:
      return;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      return;
    case CameraClearFlags::SolidColor:
      // Goes in unconverted, because the buffers hold gamma-encoded colours and the shaders
      // convert back before writing.
      glClearColor(frame.background.r, frame.background.g, frame.background.b, frame.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      return;
    case CameraClearFlags::Skybox:
      break;
  }
  // Colour needs no clearing, as the sky grid covers the whole view. With the depth test off GL
  // writes no depth either, so the scene starts from a cleared depth buffer.
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  SetSceneUniforms(sky_, frame);
  sky_.Set("uInverseViewProjection", glm::inverse(frame.projection * frame.view));
  constexpr int kSkyColumns = 24;
  sky_.Set("uColumns", kSkyColumns);
  glBindVertexArray(emptyArray_);
  // The grid has as many rows as columns: 24 * 24 cells of 6 vertices make 3456.
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyColumns * 6);
  ++drawCalls_;
}

GlProgram& GlesRenderBackend::ProgramFor(const Material& material) { return IsLit(material) ? lit_ : unlit_; }

// Only appends to the list in memory; DrawCamera sends it to GL once all groups are in. The last
// vector is the shaders' aParams: glossiness in x, ball radius in y.
void GlesRenderBackend::UploadInstances(const std::vector<MeshDraw>& draws, const std::vector<size_t>& order) {
  for (size_t index : order) {
    const MeshDraw& draw = draws[index];
    instances_.push_back({draw.model, draw.color.ToVec4(), glm::vec4(draw.glossiness, draw.radius, 0, 0)});
  }
}

void GlesRenderBackend::SortOpaque(const CameraFrame& frame, const std::vector<MeshDraw>& draws,
                                   std::vector<MeshDraw>& sorted) {
  // Opaque draws sorted by program, material and mesh make runs of one instanced call each;
  // near to far within a run lets the depth test skip hidden pixels.
  order_.resize(draws.size());
  depths_.resize(draws.size());
  litFlags_.resize(draws.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    order_[i] = i;
    // Column 3 of the model matrix is the object's origin, so depth is measured there and not at
    // the nearest surface. In the left-handed view a larger z is farther away.
    depths_[i] = (frame.view * draws[i].model[3]).z;
    litFlags_[i] = IsLit(*draws[i].material);
  }
  // Comparing addresses gives no meaningful order, only one that puts equal materials and meshes
  // side by side. Casters come before non-casters within a mesh, so the shadow pass can cut the
  // group in one place.
  std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    const MeshDraw &x = draws[a], &y = draws[b];
    if (litFlags_[a] != litFlags_[b]) return static_cast<bool>(litFlags_[a]);
    if (x.material != y.material) return x.material < y.material;
    if (x.mesh != y.mesh) return x.mesh < y.mesh;
    if (x.castsShadow != y.castsShadow) return x.castsShadow;
    return depths_[a] < depths_[b];
  });
  sorted.clear();
  for (size_t index : order_) sorted.push_back(draws[index]);
  // Instances go in by the same order as `sorted`, so entry i of the list is instance i counted
  // from the start of its group.
  UploadInstances(draws, order_);
}

// The instance buffer holds opaque meshes, then transparent meshes, then balls. With 100, 5 and 40
// of them, transparent ones start at 100 and balls at 105. The upload precedes the shadow pass,
// which already reads it, and the target is bound after that pass, which switches framebuffer and
// viewport.
void GlesRenderBackend::DrawCamera(const CameraFrame& frame) {
  instances_.clear();
  SortOpaque(frame, frame.opaque, sortedOpaque_);
  // Transparent meshes keep their given order, because the transparent items refer to them by
  // index.
  order_.resize(frame.transparentMeshes.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  UploadInstances(frame.transparentMeshes, order_);
  sphereBase_ = instances_.size();
  SortOpaque(frame, frame.spheres, sortedSpheres_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  Stream(GL_ARRAY_BUFFER, instances_);

  DrawShadowMap(frame);
  BindTarget(frame);
  Clear(frame);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Balls first: the ground and the parts behind them then fail the depth test before shading.
  DrawSpheres(frame);
  DrawOpaque(frame);
  DrawTransparent(frame);
  ResolveTarget(frame);
}

// One call per stretch of balls with the same material; colour, gloss and radius come from the
// instances, so the material only decides between the lit and unlit program.
void GlesRenderBackend::DrawSpheres(const CameraFrame& frame) {
  if (sortedSpheres_.empty()) return;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(impostorArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const glm::vec3 forward = glm::normalize(glm::vec3(glm::inverse(frame.view)[2]));
  size_t first = 0;
  while (first < sortedSpheres_.size()) {
    size_t end = first + 1;
    while (end < sortedSpheres_.size() && sortedSpheres_[end].material == sortedSpheres_[first].material) ++end;
    GlProgram& program = IsLit(*sortedSpheres_[first].material) ? impostorLit_ : impostorUnlit_;
    SetSceneUniforms(program, frame);
    program.Set("uRayOrigin", frame.cameraPosition);
    program.Set("uRayForward", forward);
    program.Set("uOrthographic", frame.orthographic ? 1 : 0);
    PointInstanceAttributes(sphereBase_ + first);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - first));
    ++drawCalls_;
    first = end;
  }
}

void GlesRenderBackend::DrawOpaque(const CameraFrame& frame) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  size_t first = 0;
  while (first < sortedOpaque_.size()) {
    size_t end = first + 1;
    // castsShadow is left out on purpose: it matters only in the shadow pass, and here casters and
    // non-casters share a call.
    while (end < sortedOpaque_.size() && sortedOpaque_[end].material == sortedOpaque_[first].material &&
           sortedOpaque_[end].mesh == sortedOpaque_[first].mesh)
      ++end;
    DrawMeshRun(frame, sortedOpaque_, first, end - first);
    first = end;
  }
}

// Draws `count` instances starting at `first`, all with the material and mesh of the first one, so
// the caller must pass a uniform run.
void GlesRenderBackend::DrawMeshRun(const CameraFrame& frame, const std::vector<MeshDraw>& draws, size_t first,
                                    size_t count) {
  const MeshDraw& draw = draws[first];
  GlProgram& program = ProgramFor(*draw.material);
  SetSceneUniforms(program, frame);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cache_->TextureFor(draw.material->mainTexture.get()));
  const GlMesh& mesh = cache_->MeshFor(*draw.mesh, instanceBuffer_);
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The list is recognised by its address. Anything but sortedOpaque_ is taken for the camera's
  // transparent meshes, which follow the opaque ones: with 100 opaque draws, transparent mesh 2 is
  // instance 102. A copy of the opaque list would read the wrong instances.
  const size_t instanceBase = &draws == &sortedOpaque_ ? 0 : sortedOpaque_.size();
  PointInstanceAttributes(instanceBase + first);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  ++drawCalls_;
}

void GlesRenderBackend::DrawTransparent(const CameraFrame& frame) {
  if (frame.transparent.empty()) return;
  // The batches' indices laid out in drawing order, so that neighbours in that order which share
  // texture, shape and blending (the trails of all bullets, the sparks of every gun) draw at once.
  sortedIndices_.clear();
  transparentRuns_.clear();
  for (const TransparentItem& item : frame.transparent) {
    if (item.isMesh) {
      transparentRuns_.push_back({item.index, nullptr, 0, 0});
      continue;
    }
    const DynamicBatch& batch = frame.batches[item.index];
    const auto first = frame.indices.begin() + batch.firstIndex;
    const unsigned at = static_cast<unsigned>(sortedIndices_.size());
    sortedIndices_.insert(sortedIndices_.end(), first, first + batch.indexCount);
    // Only the latest run may grow, which preserves the drawing order. Three matching batches of 6
    // indices with a mesh before the third give a run of 12 from index 0, the mesh, and a run of 6
    // from index 12.
    TransparentRun* last = transparentRuns_.empty() ? nullptr : &transparentRuns_.back();
    if (last && last->batch && last->batch->texture == batch.texture && last->batch->round == batch.round &&
        last->batch->blend == batch.blend) {
      last->indexCount += batch.indexCount;
    } else {
      transparentRuns_.push_back({0, &batch, at, batch.indexCount});
    }
  }
  // Transparent surfaces are still tested against the opaque depth but leave none of their own, so
  // they do not hide one another.
  glDepthMask(GL_FALSE);
  // Has to precede the index upload: the index buffer binding belongs to the bound array, and
  // otherwise the data would land in the index buffer of the last mesh drawn.
  glBindVertexArray(dynamicArray_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  Stream(GL_ARRAY_BUFFER, frame.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, sortedIndices_);
  for (const TransparentRun& run : transparentRuns_) {
    if (!run.batch) {
      SetBlend(BlendMode::Alpha);
      glEnable(GL_CULL_FACE);
      DrawMeshRun(frame, frame.transparentMeshes, run.mesh, 1);
    } else {
      DrawBatch(frame, *run.batch, run.firstIndex, run.indexCount);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Takes just blending, shape and texture from the batch, the things a merged run has in common;
// the range is passed separately because it can span several batches.
void GlesRenderBackend::DrawBatch(const CameraFrame& frame, const DynamicBatch& batch, unsigned firstIndex,
                                  unsigned indexCount) {
  SetBlend(batch.blend);
  glDisable(GL_CULL_FACE);
  SetSceneUniforms(dynamic_, frame);
  dynamic_.Set("uRound", batch.round ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cache_->TextureFor(batch.texture));
  glBindVertexArray(dynamicArray_);
  // With an index buffer bound, the last argument is a byte offset: index 12 starts at byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(unsigned)));
  ++drawCalls_;
}

// Call it even when there is no UI, since the resolve into the window happens before the empty
// list returns.
void GlesRenderBackend::DrawUi(const UiDrawList& list, int screenWidth, int screenHeight) {
  // The UI goes straight into the window: its edges are already smooth.
  ResolveScreen();
  screenBuffer_ = nullptr;
  if (list.commands.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(BlendMode::Alpha);
  ui_.Use();
  ui_.Set("uScreenSize", glm::vec2(screenWidth, screenHeight));
  ui_.Set("uTexture", 0);
  glBindVertexArray(uiArray_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  Stream(GL_ARRAY_BUFFER, list.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  glActiveTexture(GL_TEXTURE0);
  for (const UiDrawCommand& command : list.commands) {
    if (command.indexCount == 0) continue;
    // The clip is x, y, width and height in pixels from the bottom left, as glScissor expects. A
    // width or height of zero or less means no clipping, not an empty area.
    if (command.clip.z > 0 && command.clip.w > 0) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(command.clip.y),
                static_cast<GLsizei>(command.clip.z), static_cast<GLsizei>(command.clip.w));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, cache_->TextureFor(command.texture));
    // Without a texture the white one is bound and the mask stays off, so the vertex colour comes
    // through unchanged.
    ui_.Set("uAlphaMask", command.alphaTexture && command.texture ? 1 : 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(command.firstIndex * sizeof(unsigned)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void GlesRenderBackend::EndFrame() {
  // Unbinding keeps index buffer bindings made after this from changing the last array used.
  glBindVertexArray(0);
  cache_->EndFrame();
}

// Copies a target's pixels back into the texture object, bottom row first as GL delivers them.
// Returns false and leaves the texture alone if no camera has finished drawing into it.
bool GlesRenderBackend::ReadRenderTarget(Texture& target) {
  GlRenderTarget* gl = cache_->FindTarget(target);
  if (!gl || !gl->drawn) return false;
  target.width = gl->width;
  target.height = gl->height;
  target.pixels.resize(static_cast<size_t>(gl->width) * gl->height * 4);
  // glReadPixels cannot read a multisampled framebuffer, so the resolved one is used.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gl->resolveFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, gl->width, gl->height, GL_RGBA, GL_UNSIGNED_BYTE, target.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  target.MarkChanged();
  return true;
}

// Reads the window itself, which under multisampling receives the cameras' picture only in DrawUi,
// so call this afterwards. The size is the one given to the last BeginFrame; a zero or negative
// one returns false.
bool GlesRenderBackend::ReadScreen(Texture& out) {
  if (screenWidth_ <= 0 || screenHeight_ <= 0) return false;
  out.width = screenWidth_;
  out.height = screenHeight_;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  out.MarkChanged();
  return true;
}

}  // namespace platform
