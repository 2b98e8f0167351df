// What waits to be written to each client, and who is dropped when that grows too long: a client that holds more than
// its limit behind the packet being written, and, when all together hold more than theirs, the client holding most.
// One long answer, such as a set of levels, drops nobody who goes on reading.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <string>

namespace lanehop::backend {

class SendQueue;

/// Shared by the queues of every client. It outlives them all.
class SendQueues {
public:
    SendQueues(std::size_t limitOfEach, std::size_t limitOfAll) : limitOfEach_(limitOfEach), limitOfAll_(limitOfAll) {}

    /// Bytes held by all queues, by what their packets cost.
    std::size_t Held() const { return held_; }

private:
    friend SendQueue;

    void Enforce(SendQueue& grown);

    const std::size_t limitOfEach_, limitOfAll_;
    std::list<SendQueue*> queues_;
    std::size_t held_ = 0;
};

/// One client's. While it is not empty, its front is being written.
class SendQueue {
public:
    /// Roughly what a queued packet costs besides its text.
    static constexpr std::size_t kPacketCost = 64;
    /// What a queued packet costs: a text is often made in a buffer that grew to twice its size.
    static std::size_t Cost(const std::string& packet) { return packet.capacity() + kPacketCost; }

    /// `drop` ends the client's connection. It is called once at most, from inside Push (of this queue or another),
    /// with the bytes that the queue held.
    SendQueue(SendQueues& all, std::function<void(std::size_t held)> drop);
    SendQueue(const SendQueue&) = delete;
    ~SendQueue();

    /// Does nothing once the client is dropped.
    void Push(std::string packet);
    bool Empty() const { return packets_.empty(); }
    const std::string& Front() const { return packets_.front(); }
    /// The front has been written.
    void Pop();

    bool Dropped() const { return dropped_; }
    std::size_t Held() const { return held_; }

private:
    friend SendQueues;

    /// Keeps only the front, which a write may still be reading.
    void Drop();
    void Release(std::size_t bytes);

    SendQueues& all_;
    std::function<void(std::size_t)> drop_;
    std::deque<std::string> packets_;
    std::size_t held_ = 0;
    bool dropped_ = false;
};

}  // namespace lanehop::backend
