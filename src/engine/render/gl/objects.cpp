/*
 * Makes GL objects that are ready once constructed: textures with fixed storage and filtering,
 * targets with colour and depth, programs compiled and linked. A shader, program or framebuffer
 * that GL does not accept ends in an exception that carries the log or the size. Most functions
 * leave bound what they worked on, so a caller binds again whatever it needs next.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace lanehop::gl {
namespace {

// GL cuts a longer log to fit, closing zero included.
constexpr int kLongestLog = 1024;

// The version has to be the very first line, so the prelude comes after it. The precision line is
// needed because fragment shaders have no default for floats.
void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLongestLog] = "";
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

Texture::Texture(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, *this);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

TextureArray::TextureArray(glm::ivec2 size, int layers) : size_(size), layers_(layers) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, *this);
    // This storage cannot be resized. To get more layers, make a larger array and fill it with
    // CopyLayers.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, layers);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, wrap, GL_CLAMP_TO_EDGE);
}

// Pixels are four bytes each, in rows without gaps. The rectangle must lie inside the layer, or GL
// reports an error and writes nothing.
void TextureArray::Write(int layer, glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, *this);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void TextureArray::CopyLayers(const TextureArray& from) const {
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    // GL ES 3.0 cannot copy from texture to texture directly, so each layer is attached to a
    // framebuffer and read from there.
    const Framebuffer reading;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glBindTexture(GL_TEXTURE_2D_ARRAY, *this);
    for (int layer = 0; layer < from.layers_; ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, 0, layer);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, size_.x, size_.y);
    }
    // Reading returns to the framebuffer being drawn to, as Bind has it. Otherwise it would fall
    // to the window's once `reading` is deleted.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing);
}

Target::Target(glm::ivec2 size, int samples) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // One sample or fewer asks for 0, which is plain storage. Colour and depth get the same
        // count, without which the framebuffer is not complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw at {}x{} pixels", size.x, size.y));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

// Leaves reading and drawing on different framebuffers, so call Bind before drawing here again.
void Target::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const glm::ivec2 end = corner + size_;
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Both stages get the same prelude, so a feature defined there holds in both and their inputs and
// outputs match.
Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude) {
    Attach(name_, GL_VERTEX_SHADER, prelude, vertex);
    Attach(name_, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLongestLog] = "";
    glGetProgramInfoLog(name_, kLongestLog, nullptr, log);
    throw std::runtime_error(fmt::format("shaders do not link: {}", log));
}

void Program::Use(const Mat4& viewProjection) const {
    // Has to come first, as glUniform sets the program in use.
    Use();
    glUniformMatrix4fv(Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
}

void SetAttributes(int firstLocation, std::size_t stride, std::initializer_list<Attribute> attributes,
                   bool perInstance) {
    for (int location = firstLocation; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // The last argument is a byte offset into the bound array buffer, not an address.
        glVertexAttribPointer(location, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT && attribute.type != GL_HALF_FLOAT, stride,
                              reinterpret_cast<const void*>(attribute.offset));
        // The flag becomes the divisor: 0 steps with each vertex, 1 with each instance.
        glVertexAttribDivisor(location++, perInstance);
    }
}

}  // namespace lanehop::gl
