/*
 * Decides who shows a mood bubble and keeps track of the bubbles that are up. Two timed loops, one
 * for queues and one for seats, ask a chooser for passengers and spawn a bubble over each; a bump
 * can add one over a vehicle. Bubbles list and unlist themselves here by tag, and the stop methods
 * work from those lists.
 */
#include "core/feedback/manager_emoji.h"

#include <algorithm>

#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/passengers/manager_passenger.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "player/progress/wrapper_level.h"

namespace lanehop {

namespace {

constexpr int kLowestQuality = 2;
constexpr float kBumpChance = 0.3f;
constexpr float kQueuePeriodSeconds = 10, kSeatPeriodSeconds = 20;
constexpr float kGapSeconds = 1;
constexpr int kMostAtATime = 2;
constexpr int kPickAttempts = 100;

constexpr Mood kQueueMoods[] = {Mood::Angry, Mood::Sad, Mood::Sad2};
constexpr Mood kSeatMoods[] = {Mood::Love, Mood::Yawn, Mood::Smile};

// Covers passengers who already belong to a vehicle but haven't settled in it, so the seat chooser
// can leave them out.
bool IsWalking(const Behavior_Passenger* passenger) {
    return passenger->PassengerState == PassengerState::OnMoveNextStepWaiting ||
           passenger->PassengerState == PassengerState::OnMoveToBus;
}

}  // namespace

void Manager_Emoji::OnStarted() {
    // Set before the loops are asked for, because ShowEmojiLooping gives up when this is false.
    isEnable = Quality::Level() >= kLowestQuality;
    if (GameDataCenter::Get<WrapperLevel>()) ShowEmojiLooping();
}

void Manager_Emoji::ShowEmojiLooping() {
    if (!isEnable) return;
    // Each call starts a pair of its own, beside any that run already.
    StartRoutine(ShowEvery(kQueuePeriodSeconds, kQueueMoods, &Manager_Emoji::PassengerInQueueToShowEmoji));
    StartRoutine(ShowEvery(kSeatPeriodSeconds, kSeatMoods, &Manager_Emoji::PassengerInBusToShowEmoji));
}

Routine Manager_Emoji::ShowEvery(float seconds, std::span<const Mood> moods, Chooser choose) {
    // The count is checked only after a round, so a loop waits out at least one period. Each
    // bubble shown adds a second: a queue round with two takes about 12 seconds.
    do {
        co_await WaitSeconds(seconds);
        const Choice choice = (this->*choose)(CosmeticRandom().Range(1, kMostAtATime + 1));
        for (const auto& passenger : choice.passengers) {
            // Checked again at its turn, as a passenger may have gone during the wait after the
            // previous bubble. A skipped one costs no wait.
            if (!passenger || !passenger->IsLive()) continue;
            Show(*passenger, CosmeticRandom().Pick(moods), choice.tag);
            co_await WaitSeconds(kGapSeconds);
        }
    } while (GameManager::Get<Manager_Passenger>()->Count() > 0);
}

void Manager_Emoji::AddEmoji(Behavior_Bus& bus) {
    if (isEnable && CosmeticRandom().Chance(kBumpChance)) Show(bus, Mood::Angry, BUS_PASSENGER_EMOJI_ID);
}

// The manager and owner are set before Tween, since Tween is the step that lists the bubble with
// its manager.
void Manager_Emoji::Show(Behavior_Base& owner, Mood mood, const std::string& tagID) {
    Pool::Named(Pool::kEffect)
        .Spawn<Behavior_Emoji>(Prefab::Of<Behavior_Emoji>("Emoji"), owner.GetNode())
        .SetManager(*this)
        .SetOwner(owner)
        .Tween(mood, tagID);
}

// ---- Who gets one ----

Manager_Emoji::Choice Manager_Emoji::PassengerInQueueToShowEmoji(int numberPassenger) const {
    const Manager_Passenger& passengers = *GameManager::Get<Manager_Passenger>();
    std::vector<const Queue_Passenger*> queues;
    for (const auto& [door, queue] : passengers.Queues)
        if (queue.Front()) queues.push_back(&queue);

    Choice choice{.tag = PASSENGER_QUEUE_EMOJI_ID};
    // Needs more passengers than were asked for: with two left and two wanted, nobody is chosen.
    if (queues.empty() || passengers.Count() <= numberPassenger) return choice;
    // Draws may repeat, and the front halves may hold fewer different passengers than wanted. The
    // cap on attempts ends the search then, and the choice comes back short.
    for (int attempt = 0; attempt < kPickAttempts && std::ssize(choice.passengers) < numberPassenger; ++attempt) {
        const Queue_Passenger& queue = *CosmeticRandom().Pick(queues);
        const auto& passenger = queue.QueueSpawned[CosmeticRandom().Range(0, queue.ShownCount() / 2)];
        if (std::ranges::count(choice.passengers, passenger) == 0) choice.passengers.push_back(passenger);
    }
    return choice;
}

Manager_Emoji::Choice Manager_Emoji::PassengerInBusToShowEmoji(int numberPassenger) const {
    Choice choice{.tag = BUS_PASSENGER_EMOJI_ID};
    // Lots are visited in the dictionary's order and the search stops once enough are found, so
    // earlier lots are favoured.
    for (const auto& [id, lot] : GameManager::Get<Manager_Level>()->DictionaryParking) {
        if (std::ssize(choice.passengers) >= numberPassenger) break;
        // Passes over empty lots and vehicles that are already full.
        if (!lot->bus || lot->bus->BusState == BusState::OnFull) continue;
        std::vector<Behavior_Passenger*> seated = lot->bus->PassengerByIDs.Values();
        std::erase_if(seated, IsWalking);
        if (!seated.empty()) choice.passengers.emplace_back(CosmeticRandom().Pick(seated));
    }
    return choice;
}

// ---- The live bubbles ----

void Manager_Emoji::AddEmoji(Behavior_Emoji& emoji, const std::string& tagID) {
    // While disabled nothing is listed, so the lookups and stop methods won't find such a bubble.
    if (isEnable) EmojiDictionary[tagID].emplace_back(emoji);
}

void Manager_Emoji::RemoveEmoji(Behavior_Emoji& emoji, std::string_view tagID) {
    if (auto* bubbles = EmojiDictionary.Find(tagID)) std::erase(*bubbles, Handle(emoji));
}

Behavior_Emoji* Manager_Emoji::GetEmoji(const Behavior_Base& owner) const {
    for (const auto& [tag, bubbles] : EmojiDictionary)
        for (const auto& bubble : bubbles)
            if (bubble && bubble->Owner.Get() == &owner) return bubble.Get();
    return nullptr;
}

// Repeats until no bubble is found, which relies on ForceStopEmoji taking the bubble off the list;
// one that stayed listed would be found forever.
void Manager_Emoji::StopEmojiOf(const Behavior_Base& owner) {
    while (Behavior_Emoji* bubble = GetEmoji(owner)) bubble->ForceStopEmoji();
}

void Manager_Emoji::ForceRemoveEmoji(std::string_view tagID) {
    auto* bubbles = EmojiDictionary.Find(tagID);
    if (!bubbles) return;
    // The list is moved out first, because a stopping bubble can call RemoveEmoji, and erasing
    // from the vector being walked would break the loop.
    for (const auto& bubble : std::exchange(*bubbles, {}))
        if (bubble) bubble->ForceStopEmoji();
}

void Manager_Emoji::ForceStopAllEmoji() {
    for (const std::string& tag : EmojiDictionary.Keys()) ForceRemoveEmoji(tag);
    EmojiDictionary.clear();
    // Every pair of loops with them.
    StopAllRoutines();
}

}  // namespace lanehop
