#include "backend/game/game_server.h"

#include <algorithm>
#include <map>
#include <set>

#include "backend/game/leaderboard.h"
#include "backend/game/levels.h"
#include "backend/game/live_events.h"
#include "backend/game/packs.h"
#include "backend/game/record_rules.h"

namespace lanehop::backend {
namespace {

constexpr int kAckOnReceipt = 1, kAckAfterHandling = 2;  // values of a message's "r"
constexpr int kNewSession = 0, kLoginOk = 0;
constexpr int kNoUpdate = 0, kUpdateFromServer = 2, kNewAccount = 3;
constexpr std::size_t kLongestId = 256;

std::string IdOf(const Json& message, const char* key) {
    std::string id = TextOf(message, key);
    Require(!id.empty() && id.size() <= kLongestId, "no usable id");
    return id;
}

const RecordKind& KindNamed(std::string_view name) {
    const auto kind = std::ranges::find(kRecordKinds, name, &RecordKind::name);
    Require(kind != std::end(kRecordKinds), "no such kind of record");
    return *kind;
}

/// What a player's companion starts with: no losses, no charges, no pause.
Json NewCompanion() {
    return {{"sequence", 0}, {"nextTimeOpen", 0},           {"nextLevelOpen", 0},
            {"countBuy", 0}, {"lose", Json::array({0, 0})}, {"active", {{"Full3Slot", 0}, {"FreeRevive", 0}}}};
}

/// Sets the fields that only the server may set, whatever the client had in them.
void Stamp(Json& record, std::string_view kind, const Account& account, std::int64_t now) {
    // A pack's purchases count for the day on which they reached us.
    if (KindNamed(kind).isPack) record["day"] = now / kSecondsPerDay;
    if (kind == "userInfo") record["code"] = account.code;
    if (kind == "levelData") {
        record["dayCreateAccount"] = account.created / kSecondsPerDay;
        record["lastTimeOffline"] = account.lastOffline;
    }
}

}  // namespace

void GameServer::RequestPreview(std::string levelText) {
    wantedPreview_ = std::move(levelText);
    for (Session* session : sessions_) session->SendPreviewRequest();
}

void GameServer::OnDatagram(std::string_view datagram) {
    constexpr std::string_view kAnnouncement = "v_cs_udp_init:";
    Require(datagram.starts_with(kAnnouncement), "unknown event");
    datagram.remove_prefix(kAnnouncement.size());
    const std::string id(datagram.substr(0, datagram.find(':')));
    Require(id.size() < datagram.size() && Parse(datagram.substr(id.size() + 1)).is_object(), "no message");
    Require(!id.empty() && std::ranges::count(sessions_, id, &Session::id_) > 0, "no such session");
    udpSessions_.insert(id);
}

Session::Session(GameServer& server, Emit emit) : server_(server), store_(server.store_), emit_(std::move(emit)) {
    server_.sessions_.push_back(this);
}

Session::~Session() {
    server_.sessions_.remove(this);
    try {
        if (!device_.empty()) store_.SetLastOffline(device_, NowSeconds());
    } catch (const std::exception& failure) {
        server_.options_.log(failure.what());
    }
}

void Session::OnMessage(const std::string& event, const Json& message) {
    Require(message.is_object(), "not an object");
    if (event == "cs_system_time") return Answer(message, std::to_string(server_.options_.clock()));

    const int ack = message.contains("r") ? IntOf(message, "r") : 0;
    if (ack == kAckOnReceipt) Answer(message);
    Handle(event, message);
    if (ack == kAckAfterHandling) Answer(message);
}

void Session::Handle(const std::string& event, const Json& message) {
    static const std::map<std::string_view, void (Session::*)(const Json&)> kHandlers = {
        {"v_cs_init_session", &Session::OnInit},
        {"v_ping", &Session::OnPing},
        {"cs_login", &Session::OnLogin},
        {"cs_check_all_levels", &Session::OnCheckLevels},
        {"CSGetLevelElo", &Session::OnGetLevelElo},
        {"cs_level_preview_rsp", &Session::OnPreview},
        {"CSRequireSuperVIPPack", &Session::OnRequireSuperVipPack},
        {"CSCompanion", &Session::OnCompanion},
        {"CSPlayerLeaderboard", &Session::OnPlayerLeaderboard},
        // Expected, but nothing follows from them here.
        {"CSUpdateElo", nullptr},
        {"cs_sc_response", nullptr},
    };
    for (const RecordKind& kind : kRecordKinds)
        if (event == kind.updateEvent) return OnUpdate(kind, message);
    for (const LiveEvent& live : LiveEvents())
        if (live.requestEvent && event == live.requestEvent) return SendLiveEvent(live);

    const auto handler = kHandlers.find(event);
    Require(handler != kHandlers.end(), "unknown event");
    if (handler->second) (this->*handler->second)(message);
}

void Session::OnInit(const Json& message) {
    id_ = IdOf(message, "sessionId");
    Send("v_sc_init_session", {{"state", kNewSession}});
}

void Session::OnLogin(const Json& message) {
    const std::string device = IdOf(message, "device_id");
    const std::optional<Account> known = store_.FindAccount(device);
    const Account account = known ? *known : store_.CreateAccount(device, NowSeconds());
    device_ = device;
    ++server_.loginCount_;

    int status = kNewAccount;
    if (known) status = account.sequence > 0 ? kUpdateFromServer : kNoUpdate;
    Send("sc_login", {{"login_status", kLoginOk}, {"update_status", status}, {"error_message", ""}});
    if (!known) Send("sc_new_account", {{"code", account.code}, {"token", ""}, {"countryCode", ""}});
    SendRecords(account);
    SendPreviewRequest();
}

// Never answered with the record: a client saves and sends whatever it is synced with, so an echo would not end.
// A record that breaks its rules is refused like any other malformed message, and what was kept stands.
void Session::OnUpdate(const RecordKind& kind, const Json& message) {
    Require(!device_.empty(), "not logged in");
    Json record = message.at(kind.updateField);
    CheckRecord(kind.name, record);
    if (kind.order == RecordKind::Order::SharedSequence)
        Require(IntOf(message, "sequence") >= 0 && IntOf(message, "sequence") <= kMostSequence,
                "the sequence is not within 0..1000000000");
    std::pair<int, int> reached{0, 0};  // the current level before and after, of a progress update

    // A client that has lost its records may send its blank ones before ours reach it. Those must not win.
    store_.Transaction([&] {
        const Account account = store_.FindAccount(device_).value();
        const Json held = HeldRecord(kind);
        switch (kind.order) {
            case RecordKind::Order::SharedSequence:
                if (IntOf(message, "sequence") < account.sequence) return;
                store_.SetSequence(device_, IntOf(message, "sequence"));
                break;
            case RecordKind::Order::OwnSequence:
                if (IntOf(record, "sequence") < (held.is_null() ? 0 : IntOf(held, "sequence"))) return;
                break;
            case RecordKind::Order::UserCode:
                if (IntOf(record, "code") == 0 && !held.is_null()) return;
                break;
        }
        // A live event's update of a run that is not the one held is from before it, and must not win either.
        if (IsLiveEvent(kind) && !SameRun(held, record)) return;
        Stamp(record, kind.name, account, NowSeconds());
        store_.PutRecord(device_, kind.name, Dump(record));
        if (std::string_view(kind.name) == "levelData") reached = {LevelOf(held), LevelOf(record)};
    });
    // The events that start at a level start when the player first gets there.
    for (const LiveEvent& live : LiveEvents())
        for (int level : StartLevels(live, server_.options_.abFile))
            if (reached.first < level && level <= reached.second) {
                SendLiveEvent(live);
                break;
            }
}

// The companion is started once; a later request hands back the record as the player left it.
void Session::OnCompanion(const Json&) {
    Require(!device_.empty(), "not logged in");
    const RecordKind& kind = KindNamed("companion");
    Json record = HeldRecord(kind);
    if (record.is_null()) {
        record = NewCompanion();
        store_.PutRecord(device_, kind.name, Dump(record));
    }
    Send(kind.loginEvent, {{kind.loginField, std::move(record)}});
}

// Every account as its progress and profile stand, among the filler players; the asker's own row is always there.
void Session::OnPlayerLeaderboard(const Json& message) {
    Require(!device_.empty(), "not logged in");
    ++server_.leaderboardQuestions_;
    const bool local = IntOf(message, "local") != 0;
    std::vector<LeaderboardPlayer> players = FillerPlayers(server_.options_.leaderboardFile, server_.options_.log);
    std::int64_t asker = 0;
    for (const std::string& device : store_.Devices()) {
        const Account account = store_.FindAccount(device).value();
        if (device == device_) asker = account.code;
        LeaderboardPlayer player{.code = account.code};
        if (const auto progress = store_.Record(device, "levelData"))
            player.level = std::max(1, LevelOf(Json::parse(*progress)));
        if (const auto text = store_.Record(device, "userInfo")) {
            const Json profile = Json::parse(*text);
            if (profile.contains("displayName") && profile["displayName"].is_string())
                player.name = profile["displayName"].get<std::string>();
            if (profile.contains("avatar_id") && profile["avatar_id"].is_number_integer())
                player.avatar = std::clamp(profile["avatar_id"].get<int>(), 0, 11);
        }
        players.push_back(std::move(player));
    }
    Json rows = LeaderboardRows(std::move(players), asker, local);
    if (local)
        Send("SCPlayerLocalLeaderboard", {{"playerLocalLeaderboard", std::move(rows)}});
    else
        Send("SCPlayerLeaderboard", {{"playerWorldLeaderboard", std::move(rows)}});
}

void Session::OnCheckLevels(const Json& message) {
    if (auto update = LevelsUpdate(message, server_.options_.levelsFolder, store_))
        Send("sc_update_all_levels", std::move(*update));
}

void Session::OnGetLevelElo(const Json& message) { Send("SCLevelElo", LevelRatings(IntOf(message, "levelCurrent"))); }

void Session::OnPreview(const Json& message) {
    Require(!device_.empty(), "not logged in");
    const Json& image = message.at("image");
    const auto isByte = [](const Json& value) { return value.is_number_unsigned() && value <= 255u; };
    Require(image.is_array() && !image.empty() && std::all_of(image.begin(), image.end(), isByte), "no picture");
    store_.AddPreview({TextOf(message, "level_data"), image.get<std::vector<std::uint8_t>>()});
    server_.wantedPreview_.reset();
}

// The pack is put on offer once; a later request hands back the record as the player left it.
void Session::OnRequireSuperVipPack(const Json&) {
    Require(!device_.empty(), "not logged in");
    const RecordKind& kind = *std::ranges::find_if(
        kRecordKinds, [](const RecordKind& each) { return std::string_view(each.name) == "superVipPack"; });
    Json record = HeldRecord(kind);
    if (record.is_null()) {
        record = {{"id", 1}, {"sequence", 0}, {"endTime", 0}, {"buyCount", Json::array({0, 0, 0})}};
        store_.PutRecord(device_, kind.name, Dump(record));
    }
    Send(kind.loginEvent, {{kind.loginField, std::move(record)}});
}

void Session::Send(std::string_view event, Json fields) {
    fields.emplace("_id", nullptr);
    fields["seq"] = ++seq_;
    fields["r"] = 0;
    emit_(event, std::move(fields));
}

void Session::Answer(const Json& request, const std::string& text) {
    Send("cs_sc_response", {{"_id", TextOf(request, "_id")}, {"success", true}, {"code", ""}, {"message", text}});
}

void Session::SendRecords(const Account& account) {
    Json clientData = {{"sequence", account.sequence}};
    for (const RecordKind& kind : kRecordKinds) {
        if (kind.loginEvent) continue;
        Json& record = clientData[kind.loginField] = HeldRecord(kind);
        // A new player needs the account's day at once. At sequence 0 no client adopts the otherwise blank record,
        // which still carries what every progress record must.
        if (record.is_null() && account.sequence == 0 && std::string_view(kind.name) == "levelData")
            record = {{"currentLevel", 1}, {"gold", 0}, {"boosterFreeUsageTimeByName", Json::object()}};
        if (!record.is_null() || account.sequence == 0) Stamp(record, kind.name, account, NowSeconds());
    }
    // Even a player with no profile yet gets one: it is the only way to learn the user code.
    clientData["userInfo"].update({{"code", account.code}, {"lastTimeLogin", NowSeconds()}});
    Send("sc_update_all_data", {{"clientData", std::move(clientData)}});

    // A live event whose run is over has a new one by now, and one handed over at every login is made if need be;
    // that one goes only to players who have reached its level, whatever is held.
    const int level = LevelOf(HeldRecord(KindNamed("levelData")));
    std::set<std::string_view> notYet;
    for (const LiveEvent& live : LiveEvents()) {
        const bool everyLogin = live.loginFrom != LiveEvent::kOnlyHeld;
        if (everyLogin && level < live.loginFrom) {
            notYet.insert(live.kind);
        } else if (everyLogin || !HeldRecord(KindNamed(live.kind)).is_null()) {
            HeldOrNewRun(live);
        }
    }
    for (const RecordKind& kind : kRecordKinds) {
        if (!kind.loginEvent || kind.isPack || kind.season || notYet.contains(kind.name)) continue;
        if (const Json record = HeldRecord(kind); !record.is_null()) Send(kind.loginEvent, {{kind.loginField, record}});
    }
    SendPacks();
}

// The packs on offer: each as the server now defines it, with what the player's updates have told us of its purchases.
// Those of a daily pack count for the day; one whose purchases of the day have reached its limit is not on sale until
// the next.
// A seasonal one is on sale only while its season is open, and so is a sale whose packs the game defines.
void Session::SendPacks() {
    const std::map<std::string, PackDefinition> packs =
        PackDefinitions(server_.options_.packsFile, server_.options_.log);
    const Calendar calendar = Calendar::Read(server_.options_.calendarFile, server_.options_.log);
    const std::int64_t now = NowSeconds(), today = now / kSecondsPerDay;
    for (const RecordKind& kind : kRecordKinds) {
        const std::optional<SeasonWindow> season =
            kind.season ? calendar.Open(kind.season, now) : std::optional<SeasonWindow>();
        if (kind.season && !season) continue;
        if (!kind.isPack) {
            if (season) Send(kind.loginEvent, {{kind.loginField, SaleForPlayer(HeldRecord(kind), *season, today)}});
            continue;
        }
        const auto definition = packs.find(kind.name);
        if (definition == packs.end()) continue;
        if (auto pack = PackForPlayer(definition->second, HeldRecord(kind), today, season))
            Send(kind.loginEvent, {{kind.loginField, std::move(*pack)}});
    }
}

Json Session::HeldOrNewRun(const LiveEvent& live) {
    const RecordKind& kind = KindNamed(live.kind);
    Json record;
    store_.Transaction([&] {
        const Account account = store_.FindAccount(device_).value();
        bool made = false;
        record = RunFor(live, HeldRecord(kind), static_cast<int>(account.code), NowSeconds(), made);
        if (made) store_.PutRecord(device_, kind.name, Dump(record));
    });
    return record;
}

// The stored copy as it stands, made first if need be.
void Session::SendLiveEvent(const LiveEvent& live) {
    Require(!device_.empty(), "not logged in");
    const RecordKind& kind = KindNamed(live.kind);
    Send(kind.loginEvent, {{kind.loginField, HeldOrNewRun(live)}});
}

bool Session::IsLiveEvent(const RecordKind& kind) {
    const std::span<const LiveEvent> events = LiveEvents();
    return std::ranges::find(events, std::string_view(kind.name), &LiveEvent::kind) != events.end();
}

int Session::LevelOf(const Json& progress) {
    return progress.is_object() && progress.contains("currentLevel") && progress["currentLevel"].is_number_integer()
               ? progress["currentLevel"].get<int>()
               : 0;
}

void Session::SendPreviewRequest() {
    if (!device_.empty() && server_.wantedPreview_)
        Send("sc_get_level_preview", {{"level_data", *server_.wantedPreview_}});
}

Json Session::HeldRecord(const RecordKind& kind) const {
    const std::optional<std::string> text = store_.Record(device_, kind.name);
    return text ? Json::parse(*text) : Json();
}

}  // namespace lanehop::backend
