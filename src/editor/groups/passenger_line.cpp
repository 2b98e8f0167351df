/*
 * Turns a tree of vehicle groups into a queue of passenger colours by way of a text. A recursive
 * pass cuts each vehicle into runs and writes every group in brackets, shuffling a group's runs
 * once its sub-groups are written. The text is then split at spaces and each run is unrolled into
 * single passengers. The brackets matter only to the shuffling, which uses them to keep nested
 * groups together, and are dropped before the runs are read.
 */
#include "editor/groups/passenger_line.h"

#include <charconv>
#include <optional>

#include "engine/base/log.h"
#include "toolkit/extensions/math/sum_combination.h"

namespace lanehop::PassengerLine {
namespace {

/// Deeper groups than this are passed over, so that no tree can exhaust the stack.
constexpr int kDeepestGroup = 64;

// The tokens are views into the text, which has to outlive them. Several spaces in a row give no
// empty token.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = text.find_first_not_of(' ', at);
        if (begin == text.npos) break;
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        tokens.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return tokens;
}

// The whole text must be one number: an empty text, "2x" or a value too large for int gives
// nothing.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// One vehicle's runs, shortest first; none for a seat count that cannot be cut.
std::vector<int> RunsOf(const Data_Bus& bus, Rng& random) {
    if (bus.weight < 1 || bus.weight > kMostSeats) {
        Log::Warning("[PassengerLine] Vehicle {} has {} seats and gives no passengers", bus.id, bus.weight);
        return {};
    }
    std::vector<SumCombination::Combination> splits =
        SumCombination::FindAllCombinationsWithSum(bus.weight, {std::begin(kRunLengths), std::end(kRunLengths)});
    // Drops the cuts with too few runs. For 4 seats the least is 3, so 2 and 2 goes while 1, 1 and
    // 2 may stay.
    std::erase_if(splits, [&](const auto& split) { return static_cast<int>(split.size()) < LeastRuns(bus.weight); });
    return splits.empty() ? std::vector<int>{} : random.Pick(splits);
}

std::string Randomize(const BusGroupEditorData& node, bool isRootNode, Rng& random, int depth) {
    std::string runs;
    for (const IEnumerableTreeNode& child : node.Children) {
        if (const auto* group = std::get_if<BusGroupEditorData>(&child)) {
            // The root has depth 0, so groups down to depth 64 are written. A deeper one is left
            // out with all its vehicles, and the rest of the line still comes out.
            if (depth < kDeepestGroup) {
                runs += Randomize(*group, false, random, depth + 1);
            } else {
                Log::Warning("[PassengerLine] Groups deeper than {} are passed over", kDeepestGroup);
            }
        } else {
            const Data_Bus& bus = std::get<Data_Bus>(child);
            for (int length : RunsOf(bus, random)) runs += fmt::format(" {}/{}", bus.color, length);
        }
    }
    // Has to happen before this group's own brackets are added, or Shuffle would take the whole
    // text for the block and move nothing.
    if (!isRootNode) runs = Shuffle(runs, random);
    return " [ " + runs + " ] ";
}

}  // namespace

int LeastRuns(int seats) {
    switch (seats) {
        case 4:
        case 6: return 3;
        case 10: return 4;
        default: return 1;
    }
}

std::string RandomizePassengerAsString(const BusGroupEditorData& node, bool isRootNode, Rng& random) {
    return Randomize(node, isRootNode, random, 0);
}

std::string Shuffle(std::string_view text, Rng& random) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.rfind(']');
    std::size_t start = open;
    // A character that touches the bracket goes with the block. Randomize puts a space before each
    // bracket, so its texts do not come to this.
    if (open != text.npos && open > 0 && text[open - 1] != ' ') --start;

    std::string rest(text);
    std::string_view block;
    std::size_t runsBefore = 0;
    if (open != text.npos && close != text.npos) {
        if (close >= start) {
            block = text.substr(start, close - start + 1);
            // Counted in runs, not characters. In " 1/2 1/1 [ 2/3 ] 1/1" two runs stand before the
            // block, so after the other three are shuffled it comes back behind the second.
            runsBefore = Tokens(text.substr(0, start)).size();
            rest.erase(start, block.size());
        } else {
            Log::Warning("[PassengerLine] {} {}/{} {}", block, start, close, text);
            Log::Warning("-----------------");
        }
    }

    // These are views into `rest`, so it must not change from here on.
    std::vector<std::string_view> runs = Tokens(rest);
    random.Shuffle(runs);
    // The block goes back between runs, never into one: with runs of unequal width a place counted in characters
    // could split a run in two.
    std::string shuffled;
    // Goes one step past the last run, so that a block which stood behind all the runs is still
    // written.
    for (std::size_t i = 0; i <= runs.size(); ++i) {
        if (!block.empty() && i == runsBefore) fmt::format_to(std::back_inserter(shuffled), " {}", block);
        if (i < runs.size()) fmt::format_to(std::back_inserter(shuffled), " {}", runs[i]);
    }
    return shuffled;
}

std::vector<int> ParseStringToListInt(std::string_view text) {
    std::string plain(text);
    // Brackets are removed without leaving a space, so runs on either side of one need a space of
    // their own, as Randomize writes.
    std::erase_if(plain, [](char c) { return c == '[' || c == ']'; });
    std::vector<int> queue;
    for (std::string_view run : Tokens(plain)) {
        const std::size_t slash = run.find('/');
        const std::optional<int> color = slash == run.npos ? std::nullopt : ReadInt(run.substr(0, slash));
        const std::optional<int> length = slash == run.npos ? std::nullopt : ReadInt(run.substr(slash + 1));
        if (!color || !length || *length < 0 || *length > kMostSeats) {
            Log::Warning("[PassengerLine] \"{}\" is no run", run);
            continue;
        }
        // "3/2" adds 3 twice. A length of 0 passes the check and adds nobody.
        queue.insert(queue.end(), *length, *color);
    }
    return queue;
}

std::vector<int> GeneratePassengerQueue(const BusGroupEditorData& tree, Rng& random) {
    return ParseStringToListInt(RandomizePassengerAsString(tree, true, random));
}

}  // namespace lanehop::PassengerLine
