#pragma once

#include <QDate>

namespace common::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};
Clock& clock();
void set_clock(Clock* clock);

// The hourglass pointer as a plain on/off state, so any path can restore it.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void set_busy(bool busy) = 0;
    virtual bool busy() const = 0;
};
BusyPointer& busy_pointer();
void set_busy_pointer(BusyPointer* pointer);
inline void hourglass() {
    busy_pointer().set_busy(true);
}
inline void default_pointer() {
    busy_pointer().set_busy(false);
}

// Ends the program at once, without running the other windows' close handlers.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end_program() = 0;
};
ProgramEnd& program_end();
void set_program_end(ProgramEnd* end);
void end_program();
// True once the program is ending: windows then close without their handlers.
bool program_ending();
void reset_program_ending();
// Marks the program ending without ending it: lets tests take windows down as the end of the program would.
void end_program_quietly_for_tests();

} // namespace common::platform
