// The parts of the window system that whoever plays the user works with beside what the
// inspection shows: the queue that takes the input and asks it when idle, the clock and
// timers a wait depends on, the driver and style that say where things show and how big the
// screen is, and the environment that tells what happens (beeps, boxes, launches).
#pragma once

#include "win16/user/clock.h"
#include "win16/user/driver.h"
#include "win16/user/environment.h"
#include "win16/user/message_queue.h"
#include "win16/user/style.h"
#include "win16/user/timers.h"

namespace win16::user {

class System;

struct AutomationParts {
    MessageQueue& queue;
    Clock& clock;
    const Timers& timers;
    Driver& driver;
    Style& style;
    Environment& environment;
};

AutomationParts automation_parts(System& system);

} // namespace win16::user
