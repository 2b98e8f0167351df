// GL objects that free themselves. All need the context that made them to be current.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace lanehop::gl {

template <auto Create, auto Delete>
class Name {
public:
    Name() { Create(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

/// RGBA, filtered, of one size for life.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    explicit Texture(glm::ivec2 size);
};

/// RGBA layers of one size, filtered, for life.
class TextureArray : public Name<glGenTextures, glDeleteTextures> {
public:
    TextureArray(glm::ivec2 size, int layers);

    int Layers() const { return layers_; }
    /// Writes pixels into part of a layer.
    void Write(int layer, glm::ivec2 corner, glm::ivec2 size, const void* pixels) const;
    /// Copies the layers of another one, which has no more of them and is of the same size, into the first of these.
    void CopyLayers(const TextureArray& from) const;

private:
    glm::ivec2 size_;
    int layers_;
};

/// Colour and depth to draw into.
class Target {
public:
    Target(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size_; }
    void Bind() const;
    /// Copies the colour to a framebuffer (0 is the window's), resolving its samples.
    void CopyTo(GLuint framebuffer, glm::ivec2 corner = {0, 0}) const;
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer_); }

private:
    glm::ivec2 size_;
    Framebuffer framebuffer_;
    Renderbuffer color_, depth_;
};

class Program {
public:
    /// Both sources follow the version line and `prelude`. Throws if they do not build.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    /// Makes it current, and sets its uniform `viewProjection`.
    void Use(const Mat4& viewProjection) const;
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_ = glCreateProgram();
};

struct Attribute {
    int components;
    std::size_t offset;
    GLenum type = GL_FLOAT;  // integers are normalised, half floats are not
};

/// Feeds consecutive locations from the bound array buffer, a step for each vertex or for each instance.
void SetAttributes(int firstLocation, std::size_t stride, std::initializer_list<Attribute> attributes,
                   bool perInstance = false);

template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace lanehop::gl
