#include "net/message.h"

#include "net/recording_session.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

struct CSBare : CSMessage {};

struct CSGreeting : WithFields<CSGreeting, CSMessage> {
    std::string GetEvent() const override { return "cs_greeting"; }
    std::string name = "Mai";
};
BOOST_DESCRIBE_STRUCT(CSGreeting, (VMessage), (name))

TEST(Messages, FieldsLieFlatBehindTheEnvelope) {
    RecordingSession session;
    CSBare().Send();
    CSGreeting().Send();

    EXPECT_EQ(session.Sent("CSBare").at(0).Dump(), R"({"_id":null,"seq":1,"r":0})");
    EXPECT_EQ(session.Sent("cs_greeting").at(0).Dump(), R"({"_id":null,"seq":2,"r":0,"name":"Mai"})");
}

TEST(Messages, ASendWithNoSessionIsDroppedForGood) {
    { RecordingSession ended; }
    CSBare().Send(true);

    RecordingSession session;
    EXPECT_TRUE(session.events.empty());
}

TEST(Messages, AnAnswerReachesWhoeverAwaitsIt) {
    Object awaiting;
    std::string heard;
    SocketClient::Instance().OnResponse.Add(
        awaiting.Bind([&](const CSSCResponse& answer) { heard = *answer._id + answer.message; }));

    FromJson<CSSCResponse>(R"({"_id":"a","success":true,"code":null,"message":"17"})").OnData();
    EXPECT_EQ(heard, "a17");
}

}  // namespace
}  // namespace lanehop
