/*
 * Keeps one list of subscriptions per channel key in a single shared map. The typed templates in
 * the header wrap each handler in a Listener and come here with only the key and a type-erased
 * Subscription or Parcel.
 */
#include "toolkit/context/messenger.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace lanehop {

struct Messenger::Channels : std::unordered_map<std::type_index, std::vector<std::shared_ptr<const Subscription>>> {};

void Messenger::Subscribe(std::type_index type, Callback<void(Object*)> handler) {
    Add(type, std::make_shared<Listener<Object>>(std::move(handler)));
}

void Messenger::UnSubscribe(std::type_index type, Callback<void(Object*)> handler) {
    Remove(type, Listener<Object>(std::move(handler)));
}

void Messenger::Reset() { Immortal<Channels>().clear(); }

void Messenger::Add(std::type_index key, std::shared_ptr<const Subscription> subscription) {
    auto& channel = Immortal<Channels>()[key];
    // Entries of dead owners leave the list when the channel next gains a subscriber, not when the
    // owner dies.
    std::erase_if(channel, [](const auto& earlier) { return !earlier->IsAlive(); });
    channel.push_back(std::move(subscription));
}

void Messenger::Remove(std::type_index key, const Subscription& subscription) {
    auto& channel = Immortal<Channels>()[key];
    const auto first = std::ranges::find_if(channel, [&](const auto& entry) { return entry->IsSameAs(subscription); });
    if (first != channel.end()) channel.erase(first);
}

void Messenger::Deliver(std::type_index key, Parcel parcel) {
    // A copy, so a handler may subscribe, unsubscribe or reset without upsetting the loop. One
    // that is taken back midway still gets this message.
    const auto subscribedNow = Immortal<Channels>()[key];
    Guarded("delivering a message", [&] {
        for (const auto& subscription : subscribedNow) subscription->Receive(parcel);
    });
}

}  // namespace lanehop
