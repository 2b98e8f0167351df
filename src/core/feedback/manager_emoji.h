// Mood bubbles: impatient in the queue, content in a seat, cross after a bump. Low graphics quality has none.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/feedback/behavior_emoji.h"
#include "core/game/manager.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace lanehop {

class Behavior_Bus;
class Behavior_Passenger;

class Manager_Emoji : public Component, public IManager {
public:
    static constexpr char PASSENGER_QUEUE_EMOJI_ID[] = "PASSENGER_QUEUE_EMOJI_ID";
    static constexpr char BUS_PASSENGER_EMOJI_ID[] = "BUS_PASSENGER_EMOJI_ID";

    struct Choice {
        std::vector<Handle<Behavior_Passenger>> passengers;
        std::string tag;
    };

    /// Starts a queue loop and a seat loop; a second call while they run starts a second pair.
    void ShowEmojiLooping();
    /// A chance of an angry bubble over a bumped vehicle.
    void AddEmoji(Behavior_Bus& bus);
    /// The bubble over that passenger or vehicle, or null.
    Behavior_Emoji* GetEmoji(const Behavior_Base& owner) const;
    /// Stops its bubbles, if it has any.
    void StopEmojiOf(const Behavior_Base& owner);
    void ForceRemoveEmoji(std::string_view tagID);
    /// Ends every bubble and every loop.
    void ForceStopAllEmoji();

    /// From the front halves of the queues.
    Choice PassengerInQueueToShowEmoji(int numberPassenger) const;
    /// From the vehicles in lots that still have room, one from each.
    Choice PassengerInBusToShowEmoji(int numberPassenger) const;

    // Bubbles report themselves.
    void AddEmoji(Behavior_Emoji& emoji, const std::string& tagID);
    void RemoveEmoji(Behavior_Emoji& emoji, std::string_view tagID);

    bool isEnable = true;
    /// The live bubbles by tag.
    OrderedMap<std::string, std::vector<Handle<Behavior_Emoji>>> EmojiDictionary;

protected:
    void OnStarted() override;

private:
    using Chooser = Choice (Manager_Emoji::*)(int) const;

    Routine ShowEvery(float seconds, std::span<const Mood> moods, Chooser choose);
    void Show(Behavior_Base& owner, Mood mood, const std::string& tagID);
};

}  // namespace lanehop
