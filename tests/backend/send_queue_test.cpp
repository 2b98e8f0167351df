/*
 * Checks when queued packets get a client dropped, first by the limit of each client and then by
 * the limit of all together. The tests push and pop by hand in place of a socket, so the front
 * packet stands for one being written. Each queue reports its drop through a callback, and both
 * tests compare that record with the bytes still counted.
 */
#include "backend/transport/send_queue.h"

#include <gmock/gmock.h>

namespace lanehop::backend {
namespace {

using testing::ElementsAre;

std::string Packet(std::size_t bytes) { return std::string(bytes, 'p'); }
std::size_t Cost(std::size_t bytes) { return SendQueue::Cost(Packet(bytes)); }

/// Queues that note who was dropped, and what each held then.
struct Clients {
    explicit Clients(std::size_t limitOfEach, std::size_t limitOfAll) : all(limitOfEach, limitOfAll) {}

    SendQueue& Add(const std::string& name) {
        // A deque keeps references to earlier queues valid as more are added, which the tests rely
        // on. The callback holds this, so a Clients must stay where it was built.
        return queues.emplace_back(all, [this, name](std::size_t held) { dropped.push_back({name, held}); });
    }

    // Declared before the queues, so that it outlives them.
    SendQueues all;
    std::deque<SendQueue> queues;
    std::vector<std::pair<std::string, std::size_t>> dropped;
};

TEST(SendQueue, AClientIsDroppedForWhatWaitsBehindTheAnswerBeingWritten) {
    Clients clients(1000, 1 << 20);
    SendQueue& reader = clients.Add("reader");
    SendQueue& sleeper = clients.Add("sleeper");

    // One long answer is no reason, for either.
    for (SendQueue* queue : {&reader, &sleeper}) queue->Push(Packet(5000));
    reader.Pop();
    for (int answer = 0; answer < 100; ++answer) {
        reader.Push(Packet(500));
        reader.Pop();
    }
    // Costs exactly 1000 with its overhead, and reaching the limit is still allowed. The 5000
    // bytes in front don't count towards it.
    sleeper.Push(Packet(1000 - SendQueue::kPacketCost));
    EXPECT_TRUE(clients.dropped.empty());

    sleeper.Push(Packet(1));
    EXPECT_THAT(clients.dropped,
                ElementsAre(std::pair<std::string, std::size_t>("sleeper", Cost(5000) + 1000 + Cost(1))));
    EXPECT_EQ(sleeper.Held(), Cost(5000)) << "only what a write may still be reading";
    EXPECT_EQ(sleeper.Front().size(), 5000u);
    // A dropped queue takes nothing more, so the count stays at the front packet until it is
    // popped.
    sleeper.Push(Packet(1));
    EXPECT_EQ(sleeper.Held(), Cost(5000));
    EXPECT_EQ(clients.all.Held(), Cost(5000));
    sleeper.Pop();
    EXPECT_TRUE(sleeper.Empty());
    EXPECT_EQ(clients.all.Held(), 0u);
}

TEST(SendQueue, PastTheLimitOfAllTheClientThatHoldsMostIsDropped) {
    Clients clients(1 << 20, 3000);
    SendQueue& a = clients.Add("a");
    SendQueue& b = clients.Add("b");
    SendQueue& c = clients.Add("c");
    a.Push(Packet(100));
    a.Push(Packet(1000));
    b.Push(Packet(100));
    b.Push(Packet(1400));
    EXPECT_EQ(clients.all.Held(), Cost(100) * 2 + Cost(1000) + Cost(1400));
    EXPECT_TRUE(clients.dropped.empty());

    // The payloads now come to 2800 bytes, and the cost of five packets takes them past 3000. The
    // pusher is spared: b goes, with 1500 bytes against 1100 and 200, and keeps only its front
    // packet.
    c.Push(Packet(200));
    EXPECT_THAT(clients.dropped, ElementsAre(std::pair<std::string, std::size_t>("b", Cost(100) + Cost(1400))));
    EXPECT_EQ(clients.all.Held(), Cost(100) * 2 + Cost(1000) + Cost(200));

    // Those that are left go on, until they too hold most.
    a.Push(Packet(1200));
    // By now a has been given 2300 bytes of payload and c 1200, so a goes although c pushes last.
    c.Push(Packet(1000));
    EXPECT_EQ(clients.dropped.size(), 2u);
    EXPECT_EQ(clients.dropped.back().first, "a");
    EXPECT_FALSE(c.Dropped());

    // Destroying a queue gives back what it still held, fronts of dropped clients included.
    clients.queues.clear();
    EXPECT_EQ(clients.all.Held(), 0u);
}

}  // namespace
}  // namespace lanehop::backend
