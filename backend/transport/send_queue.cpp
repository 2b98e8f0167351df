/*
 * Bounds the packets that wait for slow clients. Push adds a packet's cost to its queue and to the
 * shared total, then Enforce drops the grown queue if it is over its own limit, and the largest
 * ones while the total is too high. Push and Release change both sums together, which keeps the
 * total right.
 */
#include "backend/transport/send_queue.h"

namespace lanehop::backend {

void SendQueues::Enforce(SendQueue& grown) {
    // The front packet may be on its way out and is not counted, so a single packet of any size
    // passes this limit.
    if (grown.held_ - SendQueue::Cost(grown.packets_.front()) > limitOfEach_) grown.Drop();
    while (held_ > limitOfAll_) {
        SendQueue* largest = nullptr;
        for (SendQueue* queue : queues_)
            if (!queue->dropped_ && (!largest || queue->held_ > largest->held_)) largest = queue;
        if (!largest) return;  // what is left is being written, and goes when the connections close
        largest->Drop();
    }
}

SendQueue::SendQueue(SendQueues& all, std::function<void(std::size_t held)> drop) : all_(all), drop_(std::move(drop)) {
    all_.queues_.push_back(this);
}

SendQueue::~SendQueue() {
    Release(held_);
    all_.queues_.remove(this);
}

void SendQueue::Push(std::string packet) {
    if (dropped_) return;
    const std::size_t bytes = Cost(packet);
    packets_.push_back(std::move(packet));
    held_ += bytes;
    all_.held_ += bytes;
    all_.Enforce(*this);
}

void SendQueue::Pop() {
    Release(Cost(packets_.front()));
    packets_.pop_front();
}

void SendQueue::Drop() {
    dropped_ = true;
    const std::size_t held = held_;
    // Keeps the front, whose memory a write may still be reading.
    while (packets_.size() > 1) {
        Release(Cost(packets_.back()));
        packets_.pop_back();
    }
    drop_(held);
}

void SendQueue::Release(std::size_t bytes) {
    held_ -= bytes;
    all_.held_ -= bytes;
}

}  // namespace lanehop::backend
