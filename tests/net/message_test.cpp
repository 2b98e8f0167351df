/*
 * Checks how messages become payloads on the way out and are read, limited in length and passed on
 * when they come in. Outgoing tests put a RecordingSession on the stack, which becomes the active
 * session, numbers each message and keeps its payload. Incoming ones go through FromJson or
 * through VClientManager, which must know a message type before it can read it.
 */
#include "net/message.h"

#include "net/recording_session.h"
#include "net/session/v_client_manager.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

// Has no event name of its own, so it is sent under the name of its type.
struct CSBare : CSMessage {};

struct CSGreeting : WithFields<CSGreeting, CSMessage> {
    std::string GetEvent() const override { return "cs_greeting"; }
    std::string name = "Mai";
};
// Boost.Describe reflects just the members listed here, so a new field has to be added to the list
// as well.
BOOST_DESCRIBE_STRUCT(CSGreeting, (VMessage), (name))

struct SCNote : WithFields<SCNote, SCMessage> {
    std::string GetEvent() const override { return "sc_note"; }
    void OnData() override {}
    std::string text;
    std::map<std::string, int> marks;
};
BOOST_DESCRIBE_STRUCT(SCNote, (VMessage), (text, marks))

struct SCLongNote : WithFields<SCLongNote, SCMessage> {
    std::string GetEvent() const override { return "sc_long_note"; }
    // Raises the limit for this one kind, so a text one character over the plain limit still
    // passes.
    std::size_t LongestText() const override { return 2 * kLongestPlainText; }
    void OnData() override {}
    std::string text;
};
BOOST_DESCRIBE_STRUCT(SCLongNote, (VMessage), (text))

TEST(Messages, FieldsLieFlatBehindTheEnvelope) {
    RecordingSession session;
    CSBare().Send();
    CSGreeting().Send();

    EXPECT_EQ(session.Sent("CSBare").at(0).Dump(), R"({"_id":null,"seq":1,"r":0})");
    EXPECT_EQ(session.Sent("cs_greeting").at(0).Dump(), R"({"_id":null,"seq":2,"r":0,"name":"Mai"})");
}

TEST(Messages, ASendWithNoSessionIsDroppedForGood) {
    { RecordingSession ended; }
    // The session of the block above has ended. Even with the flag set the message is not queued,
    // so the session made next finds nothing.
    CSBare().Send(true);

    RecordingSession session;
    EXPECT_TRUE(session.events.empty());
}

TEST(Messages, AnAnswerReachesWhoeverAwaitsIt) {
    Object awaiting;
    std::string heard;
    SocketClient::Instance().OnResponse.Add(
        awaiting.Bind([&](const CSSCResponse& answer) { heard = *answer._id + answer.message; }));

    // The code may be null, but the id must be there, because the listener dereferences it.
    FromJson<CSSCResponse>(R"({"_id":"a","success":true,"code":null,"message":"17"})").OnData();
    EXPECT_EQ(heard, "a17");
}

TEST(Messages, ATextLongerThanItsKindCarriesIsRefusedBeforeItIsRead) {
    VClientManager& messages = VClientManager::Instance();
    messages.Register<SCNote, SCLongNote>();
    // The two lengths sit on either side of the limit: exactly the limit is read, one more is
    // refused. The cases below apply this to map keys and to names of unknown fields as well as to
    // values.
    const std::string most(SCMessage::kLongestPlainText, 'x'), longer = most + 'x';
    const struct {
        const char* event;
        Json payload;
        bool read;
    } cases[] = {
        {"sc_note", Json::Object({{"text", most}}), true},
        {"sc_note", Json::Object({{"text", longer}}), false},
        {"sc_note", Json::Object({{"marks", Json::Object({{longer, 1}})}}), false},
        {"sc_note", Json::Object({{longer, 1}}), false},
        {"sc_long_note", Json::Object({{"text", longer}}), true},
    };
    for (const auto& c : cases) {
        if (c.read) {
            // Prints the size of the payload, as the text itself would flood the output.
            EXPECT_NO_THROW(messages.Read(c.event, c.payload)) << c.payload.Dump().size();
        } else {
            EXPECT_THROW(messages.Read(c.event, c.payload), JsonError) << c.payload.Dump().size();
        }
    }
}

}  // namespace
}  // namespace lanehop
