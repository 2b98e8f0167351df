/*
 * Saves the rendered scene as a PNG in the build tree, which it finds from the running program's
 * path, whatever the working directory.
 */
#include "support/picture.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/render/renderer.h"

namespace lanehop {

Picture SaveShot(std::string_view name) {
    // Test programs are in build/PRESET/tests.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    Picture picture = Renderer::Capture();
    picture.SavePng(build / "shots" / fmt::format("{}.png", name));
    return picture;
}

}  // namespace lanehop
