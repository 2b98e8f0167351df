#include "events/bots/bot_names.h"

namespace lanehop::BotNames {

std::span<const std::string_view> All() {
    static constexpr std::string_view kNames[] = {
        "Ava Rose", "Ben Carter", "Chloe",  "Dmitri", "Elena M", "Felix",  "Grace Lee", "Hiro",   "Isla",   "Jonas K",
        "Kira",     "Leo Park",   "Maya",   "Noah B", "Olivia",  "Pablo",  "Quinn",     "Rosa",   "Sami",   "Tara J",
        "Umar",     "Vera",       "Wes",    "Xena",   "Yusuf",   "Zoe",    "Anya",      "Bruno",  "Camila", "Diego",
        "Emma W",   "Finn",       "Gwen",   "Hugo",   "Ines",    "Jack T", "Kofi",      "Lena",   "Milo",   "Nadia",
        "Oscar",    "Priya",      "Rafael", "Sofia",  "Theo",    "Uma",    "Viktor",    "Willow", "Yara",   "Zack",
    };
    return kNames;
}

}  // namespace lanehop::BotNames
