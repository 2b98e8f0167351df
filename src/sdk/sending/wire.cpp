#include "sdk/sending/wire.h"

#include <cctype>

#include "sdk/actions/requests.h"
#include "sdk/facts/device_info_repo.h"
#include "sdk/host/vespar_log.h"
#include "sdk/threads/workers.h"

namespace lanehop {
namespace {

constexpr char kSinglePath[] = "/event-log-v2";
constexpr char kBatchPath[] = "/batch/event-log-v2";
constexpr char kAccepted[] = "Request processed successfully.";
constexpr std::chrono::seconds kTimeout{60};

struct MessageProcessErrorInfo {
    std::string exception, data;
};
BOOST_DESCRIBE_STRUCT(MessageProcessErrorInfo, (), (exception, data))

struct BatchProcessResponse {
    int successCount = 0, failCount = 0;
    std::vector<MessageProcessErrorInfo> errors;
};
BOOST_DESCRIBE_STRUCT(BatchProcessResponse, (), (successCount, failCount, errors))

const std::string& Host() { return VDeviceInfoRepo::Facts().AnalyticsHost; }

std::string Post(const std::string& url, const std::string& body) {
    std::string answer = PostJson(url, body, kTimeout);
    std::erase_if(answer, [](unsigned char c) { return std::iscntrl(c); });
    return answer;
}

void LogRefusal(std::string_view what, std::string_view answer) {
    AnalyticLogger.Error(fmt::format("{} has been sent failed with the response of: {}", what, answer));
}

}  // namespace

DataWrapper DataWrapper::Of(const PlainLog& record) {
    const VDeviceFacts& device = VDeviceInfoRepo::Facts();
    return {
        .data = record.ToDictionary().Dump(),
        .clientSendTime = record.clientCreateDate,
        .event = record.event,
        .packageName = device.PackageName,
        .platform = device.Platform,
        .URL = Host() + kSinglePath,
    };
}

void DataWrapper::Send() const {
    if (VesparConfig::Instance<AnalyticConfig>().vCoreAnalyticShouldNotSendLogToServer) return;
    if (const std::string answer = Post(URL, ToJson(*this)); answer != kAccepted) LogRefusal(event, answer);
}

BatchWrapper BatchWrapper::Of(std::span<const PlainLog> records) {
    std::vector<std::string> envelopes;
    for (const PlainLog& record : records) envelopes.push_back(ToJson(DataWrapper::Of(record)));
    return {ToJson(envelopes)};
}

void BatchWrapper::Send() const {
    if (const auto response = TryFromJson<BatchProcessResponse>(Post(Host() + kBatchPath, data)))
        for (const MessageProcessErrorInfo& error : response->errors) LogRefusal(error.data, error.exception);
}

void SendAtOnce(PlainLog record) {
    if (!Host().empty()) Workers::Run([record = std::move(record)] { DataWrapper::Of(record).Send(); });
}

void SendAtOnce(std::vector<PlainLog> batch) {
    if (!Host().empty()) Workers::Run([batch = std::move(batch)] { BatchWrapper::Of(batch).Send(); });
}

}  // namespace lanehop
