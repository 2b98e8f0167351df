// What the fuzz targets share: the game, headless, on a virtual clock and in a data folder of its own, started once
// per process. A target that changes the player's records puts everything back with Reinstall between inputs, so
// that each input acts alone and a failing one fails again when it is replayed by itself.
//
// A target is `extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)`. With the `fuzz`
// preset it links libFuzzer; in the other builds replay.cpp feeds it the files named on its command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop::fuzz {

/// Boots as the game does, with every feature wired but without a server, the SDK or the ads' runner, and stops at no
/// scene. LLVMFuzzerInitialize calls it. An exception caught by a guard anywhere in the game aborts the process, for
/// the fuzzer to report it.
void StartGame();
/// A fresh install: an empty store, no features, no scene, the clock at its start. The wiring stays.
void Reinstall();
/// The feature objects that start-up makes once the records are loaded.
void CreateFeatures();
/// Frames of a sixtieth of a second.
void RunFrames(int frames);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
/// The packets of a payload, split at the record separator that Engine.IO puts between them.
inline std::vector<std::string> Packets(std::string_view payload) {
    std::vector<std::string> packets;
    for (std::size_t end; (end = payload.find('\x1e')) != payload.npos; payload.remove_prefix(end + 1))
        packets.emplace_back(payload.substr(0, end));
    packets.emplace_back(payload);
    return packets;
}

}  // namespace lanehop::fuzz
