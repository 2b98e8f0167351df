// The colour rules of the editor's paint panel. Each rule names some colours and the progress, in percent of the
// board's vehicles, that a vehicle's place must pass for them to count; painting gives every vehicle a random colour of
// the rules its place has reached, so that the colours of later rules appear only in the later part of the board.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "core/level/records.h"
#include "engine/base/random.h"

namespace lanehop {

/// The level colour indexes run from 0 to this, less one.
inline constexpr int kRuleColorCount = 10;
/// The panel holds at most this many rules, and a rule this many colours.
inline constexpr int kMostColorRules = 10;
inline constexpr int kMostRuleColors = 10;
/// A least progress lies within plus or minus this.
inline constexpr int kProgressBound = 100;

struct ColorRuleData {
    std::vector<int> colors;  // colour indexes, in button order
    int minimumProgressPercent = 0;
};
BOOST_DESCRIBE_STRUCT(ColorRuleData, (), (colors, minimumProgressPercent))

struct ColorRulesData {
    std::vector<ColorRuleData> rules;
};
BOOST_DESCRIBE_STRUCT(ColorRulesData, (), (rules))

/// The JSON of a rule list.
std::string WriteColorRules(const ColorRulesData& rules);
/// Nothing, logged with `source`, unless the text is a rule list within the panel's bounds: colours 0..9, at most
/// kMostColorRules rules of at most kMostRuleColors colours, least progress within kProgressBound.
std::optional<ColorRulesData> ReadColorRules(std::string_view text, std::string_view source);

/// The rules' logic, behind the panel's rows, inputs and buttons.
class ColorRuleEditor {
public:
    const std::vector<ColorRuleData>& Rules() const { return rules_.rules; }
    const ColorRulesData& Data() const { return rules_; }
    /// Takes rules that were read; the collected colours follow them.
    void Load(ColorRulesData rules);

    /// The number of rules, as typed. False, changing nothing, for a text that is not a whole number from 0 to
    /// kMostColorRules. Rows go from the last; new ones come empty, at progress 0.
    bool OnChangedRuleSize(std::string_view text);
    /// The same for the colours of a rule; new colours are index 0.
    bool OnChangedColorSize(int rule, std::string_view text);
    /// False, changing nothing, for a text that is not a whole number within kProgressBound.
    bool OnChangedMinimumProgressPercent(int rule, std::string_view text);
    /// The colour button: moves to the next index that no colour held when they were last collected (keeping its own
    /// when all ten are held), then collects them again.
    void OnChangeColor(int rule, int element);

    /// The colours of every rule, in rule order, as last collected.
    const std::vector<int>& Colors() const { return colors_; }
    void UpdateColorList();
    bool IsColorExist(int colorIndex) const;

    /// The colours a vehicle at that place of `count` may draw, repeats kept.
    std::vector<int> Pool(int position, int count) const;
    /// Gives each record a colour drawn from its place's pool, in board order. A record whose pool is empty keeps its
    /// colour. Gives the number recoloured.
    int Paint(std::span<Data_Bus* const> records, Rng& random = Random()) const;

private:
    ColorRuleData* RuleAt(int rule);

    ColorRulesData rules_;
    std::vector<int> colors_;
};

}  // namespace lanehop
