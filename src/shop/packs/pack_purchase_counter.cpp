#include "shop/packs/pack_purchase_counter.h"

#include "engine/base/log.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "player/config/game_context.h"

namespace lanehop {

StarterPackCheckBuyPack StarterPackManager::GetBuyCount() {
    const StarterPackCheckBuyPack fresh{GameContext::LevelCurrent(), 0};
    const std::string text = Prefs::GetString(kKey);
    if (text.empty()) {
        SetBuyCount(fresh);
        return fresh;
    }
    if (const auto stored = TryFromJson<StarterPackCheckBuyPack>(text)) return *stored;
    Log::Error("[StarterPackManager] The count of pack purchases cannot be read: {}", text);
    return fresh;
}

void StarterPackManager::SetBuyCount(const StarterPackCheckBuyPack& record) { Prefs::SetString(kKey, ToJson(record)); }

void StarterPackManager::BuyRandomPack() {
    StarterPackCheckBuyPack record = GetBuyCount();
    const int level = GameContext::LevelCurrent();
    record =
        record.level == level ? StarterPackCheckBuyPack{level, record.count + 1} : StarterPackCheckBuyPack{level, 1};
    SetBuyCount(record);
}

}  // namespace lanehop
