// Switches the interface's input off for as long as it is held.
//
//     Routine Chest::Open() {
//         const InputLock lock;  // input comes back however this routine ends
//         co_await lid_->Swing();
//     }
#pragma once

namespace lanehop {

/// While any is held no control reacts, and presses under way are cancelled. Keys and presses on the board still
/// arrive. A scene that loads ends every lock taken before it. Keep one in a std::optional to hold it across calls.
class InputLock {
public:
    InputLock();
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    static bool IsLocked();

private:
    int generation_;
};

}  // namespace lanehop
