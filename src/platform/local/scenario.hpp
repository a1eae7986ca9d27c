#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fb::platform::local {

/// How the stand-ins behave: what each service answers, how late, and which remote values exist. It may be changed
/// while the game runs, and it outlives a run. Left alone, everything works.
class Scenario {
public:
    struct Switch {
        std::string_view service;
        std::vector<std::string_view> outcomes; ///< The first is the default.
    };
    /// Every service that can be scripted.
    static const std::vector<Switch>& switches();

    /// Throws std::invalid_argument for an unknown service or outcome.
    void set(std::string_view service, std::string_view outcome);
    std::string_view outcome(std::string_view service) const;
    bool is(std::string_view service, std::string_view wanted) const { return outcome(service) == wanted; }

    void setDelay(std::string_view service, double seconds);
    double delay(std::string_view service) const;

    /// `json` is any JSON value. Like a real service, the stand-in holds it as text: a string as its content.
    void setRemote(std::string_view key, std::string_view json);
    /// Takes the members of the JSON object in a file. If that fails, so will the fetch, and the reason is returned.
    std::string loadRemoteFile(const std::string& path);
    const std::map<std::string, std::string, std::less<>>& remoteValues() const { return remote; }

private:
    std::map<std::string, std::string, std::less<>> outcomes;
    std::map<std::string, double, std::less<>> delays;
    std::map<std::string, std::string, std::less<>> remote;
};

} // namespace fb::platform::local
