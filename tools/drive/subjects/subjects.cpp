#include "drive/subjects/subjects.h"

namespace lanehop::drive {

const std::vector<Subject>& AllSubjects() {
    static const std::vector<Subject> subjects{
        ScreenSubject(),         // what is to be seen
        PlayerSubject(),         // the saved progress
        BoardSubject(),          // the level
        InputSubject(),          // fingers and keys
        PhoneSubject(),          // time, the network, restarts
        ServerSubject(),         // the link and the embedded back end
        PacksSubject(),          // the offers the server has put on sale
        EventsSubject(),         // the live events and where the player stands in them
        ShopSubject(),           // the store and what it sold
        ChecksSubject(),         // the state and what is expected of it
        StressSubject(),         // the monkey and the benchmark
        LevelPacksSubject(),     // what sells inside a level
        AdsSubject(),            // the ad market and its test ads
        PhoneServicesSubject(),  // reminders, revenue events, the installed version
        PrivacySubject(),        // consent, attribution and the analytics service
        EditorSubject(),         // the level editor
    };
    return subjects;
}

}  // namespace lanehop::drive
