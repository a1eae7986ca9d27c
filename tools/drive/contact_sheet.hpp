#pragma once

#include <filesystem>
#include <vector>

namespace fb::drive {

/// Lays pictures out small and captioned with their names, in "<stem>-1.png", "<stem>-2.png" and so on.
void makeContactSheets(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& stem);

} // namespace fb::drive
