/*
 * Checks the local platform services: which addresses they open, how the journal is written and
 * rotated, and which remote files and switches a scenario takes. Each test has its own journal and
 * scenario, and the process id in the folder name keeps test runs side by side from sharing files.
 */
#include "engine/engine_test.hpp"
#include "platform/device.hpp"
#include "platform/local/local.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fb::platform {
namespace {

namespace fs = std::filesystem;

class LocalServices : public EngineTest {
protected:
    LocalServices() { fs::create_directories(folder); }
    ~LocalServices() override {
        // Members of this class are destroyed before those of the base, so the app is ended here
        // while the journal and scenario still exist.
        app.reset();
        fs::remove_all(folder);
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("fiddlebox-platform-{}", getpid());
    // A fixed clock, which makes the "t":1.500 in the expected line predictable.
    Journal journal{[] { return 1.5; }};
    local::Scenario scenario;
};

TEST_F(LocalServices, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    local::install({journal, scenario, true, false, [&](const std::string& address) { opened.push_back(address); }});
    for (const char* address : {"file:///etc/passwd", "https://example.com", "--help", "http://example.com", ""}) {
        device().openAddress(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com", "http://example.com"));
}

TEST_F(LocalServices, TheJournalFileHoldsJsonLinesAndRotates) {
    journal.listen(journalFile(folder));
    // The true marks a value that is already JSON and goes in as it is, while the name is quoted
    // and escaped.
    journal.record("event", {{"name", "a \"b\""}, {"params", R"({"c":1})", true}});
    std::string line;
    std::getline(std::ifstream(folder / "services.jsonl"), line);
    EXPECT_EQ(line, R"({"t":1.500,"kind":"event","name":"a \"b\"","params":{"c":1}})");

    // Each line takes a little over 1,000 bytes, so 1,100 of them pass 1 MiB once. The rotated
    // file ends within about a line of that limit, and the remainder of under 200,000 bytes starts
    // the new one.
    for (int count = 0; count < 1100; ++count) journal.record("toast", {{"text", std::string(1000, 'x')}});
    EXPECT_NEAR(fs::file_size(folder / "services.1.jsonl"), 1024 * 1024, 1100);
    EXPECT_LT(fs::file_size(folder / "services.jsonl"), 200'000u);
}

TEST_F(LocalServices, ARemoteFileThatCannotBeUsedIsNamedAndFailsTheFetch) {
    const std::string path = folder / "remote.json";
    EXPECT_THAT(scenario.loadRemoteFile(path), testing::HasSubstr(path));
    for (const char* text : {"{broken", "[1]"}) {
        // Starts clean, so that the failing fetch is due to this text and not to the one before.
        scenario = {};
        std::ofstream(path) << text;
        EXPECT_THAT(scenario.loadRemoteFile(path), testing::HasSubstr(path));
        EXPECT_TRUE(scenario.is("fetch", "fail"));
    }

    scenario = {};
    std::ofstream(path) << R"({"Theme": 1, "Name": "x", "Order": {"Level": [2]}})";
    EXPECT_EQ(scenario.loadRemoteFile(path), "");
    // A string loses its quotes, while a nested object is kept as compact JSON text.
    EXPECT_EQ(scenario.remoteValues().at("Name"), "x");
    EXPECT_EQ(scenario.remoteValues().at("Order"), R"({"Level":[2]})");
}

TEST_F(LocalServices, AnUnknownServiceOrOutcomeIsRefused) {
    EXPECT_THROW(scenario.set("weather", "ok"), std::invalid_argument);
    EXPECT_THROW(scenario.set("banner", "ok"), std::invalid_argument);
}

} // namespace
} // namespace fb::platform
