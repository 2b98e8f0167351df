/*
 * Keeps the bots' display names in one constant table and hands out views of it without copying:
 * the leading part for events in general, the whole for the bus race.
 */
#include "events/bots/bot_names.h"

namespace lanehop::BotNames {
namespace {

constexpr std::string_view kNames[] = {
    "Ava Rose",
    "Ben Carter",
    "Chloe",
    "Dmitri",
    "Elena M",
    "Felix",
    "Grace Lee",
    "Hiro",
    "Isla",
    "Jonas K",
    "Kira",
    "Leo Park",
    "Maya",
    "Noah B",
    "Olivia",
    "Pablo",
    "Quinn",
    "Rosa",
    "Sami",
    "Tara J",
    "Umar",
    "Vera",
    "Wes",
    "Xena",
    "Yusuf",
    "Zoe",
    "Anya",
    "Bruno",
    "Camila",
    "Diego",
    "Emma W",
    "Finn",
    "Gwen",
    "Hugo",
    "Ines",
    "Jack T",
    "Kofi",
    "Lena",
    "Milo",
    "Nadia",
    "Oscar",
    "Priya",
    "Rafael",
    "Sofia",
    "Theo",
    "Uma",
    "Viktor",
    "Willow",
    "Yara",
    "Zack",
    // The bus race's drivers besides.
    "Aiko",
    "Bea Lopez",
    "Cyrus",
    "Dara",
    "Eli Moss",
    "Fatima",
    "Gus",
    "Hana",
    "Ivo",
};
// The length of the shared part above the bus race's own names. A name added to or taken from that
// part changes this number too.
constexpr std::size_t kEveryEvent = 50;

}  // namespace

std::span<const std::string_view> All() { return std::span(kNames).first(kEveryEvent); }

std::span<const std::string_view> ForBusRace() { return kNames; }

}  // namespace lanehop::BotNames
