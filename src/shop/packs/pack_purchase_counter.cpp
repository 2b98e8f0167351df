/*
 * Keeps one saved record, a level and the number of banner purchases made at it, plus the day of
 * doubled gold. BuyRandomPack updates the record, and ConditionShowPopup reads it together with
 * the losing streak.
 */
#include "shop/packs/pack_purchase_counter.h"

#include "engine/base/log.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "player/config/game_context.h"
#include "toolkit/time/wrapper_time.h"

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
    // The unreadable text stays stored until the next SetBuyCount replaces it.
    return fresh;
}

void StarterPackManager::SetBuyCount(const StarterPackCheckBuyPack& record) { Prefs::SetString(kKey, ToJson(record)); }

void StarterPackManager::BuyRandomPack() {
    StarterPackCheckBuyPack record = GetBuyCount();
    const int level = GameContext::LevelCurrent();
    // At level 12, {12, 2} becomes {12, 3}; at level 13 it becomes {13, 1}, as only the latest
    // level is kept.
    record =
        record.level == level ? StarterPackCheckBuyPack{level, record.count + 1} : StarterPackCheckBuyPack{level, 1};
    SetBuyCount(record);
}

void StarterPackManager::SetDayX2Gold() { Prefs::SetInt(kKeyX2Gold, WrapperTime::CurrentDay()); }

int StarterPackManager::GetDayX2Gold() { return Prefs::GetInt(kKeyX2Gold); }

bool StarterPackManager::IsX2GoldDay() { return GetDayX2Gold() >= WrapperTime::CurrentDay(); }

bool StarterPackManager::ConditionShowPopup() {
    const int streak = GameContext::WrapperLevel().Data().streak;
    // Streaks of -2 and -4 pass here; -1, 0 and wins go on to the purchase test.
    if (streak < 0 && streak % 2 == 0) return true;
    const StarterPackCheckBuyPack bought = GetBuyCount();
    Log::Info("Last level buy: {}", bought.level);
    Log::Info("Buy times: {}", bought.count);
    // A record of {5, 0} passes from level 15 on, while {5, 1} fails at any level.
    return GameContext::LevelCurrent() - bought.level >= kLevelsWithoutPurchase && bought.count == 0;
}

}  // namespace lanehop
