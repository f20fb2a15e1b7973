/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations. Either step reports failure as text through the caller's error string. Build has to
 * succeed before uniforms are looked up, and Use must come before Set, since the GL uniform calls
 * act on the program in use.
 */
#include "platform/render/GlProgram.h"

#include <string_view>
#include <vector>

namespace platform {

namespace {

GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
  // The version line must come first, so the defines go right after it.
  const std::string_view text(source);
  // A source without a line break makes this 0, which puts the defines in front of everything.
  const size_t lineEnd = text.find('\n') + 1;
  const std::string full = std::string(text.substr(0, lineEnd)) + defines + std::string(text.substr(lineEnd));
  const GLuint shader = glCreateShader(stage);
  const char* pointer = full.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed character keeps the log a terminated string even when the driver reports
  // no length.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
                      std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
  if (!vertex) return false;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL keeps attached shaders until the program goes, so they can be released here whether or not
  // linking worked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
  error = std::string("link: ") + log;
  return false;
}

// Pass string literals: a reused buffer would find the location cached for its earlier text. A
// missing uniform caches -1, which the GL uniform calls silently ignore.
GLint GlProgram::Location(const char* uniform) {
  auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_, uniform);
  locations_.emplace(uniform, location);
  return location;
}

}  // namespace platform
