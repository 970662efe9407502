#pragma once

// The module-wide lock of the label jobs: a job that prints to a port holds it from before its set-up to its
// end, so that such jobs print one after another, each with all its labels.

#include <array>
#include <cstddef>
#include <mutex>

namespace vorta::labels {

class TFixCriticalSection {
public:
    void Acquire() { mutex_.lock(); }
    void Release() { mutex_.unlock(); }
    bool TryAcquire() { return mutex_.try_lock(); }

private:
    std::mutex mutex_;
    // Keeps each instance on cache lines of its own.
    std::array<std::byte, 64> FDummy{};
};

// Created when the library is loaded; lives until the process ends.
extern TFixCriticalSection SecaoEtiquetas;

} // namespace vorta::labels
