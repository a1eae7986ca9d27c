/*
 * Prints log lines to standard error and routes faults. Only `write` obeys the debug switch; a
 * fault goes to the handler if one is set, and is otherwise printed as a notice.
 */
#include "engine/core/log.hpp"

#include <atomic>
#include <cstdio>
#include <exception>

namespace fb::log {
namespace {

std::atomic<bool> debugLogOn = false;
std::function<void(const std::string&)> faultHandler;

void printLine(std::string_view prefix, std::string_view text) {
    std::fputs(fmt::format("{}: {}\n", prefix, text).c_str(), stderr);
}

} // namespace

void write(Level level, std::string_view text) {
    // In the order of `Level`, whose value is the index.
    constexpr std::string_view prefixes[] = {"info", "warning", "error"};
    if (debugLogOn) printLine(prefixes[static_cast<int>(level)], text);
}

void setEnabled(bool enabled) {
    debugLogOn = enabled;
}
bool enabled() {
    return debugLogOn;
}
void notice(std::string_view text) {
    printLine("fiddlebox", text);
}

void fault(const std::string& text) {
    if (faultHandler) {
        faultHandler(text);
    } else {
        notice(text);
    }
}

// Call only from within a catch block: the bare `throw` ends the program when no exception is
// being handled.
void faultFromException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& exception) {
        fault(fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        fault(fmt::format("{}: unknown exception", where));
    }
}

void setFaultHandler(std::function<void(const std::string&)> handler) {
    faultHandler = std::move(handler);
}

} // namespace fb::log
