#pragma once

#include <filesystem>
#include <string>

namespace vorta::core {

// The whole content of a file, byte for byte. Throws std::runtime_error naming the file when it cannot be
// read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace vorta::core
