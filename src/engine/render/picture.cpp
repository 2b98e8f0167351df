/*
 * Holds premultiplied RGBA pixels and moves them between SDL surfaces, PNG files and JPEG bytes.
 * Surfaces coming in are converted to one format, copied and premultiplied; on the way out a
 * temporary surface borrows the picture's own memory, so nothing is copied before encoding.
 * Resizing and cropping return new pictures and leave the source alone.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/sdl_image.h"

namespace lanehop {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shares the picture's pixels.
SurfacePtr AsSurface(const Picture& picture) {
    // SDL does not free pixels handed to it this way, so the picture must outlive the surface. The
    // cast is there because SDL takes a mutable pointer.
    constexpr int kPixelBytes = sizeof(Picture::Pixel);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Picture::Pixel*>(picture.pixels.data()), picture.width,
                                               picture.height, 8 * kPixelBytes, picture.width * kPixelBytes,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Resamples the rows to a new length and lays them down as columns, so that two calls resize both ways.
Picture ResizeRowsAndTranspose(const Picture& from, int length) {
    Picture to(from.height, length);
    // Source pixels per new one. Going from 3 to 2 the span is 1.5: the first new pixel takes all
    // of pixel 0 and half of pixel 1, and the sum is divided by 1.5.
    const float span = static_cast<float>(from.width) / length;
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < length; ++x) {
            // The cap keeps a rounding error in the product from reading past the row.
            const float begin = x * span, end = std::min<float>(begin + span, from.width);
            Vec4 sum(0);
            for (int i = static_cast<int>(begin); i < end; ++i)
                sum += Vec4(from.At(i, y)) * (std::min<float>(i + 1, end) - std::max<float>(i, begin));
            // Conversion to bytes cuts off the fraction, so adding a half rounds to nearest.
            to.At(y, x) = glm::min(sum / span + 0.5f, 255.f);
        }
    }
    return to;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(this->width * this->height, fill) {}

Picture Picture::Resized(int newWidth, int newHeight) const {
    return ResizeRowsAndTranspose(ResizeRowsAndTranspose(*this, newWidth), newHeight);
}

Picture Picture::Cropped(int x, int y, int newWidth, int newHeight) const {
    Picture part(newWidth, newHeight);
    // Visits only the overlap; the rest keeps the clear fill. With x = -2 and a new width of 5,
    // source columns 0 to 2 land in columns 2 to 4.
    for (int row = std::max(y, 0); row < std::min(y + newHeight, height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + newWidth, width); ++column)
            part.At(column - x, row - y) = At(column, row);
    return part;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // A bare file name has no parent, so there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const SurfacePtr surface = AsSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

std::vector<std::uint8_t> Picture::ToJpeg(int quality) const {
    constexpr std::size_t kHeaderRoom = 4096;
    // Twice the raw size plus a fixed reserve for headers: 100x50 pixels get 44096 bytes.
    std::vector<std::uint8_t> bytes(pixels.size() * sizeof(Pixel) * 2 + kHeaderRoom);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const SurfacePtr surface = AsSurface(*this);
    // The 0 leaves the stream open, since its position is still needed below to tell how many
    // bytes were written.
    if (pixels.empty() || !surface || IMG_SaveJPG_RW(surface.get(), out.get(), 0, quality) != 0)
        throw std::runtime_error(fmt::format("cannot make a JPEG of {}x{} pixels", width, height));
    return {bytes.begin(), bytes.begin() + SDL_RWtell(out.get())};
}

Picture TakePicture(SDL_Surface* surface) {
    // Takes ownership, so the surface is freed on every way out, including a failed conversion.
    // Null or failure gives an empty picture.
    const SurfacePtr given(surface, SDL_FreeSurface);
    if (!given) return {};
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};

    Picture picture(rgba->w, rgba->h);
    // Goes row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.At(0, y), static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch,
                    picture.width * sizeof(Picture::Pixel));
    // Adding 127 before the division rounds to nearest: 200 at alpha 128 becomes 25727 / 255 =
    // 100. Opaque pixels would not change, so they are skipped.
    for (Picture::Pixel& pixel : picture.pixels)
        if (pixel.a != 255) pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
    return picture;
}

}  // namespace lanehop
