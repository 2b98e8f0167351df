/*
 * Maps a tone to its outline colour and to the name of its art, as "ribbon" in Grey gives
 * kit/ribbon_grey.
 */
#include "toolkit/kit/tone.h"

#include <fmt/format.h>

namespace lanehop::kit {
namespace {

// Indexed by Tone, so the rows must keep the order of that enum, and a new tone needs a row here.
constexpr struct {
    std::string_view name;
    Color edge;
} kTones[] = {
    {"green", Rgb(0x14560F)}, {"orange", Rgb(0x7E3603)}, {"red", Rgb(0x6B0C1F)},
    {"blue", Rgb(0x12327E)},  {"purple", Rgb(0x3C1273)}, {"grey", Rgb(0x474E61)},
};

}  // namespace

Color EdgeOf(Tone tone) { return kTones[tone].edge; }

Sprite Toned(std::string_view piece, Tone tone) { return Sprite(fmt::format("kit/{}_{}", piece, kTones[tone].name)); }

}  // namespace lanehop::kit
