/*
 * Converts records to text and back. A Read wraps its text in Tokens, which splits at one
 * separator and takes whole numbers in order; a list hands each remaining token to its element's
 * own Read, which splits at a different separator. ToString writes the fields in the order Read
 * takes them, so the two have to change together. A failed Read leaves the fields before the bad
 * one already changed.
 */
#include "core/level/records.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace lanehop {
namespace {

// Shared by all record types. List elements draw from it too, even those whose text turns out bad,
// so ids can have gaps.
int nextId = 0;

/// Walks the tokens of a text. Empty tokens count: "1__2" has three.
class Tokens {
public:
    Tokens(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    // True only once the last token is taken. An empty text therefore still has one empty token,
    // and fails to read as a list of records.
    bool AtEnd() const { return atEnd_; }

    // Past the end it gives an empty token, which ReadNumber refuses; that is how a missing field
    // fails.
    std::string_view Next() {
        const std::size_t end = rest_.find(separator_);
        const std::string_view token = rest_.substr(0, end);
        atEnd_ = end == rest_.npos;
        rest_ = atEnd_ ? std::string_view() : rest_.substr(end + 1);
        return token;
    }

    /// Fills the fields in order, up to the first token that is missing or no number.
    bool Read(std::same_as<int> auto&... fields) { return (ReadNumber(fields) && ...); }

    /// Replaces the list with one record for each remaining token.
    template <class Record>
    bool ReadRest(std::vector<Record>& records) {
        records.clear();
        // A bad record does not stop the loop, so the list ends up with one record per token, good
        // or bad.
        bool wellFormed = true;
        while (!atEnd_) wellFormed &= records.emplace_back().Read(Next());
        return wellFormed;
    }

private:
    bool ReadNumber(int& field) {
        std::string_view token = Next();
        // from_chars accepts a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus
        // and so fails.
        if (token.starts_with('+') && !token.starts_with("+-")) token.remove_prefix(1);
        const char* const last = token.data() + token.size();
        int value = 0;
        const auto [end, error] = std::from_chars(token.data(), last, value);
        // The whole token must be used: "12a" fails, as does a number too large for int, and the
        // field keeps its value.
        if (error != std::errc() || end != last) return false;
        field = value;
        return true;
    }

    std::string_view rest_;
    char separator_;
    bool atEnd_ = false;
};

/// Appends each record's text, with "_" in between.
template <class Record>
std::string Joined(const std::vector<Record>& records, std::string text = {}) {
    // A head such as "1_2_3" gets "_" before the first record too, giving "1_2_3_4.6"; without a
    // head the first record stands bare.
    for (const Record& record : records) text += (text.empty() ? "" : "_") + record.ToString();
    return text;
}

}  // namespace

int RecordIds::Next() { return nextId++; }
// Records made earlier keep their ids, so new ones can repeat them.
void RecordIds::Reset() { nextId = 0; }

std::string Data_Bus::ToString() const {
    return fmt::format("{}_{}_{}_{}_{}_{}", color, x, y, rotate, weight, localId);
}
// Five numbers leave localId as it was, but a trailing "_" fails, as it opens an empty sixth
// token.
bool Data_Bus::Read(std::string_view text) {
    Tokens tokens(text, '_');
    // A vehicle that no other line refers to can do without a number.
    return tokens.Read(color, x, y, rotate, weight) && (tokens.AtEnd() || tokens.Read(localId));
}

std::string Data_Short_Bus::ToString() const { return fmt::format("{}.{}", color, w); }
bool Data_Short_Bus::Read(std::string_view text) { return Tokens(text, '.').Read(color, w); }

std::string Data_Passenger::ToString() const { return std::to_string(color); }
// Tokens after the last field wanted are not looked at: "5_1" reads as color 5.
bool Data_Passenger::Read(std::string_view text) { return Tokens(text, '_').Read(color); }

std::string VehicleSource::ToString() const { return Joined(buses, fmt::format("{}_{}_{}", x, y, r)); }
bool VehicleSource::Read(std::string_view text) {
    Tokens tokens(text, '_');
    // "100_200_90_3.6_1.4" is the place 100, 200, 90 with vehicles 3.6 and 1.4. If the place is
    // bad, the old vehicles stay.
    if (tokens.Read(x, y, r) && tokens.ReadRest(buses)) return true;
    Log::Error("\"{}\" is not a place followed by its vehicles", text);
    return false;
}

std::string Data_BusConvoy::ToString() const {
    std::string text = std::to_string(isHorizontal);
    for (int attached : attachedBusLocalIDs) text += fmt::format(".{}", attached);
    return text;
}
bool Data_BusConvoy::Read(std::string_view text) {
    Tokens tokens(text, '.');
    if (!tokens.Read(isHorizontal)) return false;
    attachedBusLocalIDs.clear();
    // "1.4.7" attaches 4 and 7, and "1" alone attaches none. A bad number ends the reading but
    // keeps those before it.
    for (int attached = 0; !tokens.AtEnd(); attachedBusLocalIDs.push_back(attached))
        if (!tokens.Read(attached)) return false;
    return true;
}

std::string Data_SafetyPin::ToString() const { return fmt::format("{}.{}.{}.{}", x, y, r, length); }
bool Data_SafetyPin::Read(std::string_view text) { return Tokens(text, '.').Read(x, y, r, length); }

// The text stores the opposite of isLock. On reading, any number but 0 means open, so a 2 is
// written back as 1.
std::string Data_Barrier::ToString() const { return fmt::format("{}.{}.{}.{}", x, y, r, isLock ? 0 : 1); }
bool Data_Barrier::Read(std::string_view text) {
    int open = 0;
    if (!Tokens(text, '.').Read(x, y, r, open)) return false;
    isLock = open == 0;
    return true;
}

// In the text lockTurn comes before length, though the struct declares them the other way round.
std::string Data_Barricade::ToString() const { return fmt::format("{}.{}.{}.{}.{}", x, y, r, lockTurn, length); }
bool Data_Barricade::Read(std::string_view text) { return Tokens(text, '.').Read(x, y, r, lockTurn, length); }

std::string Data_BarrierMeta::ToString() const { return Joined(BarrierDatas); }
bool Data_BarrierMeta::Read(std::string_view text) { return Tokens(text, '_').ReadRest(BarrierDatas); }

std::string Data_UnderConstruction::ToString() const { return Joined(BarricadeDatas); }
bool Data_UnderConstruction::Read(std::string_view text) { return Tokens(text, '_').ReadRest(BarricadeDatas); }

}  // namespace lanehop
