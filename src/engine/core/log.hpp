#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace fb::log {

enum class Level { Info, Warning, Error };

/// The debug log, which goes to standard error while it is switched on. It starts switched off.
void write(Level level, std::string_view text);
void setEnabled(bool enabled);
bool enabled();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Tells whoever runs the program something that they need to know, whatever the debug switch says.
void notice(std::string_view text);

/// Reports a bug. The game plays on; a test or the driver fails.
void fault(const std::string& text);
/// Reports the exception that is being handled as a fault.
void faultFromException(std::string_view where);
/// Takes over the reporting of faults, which are otherwise printed.
void setFaultHandler(std::function<void(const std::string&)> handler);

} // namespace fb::log

namespace fb {

/// Runs a callback so that an exception in it is reported and the frame goes on.
template <class Action>
void guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        log::faultFromException(where);
    }
}

} // namespace fb
