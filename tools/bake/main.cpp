/*
 * Reads the command line and either bakes all the content or runs one of three inspection
 * commands, for sprites, emoji or sounds. The folders are worked out once, from the project and
 * from where the program itself lies, and handed to whichever command runs. Exceptions derived
 * from std::exception end up in the handler of `main`, which prints them and returns a failing
 * exit code.
 */
#include "bake/bake.hpp"
#include "bake/pictures.hpp"
#include "bake/sound_sheet.hpp"
#include "bake/sounds.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>

using namespace fb::bake;

namespace {

// Sources are sought in the project, but results go beside the program, wherever it is started
// from. A program in `build/bin` writes to `build/bin/content` and `build/generated`, and caches
// in `build/bake-cache` unless the environment names another folder.
Folders foldersOf(const fs::path& project) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const char* sharedCache = std::getenv("FIDDLEBOX_BAKE_CACHE");
    if (!fs::is_directory(project / "content")) fail("{} has no content folder; see --project", project.string());
    return {
        .content = project / "content",
        .packages = project / "node_modules",
        .cache = sharedCache ? fs::path(sharedCache) : programs.parent_path() / "bake-cache",
        .output = programs / "content",
        .generated = programs.parent_path() / "generated",
    };
}

void writeSheet(const Folders& folders, const std::string& art, const fs::path& picture) {
    // Without a slash this is the length of the name, which leaves the second part empty:
    // `snooker` becomes `snooker/art`, and `snooker/balls` becomes `snooker/art/balls`.
    const auto slash = std::min(art.find('/'), art.size());
    const fs::path source = folders.content / (art.substr(0, slash) + "/art" + art.substr(slash));
    const std::vector<fs::path> files = fs::is_regular_file(source) ? std::vector{source} : filesBelow(source);
    if (files.empty()) fail("there is no art in {}", source.string());
    Studio studio(folders);
    writeFile(picture, contactSheet(studio, drawAll(studio, files)));
}

void searchEmoji(const Folders& folders, const Words& words, const fs::path& picture) {
    constexpr int previewSize = 128;
    Studio studio(folders);
    std::vector<Picture> found;
    for (const std::string& word : words) {
        const Words names = studio.emoji.search(word);
        fmt::print("{}: {}\n", word, fmt::join(names, " "));
        // A name that matches two of the words is listed, and drawn, twice.
        for (const std::string& name : names) found.push_back({.name = name});
    }
    // The names are already printed, so without a picture nothing needs to be rendered.
    if (picture.empty()) return;
    // `found` no longer grows here, so each task can fill in the image of its own element.
    inParallel(found.size(),
               [&](std::size_t i) { found[i].image = Image::fromPng(studio.renderEmoji(found[i].name, previewSize)); });
    writeFile(picture, contactSheet(studio, found));
}

void showSounds(const Folders& folders, const std::string& prefix, const fs::path& picture, const std::string& table) {
    // Checked before the clips are heard, so that a call with nowhere to write ends at once.
    if (picture.empty() && table.empty()) fail("say where to write a sheet, a table (--table), or both");
    const Hearing hearing = hear(folders, prefix);
    if (table == "-") {
        fmt::print("{}", soundTable(hearing));
    } else if (!table.empty()) {
        writeFile(table, soundTable(hearing));
    }
    // The sheet and the table come from the same hearing, and a studio is set up only for the
    // sheet.
    if (!picture.empty()) writeFile(picture, soundSheet(Studio(folders), hearing));
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes content/ into the folder beside this program. docs/content.md describes the sources.");
    std::string project = ".";
    std::string subject;
    std::string picture;
    Words words;
    app.add_option("--project", project, "The folder that holds content/ and node_modules/");

    auto* sheet = app.add_subcommand("sheet", "Show the sprites of a folder, subfolder or file as a contact sheet");
    sheet->add_option("art", subject, "Such as snooker, snooker/balls or snooker/table.svg")->required();
    sheet->add_option("picture", picture, "The PNG to write")->required();

    auto* emoji = app.add_subcommand("emoji", "List the emoji whose names hold a word");
    emoji->add_option("words", words)->required();
    emoji->add_option("--sheet", picture, "Also show them in this PNG");

    std::string table;
    auto* sounds = app.add_subcommand("sounds", "Show clips with their figures, and flag look-alikes");
    sounds->add_option("prefix", subject, "Such as snooker/ or shell/tic; \"\" for all")->required();
    sounds->add_option("picture", picture, "The PNG to write");
    sounds->add_option("--table", table, "Write a line of figures for each clip to this file, - for the terminal");
    // Returns from `main` for `--help` and for arguments that do not parse, so neither needs a
    // project folder.
    CLI11_PARSE(app, argc, argv);

    const Folders folders = foldersOf(project);
    if (*sheet) {
        writeSheet(folders, subject, picture);
    } else if (*emoji) {
        searchEmoji(folders, words, picture);
    } else if (*sounds) {
        showSounds(folders, subject, picture, table);
    } else {
        // No subcommand is required: a bare call bakes everything.
        bakeAll(folders);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
