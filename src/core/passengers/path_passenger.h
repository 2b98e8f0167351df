// Where passengers walk. The rules follow these paths and the station's scenery is built around them.
//
// Points are local to the level's PassengerStart: x runs right, y up the screen, and the lots lie below, at lower y.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace lanehop::PathPassenger {

/// Front first: passengers appear at the last point, their door, and board from the first.
using Path = std::span<const Vec2>;

/// Boarding passengers step down to this line, then follow it left or right to their vehicle.
inline constexpr float kKerbY = -2.75f;

inline constexpr Vec2 List1Door[] = {
    {-3.015f, -2.4f}, {-2.699f, -2.4f}, {-2.383f, -2.4f}, {-2.067f, -2.4f}, {-1.751f, -2.4f}, {-1.435f, -2.4f},
    {-1.119f, -2.4f}, {-0.803f, -2.4f}, {-0.487f, -2.4f}, {-0.171f, -2.4f}, {0.05f, -2.22f},  {0.05f, -1.92f},
    {0.05f, -1.62f},  {0.05f, -1.32f},  {0.05f, -1.02f},  {0.05f, -0.72f},  {0.05f, -0.42f},  {0.05f, -0.12f}};

// Two doors, version 0: mirrored lines that meet in the middle.
inline constexpr Vec2 List2DoorLeft[] = {{-2.335f, -2.465f}, {-2.635f, -2.465f}, {-2.935f, -2.465f}, {-3.235f, -2.465f},
                                         {-3.535f, -2.465f}, {-3.535f, -2.165f}, {-3.535f, -1.865f}, {-3.535f, -1.565f},
                                         {-3.535f, -1.265f}, {-3.235f, -1.265f}, {-2.935f, -1.265f}, {-2.935f, -0.965f},
                                         {-2.935f, -0.665f}, {-2.935f, -0.365f}};
inline constexpr Vec2 List2DoorRight[] = {{-1.6f, -2.465f}, {-1.3f, -2.465f}, {-1.f, -2.465f},  {-0.7f, -2.465f},
                                          {-0.4f, -2.465f}, {-0.4f, -2.165f}, {-0.4f, -1.865f}, {-0.4f, -1.565f},
                                          {-0.4f, -1.265f}, {-0.7f, -1.265f}, {-1.f, -1.265f},  {-1.f, -0.965f},
                                          {-1.f, -0.665f},  {-1.f, -0.365f}};

// Two doors, version 1: side by side along the one-door path, in the one-door station.
inline constexpr Vec2 List2DoorLeft_2[] = {{-3.19f, -2.f},    {-2.874f, -2.f},   {-2.558f, -2.f},   {-2.242f, -2.f},
                                           {-1.926f, -2.f},   {-1.61f, -2.f},    {-1.294f, -2.f},   {-0.978f, -2.f},
                                           {-0.662f, -2.f},   {-0.346f, -2.f},   {-0.125f, -1.85f}, {-0.125f, -1.55f},
                                           {-0.125f, -1.25f}, {-0.125f, -0.95f}, {-0.125f, -0.65f}, {-0.125f, -0.35f}};
inline constexpr Vec2 List2DoorRight_2[] = {
    {-2.92f, -2.63f},  {-2.604f, -2.63f}, {-2.288f, -2.63f}, {-1.972f, -2.63f}, {-1.656f, -2.63f}, {-1.34f, -2.63f},
    {-1.024f, -2.63f}, {-0.708f, -2.63f}, {-0.392f, -2.63f}, {-0.076f, -2.63f}, {0.145f, -2.45f},  {0.145f, -2.15f},
    {0.145f, -1.85f},  {0.145f, -1.55f},  {0.145f, -1.25f},  {0.145f, -0.95f},  {0.145f, -0.65f},  {0.145f, -0.35f}};

/// The path of door `index` out of `length` doors. Empty for a layout that does not exist.
constexpr Path Get(int index, int length, int version) {
    if (length == 1) return List1Door;
    if (length != 2) return {};
    if (index == 0 && version == 0) return List2DoorLeft;
    if (index == 1 && version == 0) return List2DoorRight;
    if (index == 0 && version == 1) return List2DoorLeft_2;
    if (index == 1 && version == 1) return List2DoorRight_2;
    return {};
}

constexpr Vec2 Door(Path path) { return path.back(); }

}  // namespace lanehop::PathPassenger
