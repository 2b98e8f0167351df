// The actions that use the network. None lets a failure out of Invoke: ask Exception afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "sdk/actions/http.h"
#include "sdk/actions/v_action.h"

namespace lanehop {

/// Blocks. Its result is the reply's body, and stays empty after a failure.
class HttpRequest : public StartActionOf<std::string> {
public:
    explicit HttpRequest(HttpCall call) : call_(std::move(call)) {}

    void Invoke() override;

private:
    HttpCall call_;
};

/// Blocks. Its result is whether the probe page for the device's language answers. Construct it on the main thread.
class NetCheckRequest : public StartActionOf<bool> {
public:
    explicit NetCheckRequest(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void Invoke() override;

private:
    HttpCall call_;
};

/// Invoke begins the download and returns. The file appears only once it is whole.
class FileGetRequest : public StartAction {
public:
    FileGetRequest(std::string url, std::filesystem::path destination)
        : url_(std::move(url)), destination_(std::move(destination)) {}

    void Invoke() override;
    /// In percent.
    int Progress() const { return progress_; }

private:
    void Download();

    std::string url_;
    std::filesystem::path destination_;
    std::atomic<int> progress_ = 0;
};

/// Posts JSON to one of the services and gives the answer. Blocks; throws on a failure, and an empty answer is one.
std::string PostJson(std::string url, std::string body, std::chrono::milliseconds timeout = HttpCall().Timeout);

}  // namespace lanehop
