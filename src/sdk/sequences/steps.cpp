#include "sdk/sequences/steps.h"

namespace lanehop {
namespace {

class CoroutineStepper : public IStepper {
public:
    explicit CoroutineStepper(Steps::promise_type& promise) : frame_(Frame::from_promise(promise)) {}
    CoroutineStepper(const CoroutineStepper&) = delete;
    ~CoroutineStepper() override { frame_.destroy(); }

    bool MoveNext() override {
        if (!frame_.done()) frame_.resume();
        if (const auto failure = std::exchange(frame_.promise().failure, nullptr)) std::rethrow_exception(failure);
        return !frame_.done();
    }
    const Yield& Current() const override { return frame_.promise().current; }

private:
    using Frame = std::coroutine_handle<Steps::promise_type>;
    Frame frame_;
};

}  // namespace

Steps Steps::promise_type::get_return_object() {
    Steps steps;
    steps.stepper_ = std::make_shared<CoroutineStepper>(*this);
    return steps;
}

}  // namespace lanehop
