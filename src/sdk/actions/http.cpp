#include "sdk/actions/http.h"

#include <memory>

#include <curl/curl.h>

#include "sdk/host/exec_state.h"
#include "sdk/host/v_singleton.h"
#include "sdk/threads/v_queue.h"
#include "sdk/threads/workers.h"

namespace lanehop {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr long kMaxRedirects = 10;

template <auto Function>
struct FreedBy {
    void operator()(auto* pointer) const { Function(pointer); }
};
using Session = std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>>;

/// A session keeps its connections open. It serves one thread at a time, and waits here between requests.
struct Client : VSingleton<Client> {
    Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    Session Borrow() {
        auto session = idle.TryDequeue();
        return session ? std::move(*session) : Session(curl_multi_init());
    }

    VQueue<Session> idle;
};

std::string StatusName(long status) {
    constexpr std::pair<long, const char*> kNames[] = {
        {304, "NotModified"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {413, "RequestEntityTooLarge"},
        {415, "UnsupportedMediaType"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    for (const auto& [code, name] : kNames)
        if (code == status) return name;
    return std::to_string(status);
}

bool IsLoopback(std::string_view url) { return url.starts_with("http://127.") || url.starts_with("http://localhost"); }

class Transfer {
public:
    explicit Transfer(const HttpCall& call) : maxBytes_(call.MaxReplyBytes) {
        Set(CURLOPT_URL, call.URL.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(call.Timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name look-up
        if (IsLoopback(call.URL)) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);

        Set(CURLOPT_CUSTOMREQUEST, call.RequestType.c_str());
        Set(CURLOPT_NOBODY, long{call.RequestType == "HEAD"});
        if (call.JsonBody.find_first_not_of(" \t\r\n") != std::string::npos) {
            Set(CURLOPT_POSTFIELDS, call.JsonBody.c_str());
            AddHeader("Content-Type: application/json");
            AddHeader("Expect:");
        }
        for (const auto& [name, value] : call.Headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(session_.get(), request_.get());
    }

    ~Transfer() {
        curl_multi_remove_handle(session_.get(), request_.get());
        request_.reset();
        Client::Instance().idle.Enqueue(std::move(session_));
    }

    std::string Run(const std::function<void(int)>& onProgress) {
        for (int running = 0; curl_multi_perform(session_.get(), &running) == CURLM_OK && running > 0;) {
            if (Workers::GivingUp()) throw VSdkException("The game is quitting");
            const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            if (onProgress && length > 0) onProgress(static_cast<int>(body_.size() * 100 / length));
            curl_multi_poll(session_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int more = 0;
        const CURLMsg* end = curl_multi_info_read(session_.get(), &more);
        if (const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT; result != CURLE_OK)
            throw VSdkException(curl_easy_strerror(result));

        const auto status = Info<long>(CURLINFO_RESPONSE_CODE);
        if (status < 200 || status > 299) throw VSdkException(StatusName(status) + body_);
        return std::move(body_);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(request_.get(), option, value); }

    template <class T>
    T Info(CURLINFO what) {
        T value{};
        curl_easy_getinfo(request_.get(), what, &value);
        return value;
    }

    void AddHeader(const std::string& line) {
        if (line.find_first_of("\r\n") != line.npos) throw VSdkException("A request header holds a line break");
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.maxBytes_) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    Session session_ = Client::Instance().Borrow();
    HeaderList headers_;
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> request_{curl_easy_init()};
    std::size_t maxBytes_;
    std::string body_;
};

}  // namespace

std::string HttpExchange(const HttpCall& call, const std::function<void(int)>& onProgress) {
    if (call.URL.empty()) throw VSdkException("No address is set for this request");
    return Transfer(call).Run(onProgress);
}

}  // namespace lanehop
