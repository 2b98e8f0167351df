// Fits the roads and the cameras around whatever stands on the board.
#pragma once

#include "core/board/board_anchors.h"
#include "core/game/manager.h"
#include "engine/render/camera.h"

namespace lanehop {

class Manager_SizeField : public Component, public IManager {
public:
    Manager_SizeField(const BoardAnchors& anchors, lanehop::Camera& board, lanehop::Camera& highlight);

    /// Measures the board, moves the walls around it, and sizes and slides both cameras so that it fills the bottom
    /// of the view and the station shows whole above it, clear of the interface at the top and the bottom of the
    /// screen. Takes a frame.
    Routine LoadSizeMap();
    /// The x of the side walls, the z of the bottom wall, and the size of the board camera alone.
    void SetSize(float leftPosition, float rightPosition, float bottomPosition, float cameraOrthographicSize);
    void EnableBound(bool enable);

    lanehop::Camera& Camera;
    /// Sees what is moved TUTORIAL_DISTANCE down the board, and draws it above the dimmed screen. Off at first.
    lanehop::Camera& Camera_Tut;

private:
    void SlideCameras(float alongZ);

    BoardAnchors anchors_;
};

}  // namespace lanehop
