/*
 * Feeds the settings reader the shipped file, an empty object and a row of malformed texts,
 * expecting a refusal for each of the latter.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"

namespace lanehop {
namespace {

TEST(AppSettingsFile, TheShippedFileReadsAndOneOutOfShapeIsRefusedWhole) {
    EXPECT_TRUE(ReadSettings(Files::ReadAsset("settings.json")));
    EXPECT_TRUE(ReadSettings("{}"));
    // Each text has one fault, so a failure points at one rule: 70000, for instance, exceeds the
    // highest port, 65535.
    for (const char* text : {
             "{",
             "[]",
             R"({"serverTcpPort": 70000})",
             R"({"serverUdpPort": -1})",
             R"({"serverTcpPort": "11116"})",
             R"({"consentRegions": ["de"]})",
             R"({"consentRegions": ["DEU"]})",
             R"({"consentRegions": "DE"})",
             R"({"attributionKey": 5})",
         })
        EXPECT_FALSE(ReadSettings(text)) << text;
}

}  // namespace
}  // namespace lanehop
