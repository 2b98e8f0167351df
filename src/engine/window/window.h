// The game's window on the desktop. There is at most one; the driver and the tests have none.
//
//     Window window("Lane Hop");
//     window.Run();
//     Application::ShutDown();
#pragma once

#include <memory>
#include <string>

namespace lanehop {

class Window {
public:
    /// Opens a resizable portrait window that fits the desktop, and sets the Screen's size and refresh rate.
    /// With no display or no GL it throws a std::runtime_error of one line, fit to show.
    explicit Window(const std::string& title);
    ~Window();

    /// Feeds input, runs frames and draws them until the application quits, as closing the window, SIGTERM and SIGINT
    /// make it, or until that many frames have been shown (0 for no end). While minimised or hidden the application is
    /// paused and nothing is drawn.
    void Run(int frames = 0);

private:
    class Desktop;
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace lanehop
