#pragma once
// GlProgram: a linked GLSL ES 3.0 program with its uniform locations looked up once.
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles both stages with `defines` put after the version line; false with `error` set on failure.
  bool Build(const char* vertexSource, const char* fragmentSource, const std::string& defines, std::string& error);
  void Use() const { glUseProgram(program_); }

  GLint Location(const char* uniform);
  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, const glm::vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, const glm::vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, const glm::vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
  }

 private:
  GLuint program_ = 0;
  std::unordered_map<const char*, GLint> locations_;  // keyed by the literal's address
};

}  // namespace platform
