// Resumes waiting routines. Used by Object and the frame loop; game code starts routines on a host instead.
#pragma once

#include "engine/routine/routine.h"

namespace lanehop {

class Scheduler {
public:
    static RoutineHandle Adopt(Routine routine);
    /// Runs the first step.
    static void Begin(const RoutineHandle& routine);

    static void ResumeDue();
    static void ResumeEndOfFrame();
    static void StopAll();
};

}  // namespace lanehop
