// The event log and the A/B service: each takes a POST of JSON.
#pragma once

#include "backend/state/store.h"

namespace lanehop::backend {

struct WebReply {
    unsigned status = 200;
    const char* contentType = "text/plain";
    std::string body;
};

/// Never throws: a failure is logged and becomes the reply's status.
WebReply AnswerPost(std::string_view path, std::string_view body, const Options& options, Store& store);

}  // namespace lanehop::backend
