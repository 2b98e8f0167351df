/*
 * Draws hex digits from the system's random device and overwrites fixed positions to shape a GUID.
 */
#include "sdk/facts/random_id.h"

#include <random>

#include <fmt/format.h>

namespace lanehop {

std::string RandomHex(int digits) {
    thread_local std::random_device entropy;
    std::string text;
    while (std::ssize(text) < digits) text += fmt::format("{:08x}", entropy());
    // Each draw adds eight digits: 36 take five draws, and four are cut.
    text.resize(digits);
    return text;
}

std::string NewGuid() {
    std::string guid = RandomHex(36);
    guid[8] = guid[13] = guid[18] = guid[23] = '-';
    guid[14] = '4';
    guid[19] = "89ab"[guid[19] % 4];
    return guid;
}

}  // namespace lanehop
