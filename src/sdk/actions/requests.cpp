/*
 * Wraps HttpExchange in actions that keep their outcome: Attempt stores either the done flag or
 * the exception. The plain request and the probe run on the calling thread, while the file
 * download moves itself to a worker. PostJson turns a kept failure back into a throw.
 */
#include "sdk/actions/requests.h"

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "platform/device.h"
#include "sdk/host/exec_state.h"
#include "sdk/threads/workers.h"

namespace lanehop {
namespace {

constexpr std::size_t kMaxDownloadBytes = 256 << 20;
constexpr std::chrono::hours kDownloadTimeout{1};

std::string ProbePage() {
    const std::string language = Device::Facts().languageCode;
    // Only the beginning is compared, so "zh-TW" picks the same page as "zh".
    if (language.starts_with("fa")) return Settings().netCheckPageFa;
    if (language.starts_with("zh")) return Settings().netCheckPageZh;
    return Settings().netCheckPage;
}

}  // namespace

void HttpRequest::Invoke() {
    Attempt([this] { result_.Set(HttpExchange(call_)); });
}

NetCheckRequest::NetCheckRequest(std::chrono::milliseconds timeout) : call_{.URL = ProbePage(), .Timeout = timeout} {}

void NetCheckRequest::Invoke() {
    // Set first, so that a failure leaves false. HttpExchange throws for a status outside
    // 200..299, so the line after it is reached only when the page has answered.
    result_.Set(false);
    Attempt([this] {
        HttpExchange(call_);
        result_.Set(true);
    });
}

void FileGetRequest::Invoke() {
    Workers::Run([this, keptAlive = shared_from_this()] { Attempt([this] { Download(); }); });
}

void FileGetRequest::Download() {
    const std::string bytes =
        HttpExchange({.URL = url_, .Timeout = kDownloadTimeout, .MaxReplyBytes = kMaxDownloadBytes},
                     [this](int percent) { progress_ = percent; });
    // The whole body is in memory before the write, so a broken transfer never touches the
    // destination.
    if (!Files::Write(destination_, bytes)) throw VSdkException("Cannot write " + destination_.string());
    progress_ = 100;
}

std::string PostJson(std::string url, std::string body, std::chrono::milliseconds timeout) {
    HttpRequest request(
        {.RequestType = "POST", .URL = std::move(url), .JsonBody = std::move(body), .Timeout = timeout});
    std::string answer = request.InvokeAndGet();
    // InvokeAndGet does not throw and gives an empty string after a failure. The kept exception
    // must therefore go out before the test for emptiness, which would hide the real cause.
    request.ThrowIfFailed();
    if (answer.empty()) throw VSdkException("The service gave an empty answer");
    return answer;
}

}  // namespace lanehop
