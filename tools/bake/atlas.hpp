#pragma once

#include "bake/pictures.hpp"

namespace fb::bake {

/// Lays pictures out on as few and as small pages as will hold them, stores the pages, and lists each picture as
/// "`folder`/name".
assets::Manifest packPages(const Cache& cache, const std::string& folder, const std::vector<Picture>& pictures);

} // namespace fb::bake
