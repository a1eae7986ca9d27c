/*
 * Makes a uniquely named directory under the system's temporary one and deletes it with its
 * contents when the object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fb {

/// An empty directory that is removed with its owner.
class ScratchDirectory {
public:
    ScratchDirectory() {
        // mkdtemp writes the unique name over the Xs in place, so path_ then holds the real path.
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // The error_code overload does not throw on a failed removal, which would end the program
        // in a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "fiddlebox-XXXXXX";
};

} // namespace fb
