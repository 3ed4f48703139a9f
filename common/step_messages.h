#pragma once

#include <QString>

namespace common {

// What a computing step tells the user on its way, where a refusal would stop it: a question whose answer decides
// how it goes on, or a warning after which it goes on. The window the step runs in shows them the moment the step
// puts them, so a warning comes before any error the rest of the step meets; a step never shows a box itself.
class step_messages {
public:
    virtual ~step_messages() = default;
    // A question with "Yes" and "No" and no icon; true where the user answers "Yes".
    virtual bool ask(const QString& question, const QString& title) = 0;
    // A warning with OK and the exclamation icon; an empty title shows the program's.
    virtual void warn(const QString& warning, const QString& title = {}) = 0;
};

} // namespace common
