// The driver's commands and the members of its state, as tables. Each subject has a file; a new one is declared here
// and listed in subjects.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace lanehop::drive {

struct Command {
    /// Its name and parameters, the optional ones in brackets. The number of arguments is checked against it.
    std::string_view usage;
    std::string_view help;
    void (*run)(Driver& driver, const Words& arguments);
};

struct StateMember {
    std::string_view key;
    /// Works in every scene (null where it does not apply), and changes nothing.
    Json (*read)();
};

struct Subject {
    std::vector<Command> commands;
    std::vector<StateMember> state;
};

Subject ScreenSubject();
Subject PlayerSubject();
Subject BoardSubject();
Subject InputSubject();
Subject PhoneSubject();
Subject ServerSubject();
Subject PacksSubject();
Subject ShopSubject();
Subject ChecksSubject();
Subject StressSubject();
Subject LevelPacksSubject();
Subject PhoneServicesSubject();
Subject PrivacySubject();
Subject AdsSubject();
Subject EditorSubject();
Subject EventsSubject();

const std::vector<Subject>& AllSubjects();

}  // namespace lanehop::drive
