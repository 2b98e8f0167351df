// One blocking HTTP exchange, for worker threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/ordered_map.h"

namespace lanehop {

struct HttpCall {
    std::string RequestType = "GET";
    std::string URL;
    /// Left out when it is blank.
    std::string JsonBody;
    OrderedMap<std::string, std::string> Headers;
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
    std::size_t MaxReplyBytes = 16 << 20;
};

/// Gives the reply's body. Throws VSdkException when there is none in time, when the game quits meanwhile, and for a
/// status outside 200..299, with the status's name and the body as the message: "NotFoundno such page".
std::string HttpExchange(const HttpCall& call, const std::function<void(int percent)>& onProgress = {});

}  // namespace lanehop
