#include "sdk/sequences/sequence_kinds.h"

#include "sdk/actions/requests.h"
#include "sdk/threads/workers.h"

namespace lanehop {

bool GroupSequence::TryContinue() {
    if (!Sequence::TryContinue()) return false;
    for (const auto& child : running_) child->TryContinue();
    return true;
}

void GroupSequence::OnException(std::exception_ptr failure) {
    for (const auto& child : running_) child->Cancel();
    Sequence::OnException(failure);
}

Steps ChainSequence::Enumerator() {
    for (const auto& child : sequences_) {
        running_ = {child};
        co_yield child;
    }
}

Steps MultiSequence::Enumerator() {
    const auto succeeded = [](const auto& child) { return child->Done() && !child->Failed(); };
    while (!std::ranges::all_of(sequences_, succeeded)) {
        for (const auto& child : sequences_) {
            child->MoveNext();
            // Also one that was cancelled from outside between two steps.
            if (child->Failed() && !Failed()) OnException(child->Exception());
        }
        co_yield {};
    }
}

Steps MultiSequence::WaitOne() {
    while (std::ranges::none_of(sequences_, &Sequence::Done) && MoveNext()) co_yield {};
    for (const auto& child : sequences_) child->Cancel();
}

Steps WaitForFrame::Enumerator() {
    for (int frame = 0; frame < frames_; ++frame) co_yield {};
}

Steps HttpSequence::Enumerator() {
    const auto request = std::make_shared<HttpRequest>(call_);
    Workers::Run([request] { request->Invoke(); });
    while (!request->Ended()) co_yield {};
    request->ThrowIfFailed();
    co_yield Json(request->Result());
}

}  // namespace lanehop
