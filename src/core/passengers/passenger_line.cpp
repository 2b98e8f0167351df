/*
 * Splits a line between two doors, mixes it by colour, and pulls the passengers for given seats
 * forward. The first two build new lines from a view of the old one, while BringToFront reorders
 * the caller's lines in place.
 */
#include "core/passengers/passenger_line.h"

#include <algorithm>

#include "toolkit/extensions/math/chunk_shuffle.h"

namespace lanehop {

std::array<PassengerLine, 2> SplitForTwoDoors(std::span<const Data_Passenger> line, std::vector<int> chunkSizes) {
    std::array<PassengerLine, 2> doors;
    chunkSizes.push_back(static_cast<int>(line.size()));
    for (const int wanted : chunkSizes) {
        // The clamp turns a negative size into 0 and cuts an oversized one to what is left; it
        // also trims the catch-all chunk added above. With 9 passengers and one chunk of 4, the
        // doors get 2 and 2, then 2 and 3 of the remaining 5.
        const int size = std::clamp(wanted, 0, static_cast<int>(line.size()));
        for (int i = 0; i < size; ++i) doors[i < size / 2 ? 0 : 1].push_back(line[i]);
        line = line.subspan(size);
    }
    return doors;
}

PassengerLine MixByColor(std::span<const Data_Passenger> line, const std::vector<int>& chunkSizes, ShuffleKnobs knobs) {
    using Entry = const Data_Passenger*;
    // Pointers into `line`, which must stay alive until the records are copied out below.
    std::vector<Entry> order;
    for (const Data_Passenger& passenger : line) order.push_back(&passenger);
    order = ChunkShuffle::DynamicChunkShuffle(
        std::move(order), chunkSizes, &Data_Passenger::color, [](Entry a, Entry b) { return a->color != b->color; },
        knobs.r, knobs.shiftProbability);

    PassengerLine mixed;
    for (const Entry passenger : order) mixed.push_back(*passenger);
    return mixed;
}

std::vector<int> BringToFront(std::span<PassengerLine* const> lines, const std::vector<int>& seats) {
    struct Claim {
        std::size_t line;
        int passengerId;
    };
    std::vector<std::optional<Claim>> claims(seats.size());
    const auto claimSeat = [&](std::size_t line, const Data_Passenger& passenger) {
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            if (claims[seat] || seats[seat] != passenger.color) continue;
            // Keeps the id and not the place, because the rotations below shift places.
            claims[seat] = Claim{line, passenger.id};
            return;
        }
    };

    std::size_t longest = 0;
    for (const PassengerLine* line : lines) longest = std::max(longest, line->size());
    // Goes place by place across all lines, so at equal distance the lower-numbered line claims
    // first.
    for (std::size_t place = 0; place < longest; ++place)
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (place < lines[line]->size()) claimSeat(line, (*lines[line])[place]);

    std::vector<int> moved(lines.size());
    for (const auto& claim : claims) {
        if (!claim) continue;
        PassengerLine& line = *lines[claim->line];
        const auto passenger = std::ranges::find(line, claim->passengerId, &Data_Passenger::id);
        // Moves one passenger to the front and keeps the order of those passed. Each later claim
        // lands ahead of the earlier ones.
        std::rotate(line.begin(), passenger, passenger + 1);
        ++moved[claim->line];
    }
    return moved;
}

}  // namespace lanehop
