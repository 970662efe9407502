/*
 * Keeps the process-wide FormatSettings behind a mutex as a shared pointer to an immutable object.
 * Readers copy the pointer, and writers build a new object and swap it in, so a snapshot already
 * handed out never changes.
 */
#include "platform/core/FormatSettings.h"

#include <mutex>

namespace vorta::core {

namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<const FormatSettings> settings = std::make_shared<const FormatSettings>();
};

Current& current() {
    // A function-local static is constructed on first use, with thread-safe initialisation.
    static Current instance;
    return instance;
}

} // namespace

std::shared_ptr<const FormatSettings> CurrentFormatSettings() {
    Current& c = current();
    const std::lock_guard lock(c.mutex);
    return c.settings;
}

void SetFormatSettings(const FormatSettings& settings) {
    // The copy is made before locking, which keeps the lock held only for the swap.
    auto replacement = std::make_shared<const FormatSettings>(settings);
    Current& c = current();
    const std::lock_guard lock(c.mutex);
    c.settings = std::move(replacement);
}

void SetShortDateFormat(const std::string& format) {
    Current& c = current();
    const std::lock_guard lock(c.mutex);
    // Copying, editing and replacing all happen under the lock, so a replacement made concurrently
    // between the read and the write is not lost.
    auto replacement = std::make_shared<FormatSettings>(*c.settings);
    replacement->shortDateFormat = format;
    c.settings = std::move(replacement);
}

ConvertError::ConvertError(std::string_view text, std::string_view what)
    : std::runtime_error("'" + std::string(text) + "' is not a valid " + std::string(what)) {}

} // namespace vorta::core
