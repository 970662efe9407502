#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::ui {

// The module's message boxes. Each one is modal, runs on the user-interface thread (elsewhere it throws
// std::logic_error) and has the Portuguese buttons of the suite: "OK", or "Sim" and "Não".
enum class MessageKind { Warning, Error, Information, Confirmation };

void ShowWarning(std::string_view text, std::string_view title = "Aviso");
// A warning with technical details the user may unfold (the database's own message, for instance).
void ShowWarningWithDetails(std::string_view text, std::string_view details,
                            std::string_view title = "Aviso");
void ShowError(std::string_view text, std::string_view title = "Erro");
void ShowInformation(std::string_view text, std::string_view title = "Informação");
// True for "Sim". "Sim" is the default button; Esc and closing the box answer "Não".
bool AskConfirmation(std::string_view text, std::string_view title = "Confirmação");

struct RecordedMessage {
    MessageKind kind;
    std::string title;
    std::string text;
    std::string details{};
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

// While it lives, message boxes are not shown: each is recorded, and a confirmation takes the next queued
// answer, or the default one when none is queued. Interceptors nest; the newest one records.
class MessageBoxInterceptor {
public:
    explicit MessageBoxInterceptor(bool defaultAnswer = true);
    ~MessageBoxInterceptor();
    MessageBoxInterceptor(const MessageBoxInterceptor&) = delete;
    MessageBoxInterceptor& operator=(const MessageBoxInterceptor&) = delete;

    void QueueAnswer(bool answer) { answers_.push_back(answer); }
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

    // What a message box does while the interceptor is active: records it and gives the answer.
    bool Record(MessageKind kind, std::string_view title, std::string_view text,
                std::string_view details = {});

private:
    MessageBoxInterceptor* previous_;
    bool defaultAnswer_;
    std::deque<bool> answers_;
    std::vector<RecordedMessage> messages_;
};

} // namespace vorta::ui
