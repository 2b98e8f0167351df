// Requests that await the server's answer, which is a CSSCResponse with the request's id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/object.h"
#include "net/message.h"

namespace lanehop {

struct VFuture {
    /// When the server is to answer.
    enum Moment { RECEIVED = VMessage::kAckOnReceipt, PROCESSED = VMessage::kAckAfterHandling };
    static constexpr int kDefaultTimeOutSeconds = 5;

    /// Runs once, even for an answer that comes after the time-out. With no answer nothing runs.
    Callback<void(const CSSCResponse&)> onResponse;
    std::int64_t timeOut = 0;   // seconds since 1970
    std::int64_t timeSend = 0;  // milliseconds since 1970
    std::string messageId;
};

class VFutureManager : public Object {
public:
    /// Takes the answers that reach SocketClient.
    VFutureManager();

    /// Makes the message a request, with a fresh id, and keeps a future for it. The caller sends it.
    std::shared_ptr<VFuture> Put(VMessage& request, VFuture::Moment moment, int timeOutSeconds);
    /// The sweep, without end: takes the futures whose time is out off the list of those expected.
    Routine Run();

private:
    void OnResponse(const CSSCResponse& response);

    std::map<std::string, std::shared_ptr<VFuture>> messageId2Future_;
    std::map<std::int64_t, std::set<std::string>> timeout2Futures_;
};

}  // namespace lanehop
