// Pixels in memory, and their way into PNG and JPEG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace lanehop {

struct Picture {
    /// Red, green, blue and alpha; premultiplied.
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row from the top left

    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel(0));

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Each new pixel is the mean of those it covers.
    Picture Resized(int newWidth, int newHeight) const;
    /// From the top left. What lies outside the picture comes out clear.
    Picture Cropped(int x, int y, int newWidth, int newHeight) const;

    /// Creates the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    /// `quality` is 1..100.
    std::vector<std::uint8_t> ToJpeg(int quality) const;
};

}  // namespace lanehop
