/*
 * Script commands and readings for the embedded back end and for what the game knows from a
 * server. Commands reach it through Embedded or Running, which fail the script when there is none
 * or when it is stopped. Levels and the calendar are handed over as files in folders that
 * ServerLink names, while previews are asked of the running server directly. The back end's
 * readings give null where the commands would fail, so the state can be read in a run without one.
 */
#include "app/server/server_wiring.h"
#include "core/level/load_level_extensions.h"
#include "drive/server_link.h"
#include "drive/subjects/subjects.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop::drive {
namespace {

// For commands only, as it fails the script. The line after the check dereferences the pointer, so
// it relies on Fail not returning.
EmbeddedBackend& Embedded() {
    EmbeddedBackend* embedded = ServerLink::Instance().Embedded();
    if (!embedded) Fail("this needs --backend");
    return *embedded;
}

// Tells two failures apart: no embedded back end in this run, reported by Embedded, and one that
// is there but stopped.
backend::Backend& Running() {
    if (!Embedded().Running()) Fail("the back end is stopped");
    return *Embedded().Running();
}

void Stop(Driver&, const Words&) {
    Embedded().Stop();
    // The link catches up after the change on the server's side, never before it; RequestPreview
    // keeps the same order.
    ServerLink::Instance().CatchUp();
}

void Start(Driver&, const Words&) { Embedded().Start(); }

void ServeLevel(Driver&, const Words& arguments) {
    // Called for its check alone. It does not ask for a running server, since only a file is
    // written, so a level can be put in place while the back end is stopped.
    Embedded();
    // The name carries the number as ToCount reads it, so level 12 goes to "level 12.txt"; the
    // text is made for that same number.
    const auto file = ServerLink::LevelsFolder() / fmt::format("level {}.txt", ToCount(arguments[0]));
    if (!Files::Write(file, StoredLevelText(ToCount(arguments[0]), arguments[1])))
        Fail("cannot write {}", file.string());
}

void UseCalendar(Driver&, const Words& arguments) {
    // Only the check matters here too, and a stopped back end will do.
    Embedded();
    // As for level files: where the script runs, or else beside the journeys.
    std::filesystem::path file = std::filesystem::absolute(arguments[0]);
    if (!std::filesystem::exists(file))
        file = std::filesystem::canonical(Paths::Assets()) / "../tests/journeys" / arguments[0];
    // Takes the copy's error as a value, so that the failure can name the calendar file in the
    // script's own words.
    std::error_code failure;
    std::filesystem::copy_file(file, ServerLink::CalendarFile(), std::filesystem::copy_options::overwrite_existing,
                               failure);
    if (failure) Fail("cannot use {} as the calendar: {}", arguments[0], failure.message());
}

void RequestPreview(Driver&, const Words& arguments) {
    // A level that has no text is sent as an empty string; the command itself does not fail over
    // it.
    Running().RequestPreview(LoadLevelExtensions::GetTextLevel(ToCount(arguments[0])).value_or(""));
    ServerLink::Instance().CatchUp();
}

void SavePreview(Driver&, const Words& arguments) {
    // A copy of the list, so the picture written below does not depend on what the server does
    // with its own. The last entry is the one saved.
    const std::vector<backend::Preview> previews = Running().Previews();
    if (previews.empty()) Fail("the back end holds no preview");
    const std::string jpeg(previews.back().jpeg.begin(), previews.back().jpeg.end());
    // A JPEG begins with the bytes FF D8 FF. Only these are looked at, so a picture that is
    // damaged further on still passes; an empty one does not.
    if (!jpeg.starts_with("\xFF\xD8\xFF")) Fail("the preview is no JPEG");
    if (!Files::Write(std::filesystem::absolute(arguments[0]), jpeg)) Fail("cannot write {}", arguments[0]);
}

void LoseSaves(Driver& driver, const Words&) { driver.Restart(Driver::Ending::SavesLost); }

/// Null unless the embedded back end is running.
template <Json (*Read)(const backend::Backend&)>
Json FromBackend() {
    // Asks ServerLink itself and not Embedded(), because a reading has to give null where a
    // command would fail.
    EmbeddedBackend* embedded = ServerLink::Instance().Embedded();
    return embedded && embedded->Running() ? Read(*embedded->Running()) : Json();
}

Json Logins(const backend::Backend& server) { return server.LoginCount(); }
Json LeaderboardQuestions(const backend::Backend& server) { return server.LeaderboardQuestions(); }
Json Previews(const backend::Backend& server) { return server.Previews().size(); }

Json LoggedTables(const backend::Backend& server) {
    // A set, so a table appears once however many events it took, in alphabetical order: events
    // for b, a and b give a, b.
    std::set<std::string> tables;
    for (const backend::LoggedEvent& logged : server.Events()) tables.insert(logged.event);
    return ToJsonValue(tables);
}

}  // namespace

Subject ServerSubject() {
    return {
        .commands = {{"backend-stop", "stops the embedded back end", Stop},
                     {"backend-start", "starts it again, as a restart does too", Start},
                     {"backend-level N FILE", "has it offer that file as level N from the next login", ServeLevel},
                     {"backend-calendar FILE", "has it open the seasons of that file from the next login", UseCalendar},
                     {"backend-preview N", "has it ask for a picture of level N", RequestPreview},
                     {"save-preview FILE", "writes the last picture it was sent", SavePreview},
                     {"lose-saves", "restarts with no saved records, but the same device id", LoseSaves}},
        .state = {{"connected", [] { return Json(IsServerConnected()); }},
                  {"gameDay", [] { return Json(WrapperTime::CurrentDay()); }},
                  {"gameTime", [] { return Json(WrapperTime::CurrentSecond()); }},
                  {"userCode", [] { return Json(ClientData::UserInfo().code); }},
                  {"previewWanted", [] { return Json(GameContext::sendScreenShot()); }},
                  {"backendLogins", FromBackend<Logins>},
                  {"backendLeaderboardQuestions", FromBackend<LeaderboardQuestions>},
                  {"backendPreviews", FromBackend<Previews>},
                  {"backendTables", FromBackend<LoggedTables>}}};
}

}  // namespace lanehop::drive
