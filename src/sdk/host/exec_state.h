// How far a piece of start-up work has come, and the SDK's own failure.
#pragma once

#include <stdexcept>

namespace lanehop {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

constexpr bool CanStart(ExecState state) { return state == ExecState::NotStarted || state == ExecState::Failed; }

struct VSdkException : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace lanehop
