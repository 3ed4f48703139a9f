#pragma once

#include <QString>
#include <optional>

namespace common::platform {

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Icon { none, critical, exclamation, question, information };
enum class Answer { ok, cancel, yes, no };

class MessageService {
public:
    virtual ~MessageService() = default;
    // An empty title shows the program's title. Enter answers `default_answer` where one is given, else the first
    // button.
    virtual Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                           std::optional<Answer> default_answer) = 0;
};

MessageService& messages();
void set_messages(MessageService* service);

// The title a message box shows when it is given none of its own.
void set_program_title(const QString& title);
const QString& program_title();

inline Answer message(const QString& text, Buttons buttons = Buttons::ok, Icon icon = Icon::none,
                      const QString& title = QString(), std::optional<Answer> default_answer = std::nullopt) {
    return messages().message(text, buttons, icon, title, default_answer);
}

} // namespace common::platform
