// The event log and the A/B service: each takes a POST of JSON. They run on a thread of their own.
#pragma once

#include "backend/state/store.h"

namespace lanehop::backend {

struct WebReply {
    unsigned status = 200;
    const char* contentType = "text/plain";
    std::string body;
};

/// Runs the work on the thread that owns the store, and waits for it. What the work throws is thrown here.
using WithStore = std::function<void(const std::function<void(Store&)>& work)>;

/// Never throws: a failure is logged and becomes the reply's status. Reading and checking are done on the caller's
/// thread, and the store is reached a few hundred records at a time, so that its owner stays free for others.
WebReply AnswerPost(std::string_view path, std::string_view body, const Options& options, const WithStore& withStore);

}  // namespace lanehop::backend
