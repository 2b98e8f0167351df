// What differs from one build or deployment to the next, read from assets/settings.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace lanehop {

/// An empty host or address means there is no such service: nothing is sent to it, and no page opens.
struct AppSettings {
    std::string packageName;
    std::string gameName;
    std::string version;

    std::string serverHost;
    int serverTcpPort = 0;
    int serverUdpPort = 0;

    // Scheme, host and port, as in "http://127.0.0.1:8080".
    std::string analyticsHost;
    std::string abTestingHost;
    /// Where the bidding ad network hears of auctions and impressions: the back end, or none.
    std::string adPingHost;

    std::string storePage;
    std::string privacyPage;
    std::string termsPage;
    std::string supportPage;
    /// Pages that are fetched to see whether the internet answers: in general, and for Persian and Chinese devices.
    std::string netCheckPage, netCheckPageFa, netCheckPageZh;

    /// Attribution campaigns whose installs are shown more ads.
    std::vector<std::string> adsCampaignIds;
    /// The attribution service's key for this app. It is a secret: never log it.
    std::string attributionKey;
    /// Regions, as two capitals, whose players are asked for consent before ads are personalised.
    std::vector<std::string> consentRegions;
};
BOOST_DESCRIBE_STRUCT(AppSettings, (),
                      (packageName, gameName, version, serverHost, serverTcpPort, serverUdpPort, analyticsHost,
                       abTestingHost, adPingHost, storePage, privacyPage, termsPage, supportPage, netCheckPage,
                       netCheckPageFa, netCheckPageZh, adsCampaignIds, attributionKey, consentRegions))

/// The settings file's text, checked: ports of at most 65535, and regions of two capitals. Nothing, with a line in
/// the log, when it is refused.
std::optional<AppSettings> ReadSettings(std::string_view text);
/// Read on first use; a settings file that is missing or refused leaves every service out. To override one for this
/// run, assign to it before starting whatever uses it. Main thread only.
AppSettings& Settings();
/// Reads the file again, dropping every override.
void ReloadSettings();

}  // namespace lanehop
