/*
 * Keeps results and baked files on disk under hashes, so that a later bake can read them in place
 * of making them again.
 */
#include "bake/cache.hpp"

#include <sys/file.h>

#include <cstdio>
#include <memory>

namespace fb::bake {

std::string Cache::remember(std::string_view inputs, const std::function<std::string()>& make) const {
    const fs::path result = folder_ / "results" / hashOf(inputs);
    if (fs::exists(result)) return readFile(result);

    // Whoever comes second waits for the first, in place of doing the same work beside it.
    fs::create_directories(result.parent_path());
    const std::string lockPath = result.string() + ".lock";
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> lock(std::fopen(lockPath.c_str(), "we"), &std::fclose);
    if (lock) flock(fileno(lock.get()), LOCK_EX);
    // Looked up again under the lock, since the bake that held it may have written the result
    // meanwhile.
    if (!fs::exists(result)) writeFile(result, make());
    std::remove(lockPath.c_str());
    return readFile(result);
}

std::string Cache::store(std::string_view bytes, std::string_view extension) const {
    const std::string name = fmt::format("data/{}{}", hashOf(bytes), extension);
    // The name comes from the bytes, so equal content with one extension is written once.
    if (!fs::exists(pathOf(name))) writeFile(pathOf(name), bytes);
    return name;
}

} // namespace fb::bake
