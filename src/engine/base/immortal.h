// Process-wide state that is made on first use and never destroyed, so no order of destruction can bite at exit.
#pragma once

namespace lanehop {

template <class T>
T& Immortal() {
    static union Storage {
        Storage() : value() {}
        ~Storage() {}
        T value;
    } storage;
    return storage.value;
}

}  // namespace lanehop
