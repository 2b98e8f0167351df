// The designers' tables in assets/sheets: each file is a JSON array of rows, keyed by the row's first field.
//
//     const RescueBusSheet& floor = RescueBusSheet::Get(3);
//     for (const auto& [id, row] : PinataPartySheet::GetDictionary()) ...
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/io/record.h"

namespace lanehop {

/// The table of all rows of a sheet; empty until Deserializer::Deserialize.
template <class Row>
struct Sheet {
    using Dictionary = std::map<int, Row>;

    /// Throws when there is no such row.
    static const Row& Get(int key) {
        if (const Row* row = Find(key)) return *row;
        throw std::out_of_range(std::string(kRecordName<Row>) + " has no row " + std::to_string(key));
    }
    /// Null when there is no such row.
    static const Row* Find(int key) {
        const auto found = GetDictionary().find(key);
        return found == GetDictionary().end() ? nullptr : &found->second;
    }
    static const Dictionary& GetDictionary() { return Immortal<Dictionary>(); }
    static void SetDictionary(Dictionary dictionary) { Immortal<Dictionary>() = std::move(dictionary); }
};

/// A step of the vehicle adventure, numbered from 1. Rewards are RewardEnum names, each with its amount.
struct AdventureSheet {
    int id = 0;
    int require1 = 0;  // points, in the first two seasons
    int require2 = 0;  // and in later ones
    std::vector<std::string> reward;
    std::vector<int> amount1;
    std::vector<std::string> reward2;  // the golden track
    std::vector<int> amount2;
};
BOOST_DESCRIBE_STRUCT(AdventureSheet, (), (id, require1, require2, reward, amount1, reward2, amount2))

struct Adventure3DaySheet : AdventureSheet, Sheet<Adventure3DaySheet> {};
BOOST_DESCRIBE_STRUCT(Adventure3DaySheet, (AdventureSheet), ())
struct Adventure4DaySheet : AdventureSheet, Sheet<Adventure4DaySheet> {};
BOOST_DESCRIBE_STRUCT(Adventure4DaySheet, (AdventureSheet), ())

/// A milestone of an event, numbered from 1.
struct MilestoneSheet {
    int id = 0;
    int point = 0;
    std::vector<std::string> reward;
    std::vector<int> amount;
};
BOOST_DESCRIBE_STRUCT(MilestoneSheet, (), (id, point, reward, amount))

/// Up to ten floors of one to three rewards; `point` is the total that reaches the floor.
struct RescueBusSheet : MilestoneSheet, Sheet<RescueBusSheet> {};
BOOST_DESCRIBE_STRUCT(RescueBusSheet, (MilestoneSheet), ())
/// Five pinatas of one to five rewards; `point` is the candies that fill this one.
struct PinataPartySheet : MilestoneSheet, Sheet<PinataPartySheet> {};
BOOST_DESCRIBE_STRUCT(PinataPartySheet, (MilestoneSheet), ())

/// A level's surprise mission. The level generator writes this sheet.
struct SupriseMissionSheet : Sheet<SupriseMissionSheet> {
    int level = 0;
    int cooldown = 0;           // seconds allowed: 30, 45 or 60
    int vehicleTypeAmount = 0;  // vehicle sizes asked for; 0 asks for passengers
    int guestTypeAmount = 0;
    int colorAmount = 0;  // colours asked for; 0 takes any
    int requireAmount = 0;
};
BOOST_DESCRIBE_STRUCT(SupriseMissionSheet, (),
                      (level, cooldown, vehicleTypeAmount, guestTypeAmount, colorAmount, requireAmount))

/// A level whose one queue is split over two doors. The level generator writes this sheet.
struct DualLineLevelSheet : Sheet<DualLineLevelSheet> {
    int level = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(DualLineLevelSheet, (), (level, value))

namespace Deserializer {

/// Loads every sheet. Throws for a file that is missing or malformed, or that repeats a key.
void Deserialize();

}  // namespace Deserializer

}  // namespace lanehop
