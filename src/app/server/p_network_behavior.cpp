/*
 * Keeps the game's clock right and opens each session with the server. With a link, a return to
 * the game leads through RefreshClock and GetSystemTime to OnSystemTime; without one, the device's
 * time is taken at once. A new session asks for the time and starts the login routine, which holds
 * back until the player's records are loaded. The level check comes later, when the login has been
 * accepted.
 */
#include "app/server/p_network_behavior.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "app/server/account_messages.h"
#include "core/level/level_messages.h"
#include "core/level/load_level_extensions.h"
#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/loop/application.h"
#include "platform/network.h"
#include "player/config/game_context.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr char kLastVersionKey[] = "LAST_VERSION";
constexpr int kTimeRequestSeconds = 10;
constexpr float kTimeAfterFocusSeconds = 0.5f;

// The whole text must be the number: "12a", an empty text and a value too large for the type all
// give none.
template <class Integer>
std::optional<Integer> WholeNumber(std::string_view text) {
    Integer number = 0;
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && rest == text.end() ? std::optional(number) : std::nullopt;
}

/// "1.2.3" is 123000.
std::optional<int> VersionNumber(std::string version) {
    std::erase_if(version, [](unsigned char c) { return !std::isdigit(c); });
    // Digits too many for an int give none, and LogIn then stops with an error instead of sending
    // a wrong number.
    return version.empty() ? std::nullopt : WholeNumber<int>(version + "000");
}

/// These compare as versions do: 1.10 is after 1.9.
std::vector<int> VersionParts(std::string version) {
    std::ranges::replace(version, '.', ' ');
    std::istringstream numbers(version);
    // Reading stops at the first part that is not a number, so "1.2b" gives 1, 2. A longer list
    // with the same beginning compares as greater: 1.2.0 is after 1.2.
    return {std::istream_iterator<int>(numbers), {}};
}

bool SetClock(std::int64_t milliseconds) {
    return GameDataCenter::GetOrCreate<WrapperTime>().OverrideTimeServer(milliseconds);
}

void GetSystemTimeByLocal() { SetClock(WallClock::NowMilliseconds()); }

/// A server's time that no clock shows is taken as none.
void OnSystemTime(const CSSCResponse& answer) {
    const auto milliseconds = WholeNumber<std::int64_t>(answer.message);
    // The tests run in this order because the number may be read only once it is known to exist.
    // Whichever fails, the device's time is used.
    if (!answer.success || !milliseconds || !SetClock(*milliseconds)) GetSystemTimeByLocal();
}

/// Where there is a server the device's time is not taken even for a moment: set ahead, it would refill the lives.
void CatchUpClock() {
    auto* link = dynamic_cast<PNetworkBehavior*>(NetMonobehavior::TryInstance());
    link ? link->RefreshClock() : GetSystemTimeByLocal();
}

}  // namespace

void WireClock() {
    GetSystemTimeByLocal();
    // The clock stands still while the game is in the background, and while the computer sleeps, of which only the
    // returning focus tells.
    Application::OnPause().Add([](bool paused) {
        if (!paused) CatchUpClock();
    });
    Application::OnFocus().Add([](bool focused) {
        if (focused) CatchUpClock();
    });
}

void PNetworkBehavior::OnInitializedSession() {
    GetSystemTime();
    // A session that opens while an earlier login still waits would otherwise send two.
    login_.Stop();
    login_ = StartRoutine(LogIn());
}

void PNetworkBehavior::RefreshClock() {
    // The end of a pause and the returning focus may come together; dropping the earlier wait
    // turns them into one request.
    clockRefresh_.Stop();
    clockRefresh_ = After(WaitSeconds(kTimeAfterFocusSeconds), [this] { GetSystemTime(); });
}

void PNetworkBehavior::GetSystemTime() {
    if (!IsSessionActive() || !Network::IsReachable()) return GetSystemTimeByLocal();
    CSSystemTime request;
    // If Send gives no future, nothing is hooked up and the clock keeps the time it has.
    if (const auto future = Send(request, VFuture::PROCESSED, kTimeRequestSeconds)) future->onResponse = OnSystemTime;
}

Routine PNetworkBehavior::LogIn() {
    co_await NextFrame();
    // The flag is never cleared, so only a session opened before the records are ready waits here.
    co_await WaitUntil([this] { return recordsReady_; });
    const std::optional<int> version = VersionNumber(Settings().version);
    if (!version) co_return Log::Error("Cannot log in as version \"{}\"", Settings().version);

    CSLogin login;
    login.device_id = GameContext::DeviceID();
    login.app_version_int = *version;
    login.Send();
}

void PNetworkBehavior::DoCheckLevel() {
    const std::string& version = Settings().version;
    const bool isFirstCheck = !Prefs::HasKey(kLastVersionKey);
    // Both facts are read before the stored version is overwritten below. After a step back from
    // 1.3 to 1.2 this is false, and 1.3 stays stored.
    const bool isUpdated = !isFirstCheck && VersionParts(version) > VersionParts(Prefs::GetString(kLastVersionKey));

    if (isFirstCheck || isUpdated) Prefs::SetString(kLastVersionKey, version);
    if (isFirstCheck || isUpdated || Prefs::GetInt(kLevelVersionKey) < GameContext::versionOfLevel)
        Prefs::SetInt(kLevelVersionKey, GameContext::versionOfLevel);
    if (isUpdated) LoadLevelExtensions::ClearServerLevel();
    // One frame later, hence after the downloaded levels have been cleared, so that the check is
    // made on what is left.
    After(NextFrame(), [] { CSCheckAllLevels().Send(); });
}

}  // namespace lanehop
