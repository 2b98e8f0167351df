// Two small services of the phone that the game may call: the store's in-app rating and the question whether apps
// may track the player, which this platform does not ask.
#pragma once

#include "engine/routine/routine.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

class AppReviewManager : public PersistentSingleton<AppReviewManager> {
public:
    /// Asks the store for its rating dialog and shows it. A refusal shows nothing and is not reported.
    void ShowTheReview();

private:
    Routine StartTheReview();

    RoutineHandle review_;
};

class ATTManager : public PersistentSingleton<ATTManager> {
public:
    /// Nothing to ask here.
    void CallShowATT() {}
};

}  // namespace lanehop
