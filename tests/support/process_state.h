#pragma once

// The game keeps process-wide state (services, figures, the registered keys, time, input, the
// log, host handlers, published instances). Every fixture starts from a fresh launch through
// this one reset, so a new global is reset everywhere once it is added here.
class ProcessState {
public:
    static void Reset();

    ProcessState() = delete;
};
