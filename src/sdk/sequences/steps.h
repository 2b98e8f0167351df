// A coroutine that a Sequence advances by hand, which lets it be cancelled and continued, and outlive a failure.
// Game code wants the engine's Routine instead.
//
//     Steps Greet() {
//         co_yield {};                 // one step
//         co_yield WaitSeconds(0.5f);  // any wait of the engine
//         co_yield Wave();             // other Steps or a Sequence, run to the end
//         co_yield Json("done");       // a value for whoever advances the sequence
//     }
#pragma once

#include <coroutine>
#include <memory>
#include <variant>

#include "engine/io/json.h"
#include "engine/routine/routine.h"

namespace lanehop {

/// Anything that goes on one step at a time.
class IStepper {
public:
    using Yield = std::variant<std::monostate, Json, Wait, std::shared_ptr<IStepper>>;

    virtual ~IStepper() = default;

    /// False once it has ended.
    virtual bool MoveNext() = 0;
    /// What the last step yielded.
    virtual const Yield& Current() const = 0;
};

class [[nodiscard]] Steps {
public:
    struct promise_type {
        Steps get_return_object();
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(IStepper::Yield yielded) {
            current = std::move(yielded);
            return {};
        }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        IStepper::Yield current;
        std::exception_ptr failure;
    };

    /// Ends at once.
    Steps() = default;

    operator std::shared_ptr<IStepper>() const { return stepper_; }

private:
    std::shared_ptr<IStepper> stepper_;
};

}  // namespace lanehop
