// The least that this machine's GL takes to draw a frame of so many triangles: one sphere in two calls, with a shader
// that only places its vertices and colours them, into a multisampled target of the game's size, resolved as the
// game's frame is, and waited for. scripts/bench prints the game's frame against it.
//
//     lanehop-floor --triangles 45000 --frames 600
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <CLI/CLI.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <sys/resource.h>

#include "engine/render/gl/context.h"
#include "engine/render/gl/objects.h"

namespace lanehop {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(position, 1);
    color = vec4(position * 0.5 + 0.5, 1);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

/// Frames drawn before the timing starts, while the shaders are compiled and the buffers settle.
constexpr int kWarmUpFrames = 30;

struct Sphere {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};

/// A unit sphere of bands and sides, with its triangle list cut to exactly `triangles`.
Sphere MakeSphere(int triangles) {
    const int sides = std::max(8, static_cast<int>(std::ceil(std::sqrt(triangles))));
    const int bands = std::max(2, (triangles + 2 * sides - 1) / (2 * sides) + 1);
    Sphere sphere;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = glm::pi<float>() * (static_cast<float>(band) / bands - 0.5f);
        for (int side = 0; side <= sides; ++side) {
            const float longitude = glm::two_pi<float>() * static_cast<float>(side) / sides;
            sphere.positions.emplace_back(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                          std::cos(latitude) * std::sin(longitude));
        }
    }
    const auto at = [&](int band, int side) { return static_cast<std::uint32_t>(band * (sides + 1) + side); };
    for (int band = 0; band < bands; ++band)
        for (int side = 0; side < sides; ++side)
            sphere.indices.insert(sphere.indices.end(), {at(band, side), at(band + 1, side), at(band + 1, side + 1),
                                                         at(band, side), at(band + 1, side + 1), at(band, side + 1)});
    sphere.indices.resize(static_cast<std::size_t>(triangles) * 3);
    return sphere;
}

/// The processor time that all of the process's threads have taken so far, the rasteriser's included.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

int Run(int triangles, int frames, glm::ivec2 size, int samples) {
    gl::Video video(gl::Video::Kind::Offscreen);
    gl::Context context("", {1, 1}, 0);
    const gl::Target multisampled(size, samples), frame(size, 1);
    const gl::Program program(kVertexShader, kFragmentShader);
    const Sphere sphere = MakeSphere(triangles);

    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, vertices, sphere.positions, GL_STATIC_DRAW);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, sphere.indices, GL_STATIC_DRAW);
    gl::SetAttributes(0, sizeof(Vec3), {{3, 0}});

    // Stretched to touch all four sides of the frame, as the board fills it, and seen a little from above.
    const Mat4 viewProjection =
        glm::ortho(-1.f, 1.f, -1.f, 1.f, -2.f, 2.f) * glm::rotate(Mat4(1), glm::radians(24.f), Vec3(1, 0, 0));
    const auto firstHalf = static_cast<GLsizei>(sphere.indices.size() / 6 * 3);
    const auto secondHalf = static_cast<GLsizei>(sphere.indices.size()) - firstHalf;

    std::vector<double> milliseconds;
    double processor = 0;
    for (int i = 0; i < kWarmUpFrames + frames; ++i) {
        if (i == kWarmUpFrames) processor = ProcessorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        multisampled.Bind();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0.8f, 0.82f, 0.89f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use(viewProjection);
        glBindVertexArray(layout);
        glDrawElements(GL_TRIANGLES, firstHalf, GL_UNSIGNED_INT, nullptr);
        glDrawElements(GL_TRIANGLES, secondHalf, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstHalf * sizeof(std::uint32_t)));
        multisampled.CopyTo(frame);
        glFinish();
        if (i >= kWarmUpFrames)
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    processor = ProcessorMilliseconds() - processor;
    std::printf(R"({"frames":%d,"triangles":%d,"drawCalls":2,"frameMs":{"median":%.3f,"p99":%.3f},)"
                R"("processorMsPerFrame":%.3f})"
                "\n",
                frames, triangles, Percentile(milliseconds, 50), Percentile(milliseconds, 99), processor / frames);
    return 0;
}

}  // namespace
}  // namespace lanehop

int main(int argc, char** argv) {
    CLI::App app{"Times bare GL drawing one sphere of so many triangles, and prints the frame's median and p99."};
    int triangles = 45000, frames = 600, samples = 4;
    std::string size = "540x1170";
    app.add_option("--triangles", triangles, "triangles of the sphere")->check(CLI::Range(64, 10'000'000));
    app.add_option("--frames", frames, "frames timed")->check(CLI::Range(1, 1'000'000));
    app.add_option("--size", size, "WIDTHxHEIGHT in pixels");
    app.add_option("--samples", samples, "samples a pixel")->check(CLI::Range(1, 16));
    CLI11_PARSE(app, argc, argv);
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16 || width > 8192 ||
        height > 8192) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, such as 540x1170\n");
        return 2;
    }
    try {
        return lanehop::Run(triangles, frames, {width, height}, samples);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
