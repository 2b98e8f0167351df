/*
 * Holds an editable list of colour rules, turns it to and from JSON, and draws colours from it for
 * a board's records. Text that is read in is checked against the bounds before it becomes a list,
 * while typed edits change the list in place. Beside the rules lies a flat list of the colours in
 * use, which the colour button consults; Load and OnChangeColor collect it, the other edits do
 * not. Painting reads the rules themselves and so does not depend on that list.
 */
#include "editor/rules/color_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/io/record_check.h"

namespace lanehop {
namespace {

/// A rule file is a few hundred bytes; anything far larger is no rule file.
constexpr std::size_t kLongestText = 64 * 1024;

// How many rules there are, and how many colours each holds, is not in this table; ReadColorRules
// counts them after the conversion.
constexpr FieldRule kRules[] = {
    {"ColorRulesData", "rules", FieldRule::Required},
    {"ColorRuleData", "colors", FieldRule::Required},
    {"ColorRuleData", "colors", FieldRule::AtMost, kRuleColorCount - 1},
    {"ColorRuleData", "minimumProgressPercent", FieldRule::AnySign},
    {"ColorRuleData", "minimumProgressPercent", FieldRule::AtLeast, -kProgressBound},
    {"ColorRuleData", "minimumProgressPercent", FieldRule::AtMost, kProgressBound},
};

// from_chars skips no blanks and takes no plus, and the end test refuses leftovers, so " 5", "+5"
// and "5a" all give nothing, as does a number too large for an int.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}

}  // namespace

std::string WriteColorRules(const ColorRulesData& rules) { return ToJson(rules); }

std::optional<ColorRulesData> ReadColorRules(std::string_view text, std::string_view source) {
    try {
        if (text.size() > kLongestText) throw JsonError(fmt::format("{} bytes is too long", text.size()));
        const Json raw = Json::Parse(text);
        ColorRulesData rules = FromCheckedJson<ColorRulesData>(raw, RecordRules(kRules));
        if (rules.rules.size() > kMostColorRules)
            throw JsonError(fmt::format("{} rules, more than {}", rules.rules.size(), kMostColorRules));
        for (const ColorRuleData& rule : rules.rules)
            if (rule.colors.size() > kMostRuleColors)
                throw JsonError(fmt::format("a rule of {} colours, more than {}", rule.colors.size(), kMostRuleColors));
        return rules;
    } catch (const JsonError& failure) {
        Log::Error("[ColorRuleEditor] The colour rules of {} are refused: {}", source, failure.what());
        return std::nullopt;
    }
}

void ColorRuleEditor::Load(ColorRulesData rules) {
    rules_ = std::move(rules);
    UpdateColorList();
}

ColorRuleData* ColorRuleEditor::RuleAt(int rule) {
    return rule >= 0 && rule < static_cast<int>(rules_.rules.size()) ? &rules_.rules[rule] : nullptr;
}

bool ColorRuleEditor::OnChangedRuleSize(std::string_view text) {
    const std::optional<int> count = WholeNumber(text, 0, kMostColorRules);
    if (count) rules_.rules.resize(*count);  // from the last; new rules are empty
    return count.has_value();
}

bool ColorRuleEditor::OnChangedColorSize(int rule, std::string_view text) {
    ColorRuleData* row = RuleAt(rule);
    const std::optional<int> count = WholeNumber(text, 0, kMostRuleColors);
    if (row && count) row->colors.resize(*count, 0);
    return row && count;
}

bool ColorRuleEditor::OnChangedMinimumProgressPercent(int rule, std::string_view text) {
    ColorRuleData* row = RuleAt(rule);
    const std::optional<int> percent = WholeNumber(text, -kProgressBound, kProgressBound);
    if (row && percent) row->minimumProgressPercent = *percent;
    return row && percent;
}

void ColorRuleEditor::OnChangeColor(int rule, int element) {
    ColorRuleData* row = RuleAt(rule);
    if (!row || element < 0 || element >= static_cast<int>(row->colors.size())) return;
    int& color = row->colors[element];
    // The walk is bounded: with 0, 1 and 2 collected, a button at 1 goes past 2 and stops at 3,
    // and with all ten collected ten steps bring it round to where it began.
    for (int step = 0; step < kRuleColorCount && IsColorExist(color); ++step) color = (color + 1) % kRuleColorCount;
    UpdateColorList();
}

void ColorRuleEditor::UpdateColorList() {
    colors_.clear();
    for (const ColorRuleData& rule : rules_.rules)
        colors_.insert(colors_.end(), rule.colors.begin(), rule.colors.end());
}

bool ColorRuleEditor::IsColorExist(int colorIndex) const {
    return std::ranges::find(colors_, colorIndex) != colors_.end();
}

std::vector<int> ColorRuleEditor::Pool(int position, int count) const {
    if (count <= 0) return {};
    // Place 5 of 8 is at 500 / 8 = 62 percent, rounded down. Place 0 is at 0, and the last place
    // stays below 100. The product is taken in 64 bits so that it cannot overflow.
    const int progress = static_cast<int>(static_cast<std::int64_t>(position) * 100 / count);
    // The last rule in the list whose least progress lies below, not the first: a list need not be in order.
    std::size_t last = 0;
    // The comparison is strict, but index 0 is the starting value, so the first rule counts even
    // where its least progress is not passed. With least progress 0, 50 and 20, a place at 30
    // percent ends at the third rule, and the pool then takes in the second as well.
    for (std::size_t i = 0; i < rules_.rules.size(); ++i)
        if (rules_.rules[i].minimumProgressPercent < progress) last = i;
    std::vector<int> pool;
    for (std::size_t i = 0; i < rules_.rules.size() && i <= last; ++i)
        pool.insert(pool.end(), rules_.rules[i].colors.begin(), rules_.rules[i].colors.end());
    return pool;
}

int ColorRuleEditor::Paint(std::span<Data_Bus* const> records, Rng& random) const {
    const int count = static_cast<int>(records.size());
    int painted = 0;
    for (int i = 0; i < count; ++i) {
        const std::vector<int> pool = Pool(i, count);
        // The pool is empty when there are no rules, or when those up to the last one reached hold
        // no colours; there is then nothing to pick from.
        if (pool.empty()) continue;
        records[i]->color = random.Pick(pool);
        ++painted;
    }
    if (painted < count) Log::Warning("[ColorRuleEditor] {} vehicles had no colour to draw", count - painted);
    return painted;
}

}  // namespace lanehop
