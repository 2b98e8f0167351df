#include "sdk/sequences/sequence.h"

#include "sdk/host/v_game_obj.h"

namespace lanehop {
namespace {

/// Lets the host do the waiting, and yields until it has.
Steps YieldInstructionSequence(Wait wait) {
    const RoutineHandle waiting = VGameObj::Instance().After(std::move(wait), [] {});
    while (waiting.IsRunning()) co_yield {};
}

}  // namespace

Routine Sequence::Run(std::shared_ptr<Sequence> sequence) {
    while (sequence->MoveNext()) co_await NextFrame();
}

bool Sequence::MoveNext() {
    if (Done()) return false;
    try {
        Step();
    } catch (const std::exception&) {
        OnException(std::current_exception());
    }
    return true;
}

void Sequence::Step() {
    if (!stack_) stack_.emplace(1, Enumerator());
    const std::shared_ptr<IStepper> top = stack_->back();
    if (top && top->MoveNext()) return CheckCurrent(top->Current());

    const auto* nested = dynamic_cast<const Sequence*>(top.get());
    stack_->pop_back();
    if (nested && nested->Failed()) OnException(nested->Exception());
}

void Sequence::CheckCurrent(const Yield& yielded) {
    if (stack_->size() == 1) current_ = yielded;
    // A nested sequence only shows what it yields; it runs that on its own stack.
    if (dynamic_cast<const Sequence*>(stack_->back().get())) return;

    if (const auto* steps = std::get_if<std::shared_ptr<IStepper>>(&yielded)) stack_->push_back(*steps);
    if (const auto* wait = std::get_if<lanehop::Wait>(&yielded)) stack_->push_back(YieldInstructionSequence(*wait));
}

std::exception_ptr Sequence::Exception() const {
    return failed_ ? std::make_exception_ptr(SequenceCancelException()) : nullptr;
}

void Sequence::Cancel() {
    if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() { return std::exchange(failed_, false); }

Steps Sequence::Wait() const {
    while (!Done()) co_yield {};
}

void Sequence::OnException(std::exception_ptr) { failed_ = true; }

void SequenceWrap::OnException(std::exception_ptr failure) {
    ifDropOut_ ? ifDropOut_(failure) : Sequence::OnException(failure);
}

}  // namespace lanehop
