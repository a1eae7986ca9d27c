#pragma once

#include "bake/support.hpp"

#include <map>
#include <mutex>

namespace fb::bake {

/// The emoji package. Its one file is 100 MB, so it is opened only when needed, and only wanted entries are parsed.
class EmojiSet {
public:
    explicit EmojiSet(fs::path file) : file_(std::move(file)) {}

    /// A document `size` pixels square. Underscores in the name stand for hyphens.
    std::string svg(std::string name, int size);
    Words search(std::string_view word);

private:
    const std::map<std::string, std::string_view>& entries();
    std::string body(const std::string& name);

    fs::path file_;
    std::once_flag opened_;
    std::string text_;
    std::map<std::string, std::string_view> entries_;
};

} // namespace fb::bake
